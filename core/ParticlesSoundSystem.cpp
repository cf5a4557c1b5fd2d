/*
 * Watches the particle count of the ParticleSystem on its own object and turns each rise into a
 * burst of sounds. Awake finds the player, Start the particle system, and Update compares counts
 * and starts the first PlaySound, which works out the delay and starts the second once per sound.
 */
#include "core/ParticlesSoundSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(ParticlesSoundSystem)

void ParticlesSoundSystem::BindMethods(wm::MethodTable& t) {
    t.Add("ApplyExplosionForceInArea", &ParticlesSoundSystem::ApplyExplosionForceInArea);
}

void ParticlesSoundSystem::visit(wm::FieldVisitor& v) {
    v.field("isPlayBornSound", isPlayBornSound);
    v.field("BornSounds", BornSounds);
    v.field("sound", sound);
}

void ParticlesSoundSystem::Awake() {
    if (wm::GameObject* player = wm::GameObject::FindWithTag("Player"))
        _playerTransform = player->transform();
}

void ParticlesSoundSystem::Start() {
    _parentParticleSystem = GetComponent<wm::ParticleSystem>();
    if (!_parentParticleSystem)
        wm::Log::Error("Missing ParticleSystem! (" + gameObject()->path() + ")");
}

void ParticlesSoundSystem::Update() {
    if (!_parentParticleSystem) return;
    const int n = _parentParticleSystem->particleCount();
    // Only the net rise since the last frame counts: going from 3 to 5 particles asks for two
    // sounds, a fall for none.
    if (isPlayBornSound && n > _currentNumberOfParticles && !BornSounds.empty() && BornSounds[0])
        StartCoroutine(PlaySound(BornSounds[0], n - _currentNumberOfParticles));
    _currentNumberOfParticles = n;
}

wm::Coroutine ParticlesSoundSystem::PlaySound(std::shared_ptr<const wm::AudioClip> clip,
                                              int amount) {
    if (!_playerTransform) co_return;
    const float delay =
        glm::distance(transform()->position(), _playerTransform->position()) / kSpeedOfSound;
    for (int i = 0; i < amount; ++i) {
        // Started, not awaited, so the travel delay does not add to the 0.05 s between sounds; at
        // 171.5 units each waits 0.5 s.
        StartCoroutine(PlaySound(sound, delay, clip));
        co_await wm::WaitForSeconds{0.05f};
    }
}

wm::Coroutine ParticlesSoundSystem::PlaySound(wm::Ref<wm::AudioSource> source, float delayInSeconds,
                                              std::shared_ptr<const wm::AudioClip> clip) {
    co_await wm::WaitForSeconds{delayInSeconds};
    if (!source) co_return;
    source->Stop();
    source->PlayOneShot(clip, 1);
}
