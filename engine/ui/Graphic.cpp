/*
 * Multiplies a graphic's colour by a tint worked out from the clock whenever it is asked for, so a
 * fade needs no update each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/time/Time.h"

namespace wm {

WM_REGISTER_COMPONENT(Graphic)

void Graphic::CrossFadeColor(const Color& target, float duration) {
    // Taken before the other fields change, so a fade that interrupts another starts from the tint
    // now shown.
    fadeFrom_ = tint();
    fadeTo_ = target;
    fadeStart_ = Time::unscaledTimeExact();
    fadeDuration_ = duration > 0 ? duration : 0;
}

Color Graphic::tint() const {
    if (fadeDuration_ <= 0) return fadeTo_;
    const double t = (Time::unscaledTimeExact() - fadeStart_) / fadeDuration_;
    return t >= 1 ? fadeTo_ : Color::Lerp(fadeFrom_, fadeTo_, static_cast<float>(t));
}

Color Graphic::drawColor() const {
    const Color t = tint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void Graphic::visit(FieldVisitor& v) {
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

}  // namespace wm
