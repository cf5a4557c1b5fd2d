#include "engine/ui/TouchButton.h"

#include "engine/input/Input.h"

namespace wm {

WM_REGISTER_COMPONENT(TouchButton)

void TouchButton::OnPointerDown(PointerEventData&) { Hold(true); }
void TouchButton::OnPointerUp(PointerEventData&) { Hold(false); }
void TouchButton::OnDisable() { Hold(false); }

void TouchButton::Hold(bool held) {
    if (held == held_) return;
    held_ = held;
    // The name pressed is the one released, even if the field changed in between.
    if (held) heldName_ = buttonName;
    Input::FeedButton(heldName_, held);
}

void TouchButton::visit(FieldVisitor& v) { v.field("buttonName", buttonName); }

}  // namespace wm
