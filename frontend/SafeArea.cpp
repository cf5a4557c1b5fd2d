/*
 * Turns the device's safe rectangle into anchor fractions of the screen, sets them on this
 * object's own RectTransform and raises them for the followers. Awake has to find that rectangle
 * first. Start then calls Refresh, which passes the area on to ApplySafeArea if something differs
 * from the remembered values. A later change is picked up at the next call of Refresh.
 */
#include "frontend/SafeArea.h"

#include <string>

#include "core/FrontendCalls.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(SafeArea)

namespace {
// Core asks through its own calls; these are the SafeArea's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::SafeAreaMarked.Set([] { return &SafeArea::onSafeAreaMarked; });

bool SameRect(const wm::Rect& a, const wm::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void SafeArea::visit(wm::FieldVisitor& v) {
    v.field("ConformX", ConformX);
    v.field("ConformY", ConformY);
    v.field("Logging", Logging);
}

void SafeArea::Awake() {
    Panel = GetComponent<wm::RectTransform>();
    if (Panel) return;
    wm::Log::Error("SafeArea on '" + gameObject()->name() + "' has no rectangle to fit");
    // The whole game object goes, not just this component.
    wm::Destroy(gameObject());
}

void SafeArea::Start() { Refresh(); }

void SafeArea::Refresh() {
    const wm::Rect area = wm::Screen::safeArea();
    const glm::ivec2 size{wm::Screen::width(), wm::Screen::height()};
    const wm::ScreenOrientation orientation = wm::Screen::orientation();
    // LastSafeArea starts as an empty rectangle, so the first call with a real area gets through.
    if (SameRect(area, LastSafeArea) && size == LastScreenSize && orientation == LastOrientation) return;
    LastScreenSize = size;
    LastOrientation = orientation;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(wm::Rect area) {
    // Kept before the Conform switches alter `area`, because Refresh compares it with the device's
    // own rectangle.
    LastSafeArea = area;
    const float width = static_cast<float>(wm::Screen::width());
    const float height = static_cast<float>(wm::Screen::height());
    if (!ConformX) area.x = 0, area.width = width;
    if (!ConformY) area.y = 0, area.height = height;
    // Guards the divisions below; followers hear nothing in this case.
    if (width <= 0 || height <= 0) return;
    // On a 1000 x 2000 screen an area of x 0, y 100, 1000 x 1800 gives (0, 0.05) and (1, 0.95).
    const glm::vec2 anchorMin{area.x / width, area.y / height};
    const glm::vec2 anchorMax{(area.x + area.width) / width, (area.y + area.height) / height};
    // A negative anchor would pull the panel off the screen: leave it, still tell the followers.
    if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0 && Panel) {
        Panel->SetAnchorMin(anchorMin);
        Panel->SetAnchorMax(anchorMax);
    }
    onSafeAreaMarked.Raise(anchorMin, anchorMax);
    if (Logging)
        wm::Log::Info("New safe area applied to " + gameObject()->name() + ": x=" + std::to_string(area.x) +
                      ", y=" + std::to_string(area.y) + ", w=" + std::to_string(area.width) +
                      ", h=" + std::to_string(area.height));
}
