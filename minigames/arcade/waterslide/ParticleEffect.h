#pragma once
// A particle effect that can be pooled: made hidden, shown and played when handed out, hidden
// again when given back; each hand-out gets the next serial number.

#include <cstdint>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/MonoBehaviour.h"

namespace wm {
class ParticleSystem;
}

namespace WaterSlide {

class ParticleEffect : public wm::MonoBehaviour, public ObjectPool::IPoolable {
    WM_COMPONENT_NAMED(ParticleEffect, wm::MonoBehaviour, "WaterSlide.ParticleEffect")
public:
    static inline uint32_t nextKey = 0;

    void OnInstantiated() override;
    void OnDestroyed() override;
    void OnPopulated() override;

    const std::vector<wm::Ref<wm::ParticleSystem>>& ParticleSystems() const { return particleSystems_; }
    bool Active() const { return active_; }
    uint32_t Key() const { return key_; }

private:
    std::vector<wm::Ref<wm::ParticleSystem>> particleSystems_;
    bool active_ = false;
    uint32_t key_ = 0;
};

}  // namespace WaterSlide
