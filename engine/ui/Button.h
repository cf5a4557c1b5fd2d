#pragma once
// A control that does something when clicked: its onClick entries (bound by method name
// in scene files) and listeners run when it is clicked while active and interactable.

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace wm {

class Button : public Selectable, public IPointerClickHandler {
    WM_COMPONENT(Button, Selectable)
public:
    EventList onClick;

    void OnPointerClick(PointerEventData& data) override;
    // A click: onClick when the button is active, enabled and interactable.
    void Press();

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
