/*
 * Runs the packing level from the start spot to the complete dialog. OnLevelInit shows the
 * look-alike and arms the spot with StratMiniGame, which switches cameras, swaps in the playable
 * pieces and leaves Solved with the progress calculator as its completeAction. OnMicrowaveClicked
 * is a separate entry that changes the view without starting the puzzle.
 */
#include "chapters/night/chores/LevelToLuguageGame.h"

#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/CleaningHook.h"
#include "chapters/night/chores/Collider_TriggerEvent.h"
#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

WM_REGISTER_COMPONENT(LevelToLuguageGame)

void LevelToLuguageGame::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelInit", &LevelToLuguageGame::OnLevelInit);
    t.Add("StratMiniGame", &LevelToLuguageGame::StratMiniGame);
    t.Add("OnMicrowaveClicked", &LevelToLuguageGame::OnMicrowaveClicked);
    t.Add("OnCleaningFinished", &LevelToLuguageGame::OnCleaningFinished);
}

void LevelToLuguageGame::visit(wm::FieldVisitor& v) {
    v.field("luguageCam", luguageCam);
    v.field("TargetPos_to_StartGame", TargetPos_to_StartGame);
    v.field("miniGame_ObjParent", miniGame_ObjParent);
    v.field("luguagePuzzleProgressCalculator", luguagePuzzleProgressCalculator);
    v.field("fpsPlayerTransform", fpsPlayerTransform);
    v.field("fpsCamTransform", fpsCamTransform);
    v.field("fpsWeaponCamTransform", fpsWeaponCamTransform);
    v.field("feildOfView", feildOfView);
    v.field("DummyPuzzleData", DummyPuzzleData);
    v.field("OrignalPuzzleData", OrignalPuzzleData);
}

// OnLevelInit shows the look-alike too, so it is visible whichever of the two runs first.
void LevelToLuguageGame::OnEnable() { SetShown(DummyPuzzleData, true); }

void LevelToLuguageGame::OnLevelInit() {
    auto* refs = NC_ReferenceManager::Instance();
    // Enabled before the spot is armed, since the spot is set off by the player walking into it.
    if (refs && refs->fpsPlayer)
        if (auto* body = refs->fpsPlayer->GetComponent<wm::CapsuleCollider>()) body->SetEnabled(true);
    SetShown(DummyPuzzleData, true);
    SetShown(TargetPos_to_StartGame, true);
    // The handler captures a plain this, so the component has to outlive the armed spot.
    if (auto* spot = TargetPos_to_StartGame ? TargetPos_to_StartGame->GetComponent<Collider_TriggerEvent>() : nullptr)
        spot->Arm([this] { StratMiniGame(); });
}

void LevelToLuguageGame::StratMiniGame() {
    SetShown(miniGame_ObjParent, true);
    if (auto* ui = NC_UIManager::Instance()) ui->Activate_Loop_Tutorial(true, 1);
    if (auto* manager = NC_LevelManager::Instance()) manager->SwitchCamerWithFPSCamera(luguageCam.get(), true);
    if (MG_ReferenceManager* holder = MG_ReferenceManager::instance) {
        // The value is a visited field, 25 unless the scene's data sets another, so it can differ
        // between levels.
        holder->SetFieldOfView(feildOfView);
        holder->Set_Cam(holder->LuguagePuzzle_Campos.get());
        holder->Set_DLight_Rot(holder->LuguagePuzzle_LightDir.get());
        SetShown(holder->LuguagePuzzle_SuiteCase, true);
    }
    // Both halves of the exchange happen in one call, so the look-alike and the loose pieces do
    // not show together.
    SetShown(DummyPuzzleData, false);
    SetShown(OrignalPuzzleData, true);
    // The calculator calls this at the end of its closing sequence, after the lid is down, so the
    // dialog waits for the animation. Assigning replaces an earlier handler, and starting again
    // does not add a second one.
    if (luguagePuzzleProgressCalculator) luguagePuzzleProgressCalculator->completeAction = [this] { Solved(); };
}

void LevelToLuguageGame::Solved() {
    auto* refs = NC_ReferenceManager::Instance();
    if (refs) SetShown(refs->msg_box, true);
    auto* manager = NC_LevelManager::Instance();
    if (!manager) return;
    // Runs while the close-up is still on, so the player is in place before the first-person view
    // returns. Only x and y of fpsCamTransform are passed on; 0 stands in for its z.
    if (refs)
        NC_Commons::ChangeHandPosAndRot2(refs->fpsPlayer.get(), refs->fpsCamera.get(), refs->weaponCamera.get(),
                                         refs->prevFpsPosition.get(), fpsPlayerTransform,
                                         {fpsCamTransform.x, fpsCamTransform.y, 0}, fpsWeaponCamTransform);
    manager->SwitchCamerWithFPSCamera(luguageCam.get(), false);
    manager->ShowCompleteDialog();
}

void LevelToLuguageGame::OnMicrowaveClicked() {
    CleaningHook::ShowMiniMapPointer(false);
    auto* manager = NC_LevelManager::Instance();
    // With no manager the map pointer is already hidden, but the view stays as it was.
    if (!manager) return;
    SetShown(manager->MsgCanvas, true);
    manager->currentSecandaryCamera = luguageCam;
    manager->SwitchCamerWithFPSCamera(luguageCam.get(), true);
}

// Uses the same static ending as LevelToArrangeItems; the chore hooks that derive from
// CleaningHook call FinishChore instead.
void LevelToLuguageGame::OnCleaningFinished() { CleaningHook::FinishMiniGame(); }
