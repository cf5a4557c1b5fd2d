/*
 * Eases the camera towards a target's position plus a fixed world-space offset, then turns it to
 * face a second target; either half can be switched off or left without a target.
 */
#include "chapters/common/CamFollowPlayer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(CamFollowPlayer)

void CamFollowPlayer::visit(wm::FieldVisitor& v) {
    v.field("cameraTarget", cameraTarget);
    v.field("dist", dist);
    v.field("sSpeed", sSpeed);
    v.field("lookTarget", lookTarget);
    v.field("isMoving", isMoving);
    v.field("lookat_enabled", lookat_enabled);
    v.field("movement_enabled", movement_enabled);
    v.field("offset", offset);
    v.field("cam_positions", cam_positions);
}

// A long frame lands exactly on the target rather than past it.
void CamFollowPlayer::LateUpdate() {
    // This gate stops the turning as well as the movement.
    if (!isMoving) return;
    wm::Transform* t = transform();
    if (movement_enabled && cameraTarget) {
        // The share of the remaining gap closed this frame: at speed 10, a 0.02 s frame closes a
        // fifth, and 0.1 s or more closes it all.
        const float step = std::clamp(sSpeed * wm::Time::deltaTime(), 0.0f, 1.0f);
        const glm::vec3 to = cameraTarget->position() + dist;
        t->SetPosition(step >= 1 ? to : t->position() + (to - t->position()) * step);
    }
    // Turning comes after the move so that the aim is taken from this frame's position.
    if (lookat_enabled && lookTarget) t->LookAt(lookTarget->position());
}

void CamFollowPlayer::SetLookAtTarget(wm::Transform* target, float value) {
    lookTarget = target;
    offset = value;
}
