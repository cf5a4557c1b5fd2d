/*
 * Turns a pickup back and forth between two angles and moves it between two heights. `Start` fixes
 * the limits from the placed pose, and `Update` then advances both motions by frame time.
 */
#include "minigames/arcade/runner/CollectibleMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(CollectibleMovement)

void CollectibleMovement::visit(wm::FieldVisitor& v) {
    v.field("repeatable", repeatable);
    v.field("speed", speed);
    v.field("duration", duration);
    v.field("rotationRange", rotationRange);
    v.field("rotation", rotation);
}

void CollectibleMovement::Start() {
    turningSpeed = 50;
    startPos = transform()->position();
    // The yaw is brought into 0 to 360 before the limits are set: -30 becomes 330, and a range of
    // 40 gives 290 to 370. The limits themselves are not wrapped.
    const float yaw = std::fmod(transform()->localEulerAngles().y, 360.0f);
    currentRotationVal = yaw < 0 ? yaw + 360 : yaw;
    maxangle = currentRotationVal + rotationRange;
    minangle = currentRotationVal - rotationRange;
    endPos = startPos + glm::vec3(0, 0.5f, 0);
    leg_.Begin();
}

void CollectibleMovement::Update() {
    Swing();
    // `Bob` divides by `duration`, so zero must not get through.
    if (repeatable && duration > 0) Bob();
}

void CollectibleMovement::Swing() {
    // The direction turns just after a limit is passed, so the angle overshoots by up to a frame's
    // turn.
    if (currentRotationVal > maxangle) multiplyer = -1;
    if (currentRotationVal < minangle) multiplyer = 1;
    currentRotationVal += wm::Time::deltaTime() * turningSpeed * multiplyer;
    transform()->SetLocalEulerAngles({rotation.x, currentRotationVal, rotation.z});
}

void CollectibleMovement::Bob() {
    // The finished leg flips first, so the new one starts from the point just reached.
    if (leg_.Ended()) {
        rising_ = !rising_;
        leg_.Begin();
    }
    const glm::vec3& from = rising_ ? startPos : endPos;
    const glm::vec3& to = rising_ ? endPos : startPos;
    transform()->SetPosition(leg_.Step(from, to, wm::Time::deltaTime(), speed, duration));
}

}  // namespace RunnerGame
