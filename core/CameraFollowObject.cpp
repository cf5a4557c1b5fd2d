/*
 * Each late update turns part of the remaining way toward the target, so the turn slows as it
 * closes in.
 */
#include "core/CameraFollowObject.h"

#include "core/LookRotation.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(CameraFollowObject)

void CameraFollowObject::visit(wm::FieldVisitor& v) {
    v.field("TargetObject", TargetObject);
    v.field("RotationSpeed", RotationSpeed);
    v.field("Enabled", Enabled);
}

void CameraFollowObject::LateUpdate() {
    if (!TargetObject || !Enabled || RotationSpeed <= 0 || !myTransform) return;
    const glm::quat facing = LookRotation(TargetObject->position() - myTransform->position());
    // At speed 6 a 1/60 s frame covers a tenth of the remaining turn; the cap stops a long frame
    // from overshooting.
    const float t = std::min(1.0f, wm::Time::deltaTime() * RotationSpeed);
    myTransform->SetRotation(glm::slerp(myTransform->rotation(), facing, t));
}
