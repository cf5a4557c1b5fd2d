#pragma once
// Keeps a completion dialog's Home, Restart and Next buttons dead for the first second
// after the dialog opens, so a tap meant for the level does not leave it at once.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"

class CompleteDialogButtons : public wm::MonoBehaviour {
    WM_COMPONENT(CompleteDialogButtons, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Button> btnHome, btnRestart, btnNext;

    void OnEnable() override;
    void ResetButtons();

private:
    void SetAll(bool interactable);
};
