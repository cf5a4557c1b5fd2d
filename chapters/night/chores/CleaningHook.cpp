/*
 * Holds the steps that cleaning hooks share around a chore. StartLevel lowers the cleaning flag,
 * schedules the bar's reset and arms the start spots, which lead to the derived class's
 * OnMicrowaveClicked. ShowChoreView swaps the objects and switches to the chore's camera, and
 * FinishChore undoes the camera switch and completes the instruction. The static helpers serve
 * callers that have no hook instance.
 */
#include "chapters/night/chores/CleaningHook.h"

#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/StartingObject.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

WM_REGISTER_COMPONENT(CleaningHook)

namespace {
using VC = VariableConstants;
}

void CleaningHook::BindMethods(wm::MethodTable& t) { t.Add("ResetProgress", &CleaningHook::ResetProgress); }

void CleaningHook::visit(wm::FieldVisitor& v) {
    v.field("ovenObject", ovenObject);
    v.field("cleaningObject", cleaningObject);
    v.field("cleaningCamera", cleaningCamera);
}

void CleaningHook::StartLevel() {
    VC::IS_CLEANING = false;
    // Started by name, so ResetProgress must stay in BindMethods; the bar is looked up when the
    // delay ends, not now.
    Invoke("ResetProgress", kResetDelay);
    // The callback captures this hook, so the hook must live as long as the spots stay armed.
    ArmLevelStart([this] { OnMicrowaveClicked(); });
}

void CleaningHook::ArmLevelStart(std::function<void()> onSpot) {
    auto* refs = NC_ReferenceManager::Instance();
    if (refs && refs->fpsPlayer)
        if (auto* body = refs->fpsPlayer->GetComponent<wm::CapsuleCollider>()) body->SetEnabled(true);
    if (refs) refs->is_start_baby_cry = false;
    if (auto* baby = refs && refs->baby ? refs->baby->GetComponent<NC_Baby>() : nullptr) baby->SetBabyCryAnim(false);
    StartingObject::Arm(std::move(onSpot));
}

void CleaningHook::ResetProgress() {
    if (auto* bar = Cleaning_Progress_Handler::OfScene()) bar->ResetBar();
}

void CleaningHook::ShowMiniMapPointer(bool shown) {
    auto* refs = NC_ReferenceManager::Instance();
    // The pointer is the second child, so at least two must exist before GetChild(1).
    if (refs && refs->miniMap && refs->miniMap->transform()->childCount() > 1)
        refs->miniMap->transform()->GetChild(1)->gameObject()->SetActive(shown);
}

void CleaningHook::ShowChoreView() {
    VC::IS_CLEANING = true;
    SetShown(ovenObject, false);
    SetShown(cleaningObject, true);
    auto* manager = NC_LevelManager::Instance();
    // Without a manager the objects are already swapped, but the camera stays where it was.
    if (!manager) return;
    // Stored on the manager as well as passed to the switch below.
    manager->currentSecandaryCamera = cleaningCamera;
    manager->SwitchCamerWithFPSCamera(cleaningCamera.get(), true);
}

// The oven and cleaning objects are not swapped back here; the cleaned set stays in place.
void CleaningHook::FinishChore() {
    auto* ui = NC_UIManager::Instance();
    auto* refs = NC_ReferenceManager::Instance();
    if (ui) SetShown(ui->cleaningProgressHandler, false);
    if (refs) SetShown(refs->Floating_JoyStick, false);
    VC::IS_CLEANING = false;
    auto* manager = NC_LevelManager::Instance();
    // Back to the first person, so that a level with steps after the chore can be walked.
    if (manager) manager->SwitchCamerWithFPSCamera(cleaningCamera.get(), false);
    if (refs) SetShown(refs->msg_box, true);
    if (manager) manager->OnInstructionComplete(-2);
}

// Unlike FinishChore, this switches no camera and leaves IS_CLEANING and the joystick as they are.
void CleaningHook::FinishMiniGame() {
    ShowMiniMapPointer(true);
    if (auto* manager = NC_LevelManager::Instance()) manager->OnInstructionComplete(-2);
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->cleaningProgressHandler, false);
    if (auto* refs = NC_ReferenceManager::Instance()) SetShown(refs->msg_box, true);
}
