/*
 * A click goes through SetIsOn, which stores the state and shows it on the graphic before the
 * listeners are told.
 */
#include "engine/ui/Toggle.h"

namespace wm {

WM_REGISTER_COMPONENT(Toggle)

void Toggle::SetIsOn(bool value) {
    // A listener that sets the same state again stops here, so it raises no second event.
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (Usable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::visit(FieldVisitor& v) {
    Selectable::visit(v);
    v.field("isOn", isOn_);
    v.field("graphic", graphic);
    v.field("onValueChanged", onValueChanged);
}

}  // namespace wm
