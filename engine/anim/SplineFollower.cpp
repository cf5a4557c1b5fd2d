/*
 * Keeps a fraction of the spline as the only record of progress and derives the whole pose from
 * it. Update and SetPercent change the fraction, then Place rebuilds position and rotation from
 * the spline, so offsets do not pile up from frame to frame.
 */
#include "engine/anim/SplineFollower.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace wm {

WM_REGISTER_COMPONENT(SplineFollower)

void SplineFollower::visit(FieldVisitor& v) {
    v.field("spline", spline);
    v.field("followSpeed", followSpeed);
    v.field("percent", percent_);
    v.field("motionOffset", motionOffset);
    v.field("rotationOffset", rotationOffset);
    v.field("follow", follow);
}

void SplineFollower::Start() { Place(); }

void SplineFollower::Update() {
    if (!follow || !spline) return;
    const float length = spline->Length();
    // Dividing by the length turns world speed into a fraction: speed 2 for 0.5 s on a path of 10
    // adds 0.1.
    if (length > 0) percent_ = std::clamp(percent_ + double(followSpeed) * Time::deltaTime() / length, 0.0, 1.0);
    Place();
}

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    Place();
}

void SplineFollower::Place() {
    if (!spline) return;
    const glm::vec3 at = spline->PointAt(percent_), heading = spline->DirectionAt(percent_);
    // A nearly vertical heading would be almost parallel to the Y axis and leave no clear sideways
    // direction, so Z serves as up there.
    const glm::vec3 up = std::abs(heading.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    transform()->SetPosition(at);
    transform()->LookAt(at + heading, up);
    // Read after LookAt, so the shift follows the path's heading.
    const glm::vec3 shift = transform()->right() * motionOffset.x + transform()->up() * motionOffset.y;
    transform()->SetPosition(at + shift);
    transform()->SetRotation(transform()->rotation() * glm::quat(glm::radians(rotationOffset)));
}

}  // namespace wm
