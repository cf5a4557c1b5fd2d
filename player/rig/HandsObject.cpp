/*
 * Picks the looking transform afresh on each call and asks the memo for its forward, so a new main
 * camera is followed.
 */
#include "player/rig/HandsObject.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(HandsObject)

void HandsObject::visit(wm::FieldVisitor& v) { v.field("armed", armed); }

glm::vec3 HandsObject::lookDirection() const {
    const wm::Camera* cam = wm::Camera::main();
    const wm::Transform& looking = cam ? *cam->transform() : *transform();
    return look_.Get(looking, [](const wm::Transform& t) { return t.forward(); });
}
