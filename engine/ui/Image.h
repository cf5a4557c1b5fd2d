#pragma once
// A picture on a canvas: a sprite (a resource path the renderer resolves; none draws a
// flat rectangle of the colour) and, for filled images, how much of it shows.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace wm {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
    WM_COMPONENT(Image, Graphic)
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: 0 bottom,
    // 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float value);
    // The part of `r` a horizontal or vertical fill leaves showing.
    Rect LinearFillPart(const Rect& r) const;

    void visit(FieldVisitor& v) override;

private:
    float fillAmount_ = 1;
};

}  // namespace wm
