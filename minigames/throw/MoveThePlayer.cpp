/*
 * Walks the rig straight to target while move is set, turning it towards the point as it goes.
 * Without a target nothing moves here, yet move still holds the walking state that LevelScript
 * sets through OfRig.
 */
#include "minigames/throw/MoveThePlayer.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(MoveThePlayer)

void MoveThePlayer::visit(wm::FieldVisitor& v) {
    v.field("target", target);
    v.field("walkSpeed", walkSpeed);
    v.field("lookSpeed", lookSpeed);
    v.field("move", move);
}

MoveThePlayer* MoveThePlayer::OfRig() {
    auto* refs = ReferenceManager::Instance();
    return refs && refs->FPS ? refs->FPS->gameObject()->GetComponent<MoveThePlayer>() : nullptr;
}

void MoveThePlayer::Start() {
    initialRotation = transform()->rotation();
    initialPosition = transform()->position();
}

void MoveThePlayer::Update() {
    if (!target || !move) return;
    const glm::vec3 here = transform()->position();
    const glm::vec3 to = target->position() - here;
    const float step = walkSpeed * wm::Time::deltaTime();
    const float distance = glm::length(to);
    if (distance < 0.00001f) return;
    transform()->SetPosition(distance <= step ? target->position() : here + to / distance * step);
    // LookAt overwrites the rotation, so the old one is kept to blend from. At lookSpeed 0.2 a
    // frame of 0.02 s makes 0.004 of the remaining turn, and the clamp stops a long frame from
    // turning too far.
    const glm::quat from = transform()->rotation();
    transform()->LookAt(target->position());
    transform()->SetRotation(glm::slerp(from, transform()->rotation(), glm::clamp(lookSpeed * wm::Time::deltaTime(), 0.0f, 1.0f)));
}

}  // namespace ThrowGame
