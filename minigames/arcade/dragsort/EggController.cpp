#include "minigames/arcade/dragsort/EggController.h"

#include <utility>

#include "core/SetShown.h"

WM_REGISTER_COMPONENT(EggController)

void EggController::BindMethods(wm::MethodTable& t) { t.Add("OnGameWon", &EggController::OnGameWon); }

void EggController::visit(wm::FieldVisitor& v) { v.field("interactableCam", interactableCam); }

void EggController::OnGameWon() {
    if (std::exchange(won_, true)) return;
    if (OnCompleteEvent) OnCompleteEvent();
    SetShown(interactableCam, false);
}
