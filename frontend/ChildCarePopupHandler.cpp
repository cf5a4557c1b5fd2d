/*
 * Runs a coroutine that calls Step about once a second. Step reads static flags and an idle
 * counter that other code may write, and shows or hides the instruction popup accordingly.
 */
#include "frontend/ChildCarePopupHandler.h"

#include <string>

#include "engine/core/StaticReset.h"
#include "minigames/arcade/GameManager.h"

WM_REGISTER_COMPONENT(ChildCarePopupHandler)

namespace {
const bool reset [[maybe_unused]] = wm::StaticReset::Add("ChildCarePopupHandler", [] {
    ChildCarePopupHandler::currentTime = 0;
    ChildCarePopupHandler::setInstructionText = false;
    ChildCarePopupHandler::isStartTime = true;
});

constexpr float kStepSeconds = 1;
// Less than the real second per step: from zero, the default duration of 2.5 is first exceeded at
// 3.0, six steps later.
constexpr float kIdlePerStep = 0.5f;
}  // namespace

void ChildCarePopupHandler::BindMethods(wm::MethodTable& t) {
    t.Add("ResetCounter", &ChildCarePopupHandler::ResetCounter);
}

void ChildCarePopupHandler::visit(wm::FieldVisitor& v) {
    v.field("instructionController", instructionController);
    v.field("duration", duration);
}

void ChildCarePopupHandler::Start() { StartCoroutine(Timer()); }

wm::Coroutine ChildCarePopupHandler::Timer() {
    while (true) {
        Step();
        co_await wm::WaitForSeconds{kStepSeconds};
    }
}

void ChildCarePopupHandler::Step() {
    InstructionController* hint = instructionController.get();
    if (!hint) return;
    if (setInstructionText) {
        // Cleared at once, so one request gives one text update.
        setInstructionText = false;
        const auto* cots = DiaperGame::GameManager::Instance();
        hint->SetIntstructionText("Numbers of remaining babies " + std::to_string(cots ? cots->remainingCots : 0));
    }
    // Zero means the counter was just reset; during the opening phase the hint stays up
    // regardless.
    if (currentTime == 0 && !isStartTime) hint->HidePopup();
    if (currentTime > duration && !hint->isShowing)
        hint->ShowPopup();
    else if (isStartTime)
        hint->ShowPopup();
    currentTime += kIdlePerStep;
}
