/*
 * Works out a control's state on demand from its own switch, the canvas groups above and the
 * press, and tints the target graphic to match. RefreshTransition compares that state with the one
 * last shown, so repeated calls cost little and a change in a group above is picked up at the next
 * call.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(Selectable)

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && UiTree::GroupsAllowInteraction(gameObject());
}

Selectable::State Selectable::currentState() const {
    // Disabled wins over a press that is still held.
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::RefreshTransition() {
    const State state = currentState();
    if (shown_ && state == shownState_) return;
    Graphic* g = graphic();
    if (transition == Transition::ColorTint && g) {
        const Color& c = state == State::Disabled ? colors.disabledColor
                         : state == State::Pressed ? colors.pressedColor
                                                   : colors.normalColor;
        const float m = colors.colorMultiplier;
        // The multiplier scales alpha as well. The first tint has a duration of 0.
        g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, shown_ ? colors.fadeDuration : 0);
    }
    shown_ = true;
    shownState_ = state;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!Usable()) return;
    pressed_ = true;
    RefreshTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not tied to Usable, so a control switched off while held still lets go.
    pressed_ = false;
    RefreshTransition();
}

void Selectable::OnDisable() {
    pressed_ = false;
    RefreshTransition();
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return UiTree::GraphicOf(gameObject());
}

void Selectable::visit(FieldVisitor& v) {
    v.field("interactable", interactable_);
    v.field("transition", transition);
    v.field("colors", colors);
    v.field("targetGraphic", targetGraphic);
}

}  // namespace wm
