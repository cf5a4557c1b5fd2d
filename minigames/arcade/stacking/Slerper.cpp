/*
 * Carries an object over an arc: StartMoving stamps the time, then each Update turns the elapsed
 * time into a fraction for ArcPoint. The end points must be set before the start.
 */
#include "minigames/arcade/stacking/Slerper.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(Slerper)

glm::vec3 Slerper::ArcPoint(const glm::vec3& from, const glm::vec3& to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    // A centre one unit below the midpoint makes the path bulge upwards: from (0,0,0) to (2,0,0)
    // it is (1,-1,0), and halfway the point is about (1,0.41,0).
    const glm::vec3 centre = (from + to) * 0.5f - glm::vec3(0, 1, 0);
    const glm::vec3 a = from - centre, b = to - centre;
    const float la = glm::length(a), lb = glm::length(b);
    // A zero-length arm has no direction to normalise, so the path is a straight line.
    if (la < 1e-6f || lb < 1e-6f) return centre + a + (b - a) * t;
    const float cosine = std::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = la + (lb - la) * t;
    // Avoids dividing by a sine close to zero when both arms point the same way.
    if (angle < 1e-4f) return centre + glm::normalize(a + (b - a) * t) * length;
    const glm::vec3 dir = (std::sin((1 - t) * angle) * (a / la) + std::sin(t * angle) * (b / lb)) / std::sin(angle);
    return centre + dir * length;
}

void Slerper::StartMoving() {
    startTime_ = wm::Time::time();
    startMovementInArc = true;
    if (destSelf) wm::Destroy(gameObject(), 1);
}

void Slerper::Update() {
    if (!startMovementInArc) return;
    // Speed counts squared: a journeyTime of 2 at speed 2 ends after 0.5 s. Without a positive
    // journeyTime the item jumps to the end.
    const float fraction = journeyTime > 0 ? (wm::Time::time() - startTime_) / journeyTime * speed * speed : 1;
    transform()->SetPosition(ArcPoint(startPos, endPos, fraction));
}

}  // namespace DiaperGame
