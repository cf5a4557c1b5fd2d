#pragma once
// The stand-in picture of a playing video: a colour that turns through the hues and a
// bright bar that sweeps down, both stepping with the frame number, so that a person can
// see the video run (and stop) without any decoder.

#include "engine/core/Color.h"

namespace wm {

struct VideoPlaceholder {
    static constexpr long kHueFrames = 120;  // one turn of the colour wheel
    static constexpr long kBarFrames = 30;   // one sweep of the bar

    static Color Tint(long frame);
    // Height of the bar's centre, 0 (bottom) to 1 (top).
    static float Bar(long frame);
};

}  // namespace wm
