#pragma once
// The animation module's place in the frame: every active animator advances once per
// frame, in the animator phase, by scaled or unscaled time as it asks.

namespace wm {

class Animators {
public:
    // Keeps the component types linked so that scene files can name them.
    static void Install();
    static void UpdateAll();
    static void Reset();
};

}  // namespace wm
