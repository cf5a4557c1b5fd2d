#pragma once
// The base of controls a person operates (buttons, toggles, sliders, drop-downs, input
// fields): the interactable switch, which canvas groups above can turn off too, the
// pressed state, and the colour transition that tints the target graphic by state.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace wm {

enum class Transition { None, ColorTint };

class Selectable : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
    WM_COMPONENT(Selectable, MonoBehaviour)
public:
    enum class State { Normal, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the transition tints; without one, a graphic on the same object.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Its own switch and every canvas group above it allow it.
    bool IsInteractable() const;
    State currentState() const;
    // Fades the target graphic towards the colour of the current state when it changed;
    // the frame calls it for every control.
    void RefreshTransition();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void visit(FieldVisitor& v) override;

protected:
    Selectable() = default;
    void OnEnable() override { RefreshTransition(); }
    void OnDisable() override;
    // Active, enabled and interactable: whether a person's action counts.
    bool Usable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    Graphic* graphic() const;
    bool interactable_ = true;
    bool pressed_ = false;
    bool shown_ = false;  // a state's colour has been applied
    State shownState_ = State::Normal;
};

}  // namespace wm
