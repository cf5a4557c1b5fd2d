/*
 * Spends each frame's walking distance along the path's children, turning the object on the way,
 * and counts next up as points are reached. The path is read anew at every step, so moved or added
 * children count at once.
 */
#include "engine/nav/WaypointFollower.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace wm {

WM_REGISTER_COMPONENT(WaypointFollower)

void WaypointFollower::BindMethods(MethodTable& t) {
    t.Add("Pause", &WaypointFollower::Pause);
    t.Add("Resume", &WaypointFollower::Resume);
}

void WaypointFollower::visit(FieldVisitor& v) {
    v.field("path", path);
    v.field("speed", speed);
    v.field("turnSpeed", turnSpeed);
    v.field("faceAhead", faceAhead);
    v.field("paused", paused);
    v.field("next", next);
}

void WaypointFollower::SetPath(Transform* newPath) {
    path = newPath;
    next = 0;
}

bool WaypointFollower::Finished() const { return !path || next >= path->childCount(); }

void WaypointFollower::Update() {
    if (!Walking()) return;
    // At speed 2 a frame of 0.5 s allows 1 unit: points 0.3 and 0.4 away are passed, and 0.3 is
    // left towards the third.
    float budget = glm::max(speed, 0.0f) * Time::deltaTime();
    // A fast walker may pass several close points in one frame.
    while (!Finished()) {
        const glm::vec3 here = transform()->position();
        const glm::vec3 goal = path->GetChild(next)->position();
        const glm::vec3 to = goal - here;
        const float distance = glm::length(to);
        if (faceAhead && glm::length(glm::vec2(to.x, to.z)) > 0.001f) {
            const glm::vec3 f = glm::normalize(glm::vec3(to.x, 0, to.z));
            // The check above rules out a zero vector here, which could not be normalized.
            const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
            const glm::quat ahead = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
            const float blend = glm::clamp(turnSpeed * Time::deltaTime(), 0.0f, 1.0f);
            transform()->SetRotation(glm::slerp(transform()->rotation(), ahead, blend));
        }
        // The budget is never negative, so the division below cannot meet a distance of 0.
        if (distance > budget) {
            transform()->SetPosition(here + to / distance * budget);
            return;
        }
        transform()->SetPosition(goal);
        budget -= distance;
        ++next;
    }
}

}  // namespace wm
