#pragma once
// An on/off switch: a click flips it, its checkmark graphic is enabled while it is on,
// and onValueChanged carries the new state.

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEventList.h"

namespace wm {

class Toggle : public Selectable, public IPointerClickHandler {
    WM_COMPONENT(Toggle, Selectable)
public:
    Ref<Graphic> graphic;
    ValueEventList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;
    void visit(FieldVisitor& v) override;

protected:
    void Awake() override { ShowState(); }

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace wm
