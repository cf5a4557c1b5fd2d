/*
 * Serializes only the armed flag, and looks up the main camera on each call, so a camera change
 * takes effect at once.
 */
#include "player/rig/HandsObject.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(HandsObject)

void HandsObject::visit(wm::FieldVisitor& v) { v.field("armed", armed); }

glm::vec3 HandsObject::lookDirection() const {
    if (wm::Camera* cam = wm::Camera::main()) return cam->transform()->forward();
    return transform()->forward();
}
