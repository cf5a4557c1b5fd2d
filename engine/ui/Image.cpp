/*
 * Holds a fill amount between 0 and 1 and cuts a rectangle down to the filled share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace wm {

WM_REGISTER_COMPONENT(Image)

void Image::SetFillAmount(float value) {
    fillAmount_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

// Methods other than Horizontal are cut by height. A width of 200 filled to 0.25 from the end
// keeps the last 50.
Rect Image::LinearFillPart(const Rect& r) const {
    const float f = fillAmount_;
    const bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal)
        return fromEnd ? Rect{r.xMax() - r.width * f, r.y, r.width * f, r.height} : Rect{r.x, r.y, r.width * f, r.height};
    return fromEnd ? Rect{r.x, r.yMax() - r.height * f, r.width, r.height * f} : Rect{r.x, r.y, r.width, r.height * f};
}

void Image::visit(FieldVisitor& v) {
    Graphic::visit(v);
    v.field("sprite", sprite);
    v.field("type", type);
    v.field("fillMethod", fillMethod);
    v.field("fillAmount", fillAmount_);
    v.field("fillOrigin", fillOrigin);
    v.field("fillClockwise", fillClockwise);
    v.field("preserveAspect", preserveAspect);
    // Reading writes the field directly, so the value goes through the setter to be brought into
    // range.
    if (v.reading()) SetFillAmount(fillAmount_);
}

}  // namespace wm
