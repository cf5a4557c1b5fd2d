#pragma once
// The tints of a control's states, and how long the tint takes to fade between them.

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"

namespace wm {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time

    void visit(FieldVisitor& v) {
        v.field("normalColor", normalColor);
        v.field("highlightedColor", highlightedColor);
        v.field("pressedColor", pressedColor);
        v.field("selectedColor", selectedColor);
        v.field("disabledColor", disabledColor);
        v.field("colorMultiplier", colorMultiplier);
        v.field("fadeDuration", fadeDuration);
    }
};

}  // namespace wm
