// The one ballistic arc every thrower flies: the launch speed and flight time from the
// distance, the angle and gravity; an angle or gravity that cannot land falls back to the
// defaults, and no flight lasts past its cap. Its flight on a thrower is in the puppy tests.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/BallisticFlight.h"

namespace {

struct Case {
    const char* what;
    float distance, angle, gravity;
    float speed, seconds;  // expected launch speed and flight time
};

TEST(BallisticFlight, PlansTheArcAndGuardsWhatCannotFly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float v45 = 9.8f, t45 = 9.8f / (9.8f * std::cos(0.785398f));
    const Case cases[] = {
        {"45 degrees onto 9.8 m", 9.8f, 45, 9.8f, v45, t45},
        {"flat: thrown at 45", 9.8f, 0, 9.8f, v45, t45},
        {"straight up: thrown at 45", 9.8f, 90, 9.8f, v45, t45},
        {"backwards: thrown at 45", 9.8f, -30, 9.8f, v45, t45},
        {"no angle: thrown at 45", 9.8f, nan, 9.8f, v45, t45},
        {"no gravity: under 9.8", 9.8f, 45, 0, v45, t45},
        {"already there", 0, 45, 9.8f, 0, 0},
        {"nearly straight up: the cap", 400, 89.9f, 9.8f, -1, BallisticFlight::kMaxFlightSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BallisticFlight f = BallisticFlight::Plan(c.distance, c.angle, c.gravity);
        if (c.speed >= 0) EXPECT_NEAR(std::hypot(f.Vx, f.Vy), c.speed, 1e-3f);
        EXPECT_NEAR(f.flightDuration, c.seconds, 1e-3f);
        EXPECT_TRUE(std::isfinite(f.Vx) && std::isfinite(f.Vy));
    }
    EXPECT_NEAR(BallisticFlight::Plan(9.8f, 45, 9.8f).flightDuration, 1.414f, 1e-3f);
}

}  // namespace
