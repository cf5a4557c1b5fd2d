/*
 * Holds the screen's size and safe area as static state shared by all callers.
 */
#include "engine/ui/Screen.h"

namespace wm {

namespace {
Rect Whole() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

ScreenOrientation Screen::orientation() {
    return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// Clipping on read leaves the stored area intact: one 1000 wide from x = 0 reads as 800 on an
// 800-wide screen and as 1000 again once the screen widens.
Rect Screen::safeArea() { return hasSafeArea_ ? Rect::Intersect(safeArea_, Whole()) : Whole(); }

bool Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return false;
    width_ = width;
    height_ = height;
    return true;
}

void Screen::SetSafeArea(const Rect& area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    hasSafeArea_ = false;
    safeArea_ = {};
}

}  // namespace wm
