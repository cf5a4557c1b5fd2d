/*
 * Registers the indicator component and hands its tunable fields to a visitor by name.
 */
#include "engine/hud/HudIndicator.h"

namespace wm {

WM_REGISTER_COMPONENT(HudIndicator)

void HudIndicator::visit(FieldVisitor& v) {
    v.field("color", color);
    v.field("radius", radius);
    v.field("label", label);
    v.field("showOffScreen", showOffScreen);
}

}  // namespace wm
