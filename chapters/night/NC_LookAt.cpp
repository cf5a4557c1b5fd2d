/*
 * Turns an object, or the player's look rig, to face a target horizontally over several updates.
 * Turn finds or adds the component, fills in its state and disables the look; Update then advances
 * until the time is up, the target is gone or is_stop_rotation ends a look turn. The look is not
 * enabled again here, so that is left to the caller's side.
 */
#include "chapters/night/NC_LookAt.h"

#include <cmath>

#include "chapters/night/NC_ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "player/rig/SmoothMouseLook.h"

WM_REGISTER_COMPONENT(NC_LookAt)

namespace {
// Brings an angle into -180 to 180: 350 becomes -10, 190 becomes -170.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }
}  // namespace

glm::vec2 NC_LookAt::LookAngles(const glm::quat& rotation) {
    const glm::vec3 euler = wm::QuatToEuler(rotation);
    return {Wrapped(euler.y), Wrapped(-euler.x)};
}

void NC_LookAt::Turn(wm::GameObject* turning, wm::GameObject* target, SmoothMouseLook* look, float seconds) {
    wm::GameObject* mover = look ? look->gameObject() : turning;
    if (!mover || !target) return;
    auto* turn = mover->GetComponent<NC_LookAt>();
    if (!turn) turn = mover->AddComponent<NC_LookAt>();
    turn->target = target;
    turn->look = look;
    turn->time = seconds > 0 ? seconds : 1;
    turn->elapsed = 0;
    turn->turning = true;
    if (look) look->SetEnabled(false);
}

void NC_LookAt::Update() {
    if (!turning) return;
    // The player's turn gives way to another that stops it.
    if (look && NC_ReferenceManager::is_stop_rotation) {
        turning = false;
        return;
    }
    if (!target) {
        turning = false;
        return;
    }
    glm::vec3 to = target->transform()->position() - transform()->position();
    to.y = 0;
    elapsed += wm::Time::deltaTime();
    const float fraction = std::min(elapsed / time, 1.0f);
    if (to != glm::vec3(0)) {
        const glm::quat facing = wm::EulerToQuat({0, glm::degrees(std::atan2(to.x, to.z)), 0});
        // The slerp starts from the current rotation with a growing fraction, so on a directly
        // turned object fractions 0.25, 0.5, 0.75 and 1 shrink an 80-degree gap to 60, 30, 7.5 and
        // 0.
        const glm::quat now = glm::slerp(transform()->rotation(), facing, fraction);
        if (look) {
            const glm::vec2 angles = LookAngles(now);
            look->SetAngles(angles.x, angles.y);
        } else {
            transform()->SetRotation(now);
        }
    }
    if (fraction < 1) return;
    turning = false;
    if (look) NC_ReferenceManager::is_stop_rotation = true;
}
