/*
 * Spins the obstacle every frame and, if it is repeatable and not flying, slides it between its
 * start and x = 4.5 or -4.5. LegLerp supplies the position within a leg and tells when it has
 * ended; Update then flips the direction and BeginLeg starts the next.
 */
#include "minigames/arcade/runner/ObstacleMovement.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(ObstacleMovement)

namespace {
bool Same(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Compares squared lengths: 1e-10 stands for a distance of 0.00001.
    return glm::dot(d, d) < 1e-10f;
}
}  // namespace

void ObstacleMovement::visit(wm::FieldVisitor& v) {
    v.field("turningSpeed", turningSpeed);
    v.field("isMovingRight", isMovingRight);
    v.field("repeatable", repeatable);
    v.field("speed", speed);
    v.field("duration", duration);
    v.field("isFlying", isFlying);
}

void ObstacleMovement::Start() {
    // Leaves moving_ false, so a flying obstacle only spins, with its authored sign.
    if (isFlying) return;
    startPos = transform()->position();
    endPos = {isMovingRight ? 4.5f : -4.5f, startPos.y, startPos.z};
    moving_ = repeatable;
    BeginLeg();
}

void ObstacleMovement::BeginLeg() {
    leg_.Begin();
    const glm::vec3 at = transform()->position();
    // The spin turns round at either end. The first leg begins at startPos, so an authored 90
    // becomes -90 on the way out and 90 on the way back.
    if (Same(at, endPos) || Same(at, startPos)) turningSpeed = -turningSpeed;
}

void ObstacleMovement::Update() {
    transform()->Rotate(glm::vec3(0, 0, -1) * wm::Time::deltaTime() * turningSpeed);
    if (!moving_ || duration <= 0) return;
    if (leg_.Ended()) {
        outward_ = !outward_;
        BeginLeg();
    }
    const glm::vec3& from = outward_ ? startPos : endPos;
    const glm::vec3& to = outward_ ? endPos : startPos;
    transform()->SetPosition(leg_.Step(from, to, wm::Time::deltaTime(), speed, duration));
}

}  // namespace RunnerGame
