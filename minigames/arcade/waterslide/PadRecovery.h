#pragma once
// How a racer's speed comes back after a boost or slow pad: each frame it regains the fraction
// `smooth` (clamped to 0..1) of what is left, until it is within the recovery's margin.

#include <algorithm>
#include <cmath>

namespace WaterSlide {

class PadRecovery {
public:
    static float Step(float speed, float base, float smooth) {
        return speed + (base - speed) * std::clamp(smooth, 0.0f, 1.0f);
    }
    // A boost recovers from either side; a slowdown only from below.
    static bool Boosted(float speed, float base, float margin) { return std::abs(speed - base) > margin; }
    static bool Slowed(float speed, float base) { return speed < base - kSlowMargin; }

    static constexpr float kSlowMargin = 0.1f;
};

}  // namespace WaterSlide
