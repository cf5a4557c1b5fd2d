/*
 * Takes the rider's local position and shifts it by kLift along the rider's up direction. With no
 * rider set, the effect stays where it is.
 */
#include "minigames/arcade/waterslide/RippleParticleEffect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(RippleParticleEffect)

void RippleParticleEffect::visit(wm::FieldVisitor& v) { v.field("characterTransform", characterTransform); }

void RippleParticleEffect::LateUpdate() {
    if (!characterTransform) return;
    transform()->SetLocalPosition(characterTransform->localPosition() + kLift * characterTransform->up());
}

}  // namespace WaterSlide
