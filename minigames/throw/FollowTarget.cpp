/*
 * Follows a target's position, not its rotation, between StartMove and StopMove. OnEnable records
 * the resting local pose that StopMove restores, and LateUpdate does the following while move is
 * set.
 */
#include "minigames/throw/FollowTarget.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(FollowTarget)

void FollowTarget::BindMethods(wm::MethodTable& t) {
    t.Add("StartMove", &FollowTarget::StartMove);
    t.Add("StopMove", &FollowTarget::StopMove);
    t.Add("ResetOffset", &FollowTarget::ResetOffset);
    t.Add("AfterDelay", &FollowTarget::AfterDelay);
}

void FollowTarget::visit(wm::FieldVisitor& v) {
    v.field("target", target);
    v.field("offset", offset);
    v.field("initialOffset", initialOffset);
    v.field("vel", vel);
    v.field("initialCamOff", initialCamOff);
    v.field("initialMovement", initialMovement);
    v.field("move", move);
}

void FollowTarget::OnEnable() {
    pos = transform()->localPosition();
    initalRotation = transform()->localRotation();
}

void FollowTarget::LateUpdate() {
    if (move && target) transform()->SetPosition(target->position() + offset);
}

void FollowTarget::StartMove() {
    if (!target) return;
    // An object at (0, 5, -3) and a target at (0, 1, 2) give (0, 4, -5), so starting causes no
    // jump.
    offset = transform()->position() - target->position();
    move = true;
}

void FollowTarget::StopMove() {
    move = false;
    offset = glm::vec3(0);
    transform()->SetLocalPosition(pos);
    transform()->SetLocalRotation(initalRotation);
}

void FollowTarget::ResetOffset() {
    // Taking the offset away puts a following object on its target. With offset then zero, a
    // second call changes nothing, and LateUpdate keeps the two together.
    transform()->SetPosition(transform()->position() - offset);
    offset = glm::vec3(0);
}

}  // namespace ThrowGame
