/*
 * Plan solves the arc once, from distance, angle and gravity, and Fly then applies Step each frame
 * until the planned time has passed. The flight follows the target's position at launch, so a
 * target that moves later is not chased.
 */
#include "core/BallisticFlight.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

BallisticFlight BallisticFlight::Plan(float distance, float firingAngle, float gravity) {
    // Written as a negated range test so that NaN fails it too.
    if (!(firingAngle > 0 && firingAngle < 90)) {
        wm::Log::Warning("A throw at " + std::to_string(firingAngle) + " degrees cannot land; thrown at 45");
        firingAngle = kDefaultAngle;
    }
    if (!(gravity > 0)) {
        wm::Log::Warning("A throw under gravity " + std::to_string(gravity) + " never lands; thrown under 9.8");
        gravity = kDefaultGravity;
    }
    BallisticFlight f;
    f.gravity = gravity;
    if (!(distance > 0)) return f;  // already there: no flight
    const float a = firingAngle * std::numbers::pi_v<float> / 180;
    // From the range formula distance = v² * sin(2a) / gravity. For 9.8 units at 45 degrees under
    // 9.8, v is 9.8, both speeds are about 6.93 and the flight lasts about 1.41 s.
    const float v = std::sqrt(distance / (std::sin(2 * a) / gravity));
    f.Vx = v * std::cos(a);
    f.Vy = v * std::sin(a);
    f.flightDuration = std::min(distance / f.Vx, kMaxFlightSeconds);
    return f;
}

glm::vec3 BallisticFlight::Step(float elapsed, float dt) const {
    return {0, (Vy - gravity * elapsed) * dt, Vx * dt};
}

wm::Coroutine BallisticFlight::Fly(wm::Transform* projectile, glm::vec3 target, float firingAngle, float gravity) {
    const BallisticFlight flight = Plan(glm::distance(projectile->position(), target), firingAngle, gravity);
    // The turn comes first because every step moves along the projectile's own forward axis.
    projectile->LookAt(target);
    float elapsed = 0;
    while (elapsed < flight.flightDuration) {
        const float dt = wm::Time::deltaTime();
        projectile->Translate(flight.Step(elapsed, dt));
        elapsed += dt;
        co_await wm::NextFrame{};
    }
}
