/*
 * Works out how many pixels a canvas unit takes. FactorOf passes the current screen size to
 * ScaleFor, which compares it and the settings with those of its last answer and calls Work only
 * when something differs.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"

namespace wm {

WM_REGISTER_COMPONENT(CanvasScaler)

namespace {
// Turns zero, negative, infinite and NaN factors into 1, so no answer can equal the 0 that marks
// an empty cache.
float Positive(float value) { return std::isfinite(value) && value > 0 ? value : 1.0f; }
}  // namespace

// Leaves out `factor`, which is the answer and not part of the question.
bool CanvasScaler::Asked::Same(const Asked& o) const {
    return screen == o.screen && mode == o.mode && scaleFactor == o.scaleFactor && reference == o.reference &&
           match == o.match && matchWidthOrHeight == o.matchWidthOrHeight;
}

CanvasScaler::Asked CanvasScaler::Settings(glm::vec2 screen) const {
    return {screen, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight};
}

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    const Asked now = Settings(screen);
    if (last_.factor == 0 || !now.Same(last_)) {
        last_ = now;
        last_.factor = Work(screen);
    }
    return last_.factor;
}

float CanvasScaler::Work(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return Positive(scaleFactor);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return Positive(std::min(ratio.x, ratio.y));
        case ScreenMatchMode::Shrink: return Positive(std::max(ratio.x, ratio.y));
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    const float log2 = std::log2(ratio.x) * (1 - match) + std::log2(ratio.y) * match;
    return Positive(std::exp2(log2));
}

float CanvasScaler::FactorOf(const CanvasScaler* scaler) {
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void CanvasScaler::visit(FieldVisitor& v) {
    v.field("uiScaleMode", uiScaleMode);
    v.field("scaleFactor", scaleFactor);
    v.field("referenceResolution", referenceResolution);
    v.field("screenMatchMode", screenMatchMode);
    v.field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace wm
