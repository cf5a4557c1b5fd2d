/*
 * Copies the image's own colour each time it is enabled, forces alpha to 1 and writes it back.
 */
#include "core/ScreenFader.h"

WM_REGISTER_COMPONENT(ScreenFader)

void ScreenFader::visit(wm::FieldVisitor& v) {
    v.field("image", image);
    v.field("fadingColor", fadingColor);
}

void ScreenFader::Start() { image = GetComponent<wm::Image>(); }

void ScreenFader::OnEnable() {
    if (!image) return;
    fadingColor = image->color;
    fadingColor.a = 1;
    image->color = fadingColor;
}
