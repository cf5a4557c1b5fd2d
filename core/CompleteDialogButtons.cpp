/*
 * Disables the buttons each time the dialog is enabled, then has ResetButtons, invoked by its
 * bound name, enable them again.
 */
#include "core/CompleteDialogButtons.h"

WM_REGISTER_COMPONENT(CompleteDialogButtons)

void CompleteDialogButtons::BindMethods(wm::MethodTable& t) {
    t.Add("ResetButtons", &CompleteDialogButtons::ResetButtons);
}

void CompleteDialogButtons::visit(wm::FieldVisitor& v) {
    v.field("btnHome", btnHome);
    v.field("btnRestart", btnRestart);
    v.field("btnNext", btnNext);
}

void CompleteDialogButtons::OnEnable() {
    SetAll(false);
    Invoke("ResetButtons", 1);
}

void CompleteDialogButtons::ResetButtons() { SetAll(true); }

void CompleteDialogButtons::SetAll(bool interactable) {
    // An unassigned button is skipped, so a dialog may lack any of the three.
    for (wm::Button* b : {btnHome.get(), btnRestart.get(), btnNext.get()})
        if (b) b->SetInteractable(interactable);
}
