/*
 * Projects a world point through the main camera and moves this object to the resulting screen
 * position, leaving it in place when camera or target is missing.
 */
#include "minigames/throw/FollowWorldPoint.h"

#include "engine/render/Camera.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(FollowWorldPoint)

void FollowWorldPoint::visit(wm::FieldVisitor& v) {
    v.field("aim_Y_offset", aim_Y_offset);
    v.field("target", target);
}

void FollowWorldPoint::LateUpdate() {
    auto* camera = wm::Camera::main();
    if (!camera || !target) return;
    transform()->SetPosition(camera->WorldToScreenPoint(target->position() - glm::vec3(0, aim_Y_offset, 0)));
}

}  // namespace ThrowGame
