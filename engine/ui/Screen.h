#pragma once
// The device's screen: its size in pixels, its orientation and the safe area that notches
// and rounded corners leave free. The front end sets them (the --screen flag headless, the
// window's size windowed); the UI lays itself out on them every frame.

#include "engine/ui/Rect.h"

namespace wm {

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Landscape when the screen is at least as wide as it is high.
    static ScreenOrientation orientation();
    // In pixels from the bottom-left corner; the whole screen unless a safe area was set.
    static Rect safeArea();

    // Sizes below one pixel are refused (false).
    static bool SetSize(int width, int height);
    // Clipped to the screen; a resize keeps it only where it still fits.
    static void SetSafeArea(const Rect& area);
    static void Reset();

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_;
};

}  // namespace wm
