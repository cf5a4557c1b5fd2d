/*
 * Plays a punch-scale tween, equal on all axes, when enabled or when PunchIt is called.
 */
#include "frontend/TickShowEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(TickShowEffect)

void TickShowEffect::BindMethods(wm::MethodTable& t) { t.Add("PunchIt", &TickShowEffect::PunchIt); }

void TickShowEffect::visit(wm::FieldVisitor& v) {
    v.field("easeType", easeType);
    v.field("duration", duration);
    v.field("scale_size", scale_size);
}

void TickShowEffect::PunchIt() {
    // PunchIt is also bound by name, so it can be called while the object is inactive.
    if (!gameObject()->activeInHierarchy()) return;
    wm::Tweens::PunchScale(transform(), glm::vec3(scale_size), duration, 10, 1)->SetEase(easeType);
}
