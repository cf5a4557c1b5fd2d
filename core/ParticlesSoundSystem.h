#pragma once
// Plays a sound for every particle its effect gives birth to, each delayed by the time the
// sound takes to travel from the effect to the player.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"

class ParticlesSoundSystem : public wm::MonoBehaviour {
    WM_COMPONENT(ParticlesSoundSystem, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr float kSpeedOfSound = 343;  // metres per second

    wm::Ref<wm::ParticleSystem> _parentParticleSystem;
    int _currentNumberOfParticles = 0;
    bool isPlayBornSound = false;
    std::vector<std::shared_ptr<const wm::AudioClip>> BornSounds;
    wm::Ref<wm::AudioSource> sound;
    wm::Ref<wm::Transform> _playerTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ApplyExplosionForceInArea() {}

private:
    wm::Coroutine PlaySound(std::shared_ptr<const wm::AudioClip> clip, int amount);
    wm::Coroutine PlaySound(wm::Ref<wm::AudioSource> source, float delayInSeconds,
                            std::shared_ptr<const wm::AudioClip> clip);
};
