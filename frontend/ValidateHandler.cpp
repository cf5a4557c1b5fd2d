/*
 * Invokes the event list first and then, if playCustomFuntion is set, walks the direct children of
 * parent to set their camera targets.
 */
#include "frontend/ValidateHandler.h"

#include "frontend/RewardItemPlacement.h"

WM_REGISTER_COMPONENT(ValidateHandler)

void ValidateHandler::BindMethods(wm::MethodTable& t) { t.Add("PressValidate", &ValidateHandler::PressValidate); }

void ValidateHandler::visit(wm::FieldVisitor& v) {
    v.field("isValidated", isValidated);
    v.field("playCustomFuntion", playCustomFuntion);
    v.field("parent", parent);
    v.field("onValidateEvent", onValidateEvent);
}

void ValidateHandler::PressValidate() {
    onValidateEvent.Invoke();
    if (!playCustomFuntion || !parent) return;
    for (wm::Transform* child : parent->transform()->children()) {
        auto* placement = child->gameObject()->GetComponent<RewardItemPlacement>();
        // Index 1 is the second child, hence the test for more than one; other children keep their
        // target.
        if (placement && child->childCount() > 1) placement->camTransformTarget = child->GetChild(1);
    }
}
