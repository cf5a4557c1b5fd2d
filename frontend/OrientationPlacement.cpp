/*
 * Reads the screen orientation every frame and copies the matching position and size into the
 * rectangle on the same object.
 */
#include "frontend/OrientationPlacement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

WM_REGISTER_COMPONENT(OrientationPlacement)

void OrientationPlacement::visit(wm::FieldVisitor& v) {
    v.field("portraitPosition", portraitPosition);
    v.field("portraitSize", portraitSize);
    v.field("landscapePosition", landscapePosition);
    v.field("landscapeSize", landscapeSize);
}

void OrientationPlacement::Update() {
    auto* rect = GetComponent<wm::RectTransform>();
    if (!rect) return;
    // LandscapeLeft alone counts as wide; any other value takes the portrait pair.
    const bool wide = wm::Screen::orientation() == wm::ScreenOrientation::LandscapeLeft;
    const glm::vec2 position = wide ? landscapePosition : portraitPosition;
    const glm::vec2 size = wide ? landscapeSize : portraitSize;
    // Position and size are compared separately, so an unchanged frame writes nothing.
    if (rect->anchoredPosition() != position) rect->SetAnchoredPosition(position);
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
}
