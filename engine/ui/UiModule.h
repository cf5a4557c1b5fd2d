#pragma once
// The UI's place in the engine: makes its components known to scene files and, in the
// frame's Input phase after Input, lays out every canvas, routes the pointers and
// refreshes the controls' colour transitions.

namespace wm {

class UiModule {
public:
    static void Install();
    static void RunFrame();
    // The event system's pointers and the screen, back to their start.
    static void Reset();
};

}  // namespace wm
