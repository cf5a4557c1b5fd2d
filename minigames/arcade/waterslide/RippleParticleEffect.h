#pragma once
// The ripples round a rider: after every frame's updates they sit a little above the rider they
// follow, in the rider's own frame.

#include "minigames/arcade/waterslide/ParticleEffect.h"

namespace WaterSlide {

class RippleParticleEffect : public ParticleEffect {
    WM_COMPONENT_NAMED(RippleParticleEffect, ParticleEffect, "WaterSlide.RippleParticleEffect")
public:
    static constexpr float kLift = 0.6f;

    void visit(wm::FieldVisitor& v) override;
    void LateUpdate() override;

    wm::Ref<wm::Transform> characterTransform;

    void SetCharacterTransform(wm::Transform* character) { characterTransform = character; }
};

}  // namespace WaterSlide
