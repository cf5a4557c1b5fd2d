/*
 * Registers the outline component and exposes its colour and distance as fields.
 */
#include "engine/ui/Outline.h"

namespace wm {

WM_REGISTER_COMPONENT(Outline)

void Outline::visit(FieldVisitor& v) {
    v.field("effectColor", effectColor);
    v.field("effectDistance", effectDistance);
}

}  // namespace wm
