/*
 * Places the camera behind and above its target on each physics step and points it at the target.
 * Follow damps yaw and height first, then either sets the place at once or eases towards it,
 * depending on GameManager's moveCam. Each step starts from the pose the last one left, so the
 * transform itself carries the motion's state.
 */
#include "minigames/arcade/stacking/CameraFollowScript.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MethodTable.h"
#include "engine/time/Time.h"
#include "minigames/arcade/GameManager.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(CameraFollowScript)

namespace {
constexpr float kFieldOfView = 54, kSmoothFollow = 5, kSmoothYaw = 90;
float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
}  // namespace

void CameraFollowScript::BindMethods(wm::MethodTable& t) {
    t.Add("ZoomInView", &CameraFollowScript::ZoomInView);
    t.Add("ZoomOutView", &CameraFollowScript::ZoomOutView);
}

void CameraFollowScript::visit(wm::FieldVisitor& v) {
    v.field("target", target);
    v.field("distance", distance);
    v.field("height", height);
    v.field("rotationDamping", rotationDamping);
    v.field("heightDamping", heightDamping);
    v.field("changeAngle", changeAngle);
}

void CameraFollowScript::Start() {
    cam_ = GetComponent<wm::Camera>();
    if (cam_) cam_->fieldOfView = kFieldOfView;
}

void CameraFollowScript::ZoomInView() {
    if (cam_) cam_->fieldOfView += 1;
}

void CameraFollowScript::ZoomOutView() {
    if (cam_) cam_->fieldOfView -= 1;
}

float CameraFollowScript::NextYaw(float camera, float target, float damping, float dt) {
    // fmod keeps the sign of its first argument, so the difference is first made positive, then
    // turned to the shorter side. From 350 to 10, -340 becomes 20; from 10 to 350, 340 becomes
    // -20.
    float difference = std::fmod(target - camera, 360.0f);
    if (difference < 0) difference += 360;
    if (difference > 180) difference -= 360;
    return camera + difference * Clamp01(damping * dt);
}

void CameraFollowScript::FixedUpdate() { Follow(wm::Time::fixedDeltaTime()); }

void CameraFollowScript::Follow(float dt) {
    if (!target) return;
    wm::Transform* self = transform();
    const float yaw = NextYaw(self->eulerAngles().y, target->eulerAngles().y, rotationDamping, dt);
    const glm::vec3 back = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1) * distance;
    const float y0 = self->position().y;
    const float h = y0 + (target->position().y + height - y0) * Clamp01(heightDamping * dt);
    const glm::vec3 at = target->position();
    const glm::vec3 lookAt = at + glm::vec3(0, changeAngle, 0);
    const auto* manager = GameManager::Instance();
    // With moveCam off, x and z jump to their place and only yaw and height are damped. With no
    // manager the eased branch below runs.
    if (manager && !manager->moveCam) {
        self->SetPosition({at.x - back.x, h, at.z - back.z});
        self->LookAt(lookAt);
        return;
    }
    const glm::vec3 p = self->position();
    self->SetPosition(p + (glm::vec3(at.x - back.x, h, at.z - back.z) - p) * Clamp01(kSmoothFollow * dt));
    self->LookAt(lookAt);
    const glm::vec3 e = self->eulerAngles();
    // Only pitch and roll from LookAt survive; the yaw is set to 90, which is also where the next
    // step's NextYaw starts.
    self->SetEulerAngles({e.x, kSmoothYaw, e.z});
}

}  // namespace DiaperGame
