#include "minigames/arcade/waterslide/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/particles/ParticleSystem.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(ParticleEffect)

namespace {
const bool reset [[maybe_unused]] =
    wm::StaticReset::Add("WaterSlide.ParticleEffect", [] { ParticleEffect::nextKey = 0; });
}  // namespace

// The systems are gathered once the copy is hidden: those of its parts that are shown themselves.
void ParticleEffect::OnPopulated() {
    gameObject()->SetActive(false);
    particleSystems_.clear();
    for (wm::ParticleSystem* system : gameObject()->GetComponentsInChildren<wm::ParticleSystem>(true))
        if (system->gameObject()->activeSelf()) particleSystems_.push_back(system);
}

void ParticleEffect::OnInstantiated() {
    gameObject()->SetActive(true);
    for (const auto& system : particleSystems_)
        if (system) system->Play();
    active_ = true;
    key_ = nextKey++;
}

void ParticleEffect::OnDestroyed() {
    gameObject()->SetActive(false);
    active_ = false;
}

}  // namespace WaterSlide
