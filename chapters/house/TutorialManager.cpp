/*
 * The counter drives a small state machine: each call reports the current step, switches the hint
 * objects for it and moves on by one. Step 3 is where control passes back to the game, with the
 * tutorial stored as done and the controller told to go on. Opening the tutorial and repeating the
 * joystick hint leave the counter alone, so they can't skip a step.
 */
#include "chapters/house/TutorialManager.h"

#include <string>

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/Tutorial_Handler.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(TutorialManager)

namespace {
// The design event of each step; step 0 sends none.
constexpr const char* kStepEvents[TutorialManager::kSteps] = {
    nullptr, "Tutorial:Joystick", "Tutorial:Finger", "Tutorial:PickPacifier", "Tutorial:GivePacifierToBaby",
    "Tutorial:Completed", "Tutorial:NoThanks"};

}  // namespace

// Registered names let these methods be called by string, so renaming one means changing its
// callers' strings too.
void TutorialManager::BindMethods(wm::MethodTable& t) {
    t.Add("PlayTutorial", &TutorialManager::PlayTutorial);
    t.Add("ShowJoyStickTutorial", &TutorialManager::ShowJoyStickTutorial);
}

void TutorialManager::visit(wm::FieldVisitor& v) {
    v.field("Tutorial_Counter", Tutorial_Counter);
    v.field("LED_OutLine_0", LED_OutLine_0);
    v.field("LED_OutLine_1", LED_OutLine_1);
    v.field("Tutorial_Trigger", Tutorial_Trigger);
    v.field("Tutorial_JoyStick", Tutorial_JoyStick);
    v.field("Tutorial_MoveAround", Tutorial_MoveAround);
    v.field("Tutorial_ActionButton", Tutorial_ActionButton);
    v.field("DragField", DragField);
    v.field("joypanel", joypanel);
    v.field("tasklist", tasklist);
    v.field("hasActionButtonShown", hasActionButtonShown);
}

// The counter is not touched, so the next PlayTutorial still runs whichever step was due.
void TutorialManager::OpenTutorial() {
    SetShown(Tutorial_JoyStick, true);
    SetShown(joypanel, true);
    SetShown(DragField, false);
    SetShown(Tutorial_Trigger, true);
}

void TutorialManager::PlayTutorial() {
    wm::Log::Info("TutorialCounter==" + std::to_string(Tutorial_Counter));
    const int step = Tutorial_Counter;
    // The counter also indexes the event table, so it must lie within 0 to 6; after the last step
    // it is 7 and further calls only log.
    if (step < 0 || step >= kSteps) return;
    // The event goes out before the step's work: with the counter at 2, "Tutorial:Finger" is sent,
    // the action button hint appears and the counter becomes 3.
    if (kStepEvents[step])
        if (auto* analytics = AnalyticsManager::Instance()) analytics->DesignEvents(kStepEvents[step]);
    ReferenceManager* house = ReferenceManager::Instance();
    switch (step) {
        case 0:
            for (auto* shown : {&Tutorial_Trigger, &joypanel, &Tutorial_JoyStick}) SetShown(*shown, true);
            for (auto* hidden : {&tasklist, &DragField, &LED_OutLine_0, &LED_OutLine_1}) SetShown(*hidden, false);
            break;
        case 1:
            for (auto* shown : {&LED_OutLine_0, &LED_OutLine_1, &DragField, &Tutorial_MoveAround}) SetShown(*shown, true);
            SetShown(Tutorial_JoyStick, false);
            // Sideways joystick movement is released here, together with the drag field.
            wm::Input::SetJoystickHorizontalLocked(false);
            break;
        case 2:
            SetShown(Tutorial_ActionButton, true);
            for (auto* hidden : {&joypanel, &DragField, &Tutorial_JoyStick, &Tutorial_MoveAround}) SetShown(*hidden, false);
            break;
        case 3:
            for (auto* shown : {&joypanel, &DragField, &LED_OutLine_1, &tasklist}) SetShown(*shown, true);
            for (auto* hidden : {&Tutorial_JoyStick, &Tutorial_MoveAround, &Tutorial_ActionButton, &Tutorial_Trigger,
                                 &LED_OutLine_0})
                SetShown(*hidden, false);
            // The preference is written even when no controller exists, so the tutorial counts as
            // done either way.
            wm::PlayerPrefs::SetInt(VariableConstants::CONTROL_TUTORIAL, 1);
            if (house) {
                house->SetCollidersForTutorials(true);
                house->OnPositiveButton();
            }
            break;
        case 6:
            if (house) house->has_to_show_tutorial = 1;
            break;
        // Steps 4 and 5 change no objects; they only send their event and advance.
        default:
            break;
    }
    ++Tutorial_Counter;
}

void TutorialManager::ShowJoyStickTutorial(int isSingle) {
    SetShown(Tutorial_JoyStick, true);
    if (!Tutorial_JoyStick) return;
    if (auto* handler = Tutorial_JoyStick->GetComponent<Tutorial_Handler>()) {
        // A completed hint has disabled itself and would ignore touches, so it is enabled again.
        // Enabling does not depend on isSingle, which only sets whether a press closes the hint.
        handler->SetEnabled(true);
        handler->isSingleTutorial = isSingle != 0;
    }
}
