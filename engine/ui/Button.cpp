/*
 * Runs onClick for a pointer click or a direct Press, but only while Usable() allows it.
 */
#include "engine/ui/Button.h"

namespace wm {

WM_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (Usable()) onClick.Invoke();
}

void Button::visit(FieldVisitor& v) {
    Selectable::visit(v);
    v.field("onClick", onClick);
}

}  // namespace wm
