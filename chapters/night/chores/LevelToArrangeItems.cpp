/*
 * Runs the level in which items are sorted by dragging. Enabling it tells the level manager which
 * game is current and arms the target's trigger with StratMiniGame, which shows the game, switches
 * to its camera and subscribes to the win; OnGameWon then raises the complete dialog. OnLevelInit
 * arms a second route through CleaningHook that changes the view without starting the game.
 */
#include "chapters/night/chores/LevelToArrangeItems.h"

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/CleaningHook.h"
#include "chapters/night/chores/Collider_TriggerEvent.h"
#include "chapters/night/chores/LuguagePuzzleGame.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "minigames/arcade/dragsort/EggController.h"

WM_REGISTER_COMPONENT(LevelToArrangeItems)

namespace {
constexpr float kSortFieldOfView = 25;
}

void LevelToArrangeItems::BindMethods(wm::MethodTable& t) {
    using L = LevelToArrangeItems;
    t.Add("OnLevelInit", &L::OnLevelInit);
    t.Add("OnMicrowaveClicked", &L::OnMicrowaveClicked);
    t.Add("StratMiniGame", &L::StratMiniGame);
    t.Add("OnCleaningFinished", &L::OnCleaningFinished);
}

void LevelToArrangeItems::visit(wm::FieldVisitor& v) {
    v.field("luguageCam", luguageCam);
    v.field("miniGame_ObjParent", miniGame_ObjParent);
    v.field("lookObject", lookObject);
}

void LevelToArrangeItems::OnEnable() {
    // Set ahead of the early return, so the manager learns of the game even when there is no
    // reference manager.
    NC_LevelManager::currentMiniGameObject = miniGame_ObjParent;
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    SetShown(refs->mgTargetObj, true);
    if (auto* spot = refs->mgTargetObj ? refs->mgTargetObj->GetComponent<Collider_TriggerEvent>() : nullptr)
        spot->Arm([self = wm::Ref<LevelToArrangeItems>(this)] {
            // The stored handler holds a Ref and tests it before the call, so it does not depend
            // on this component still being there.
            if (self) self->StratMiniGame();
        });
}

void LevelToArrangeItems::OnLevelInit() {
    CleaningHook::ArmLevelStart([self = wm::Ref<LevelToArrangeItems>(this)] {
        if (self) self->OnMicrowaveClicked();
    });
}

void LevelToArrangeItems::OnMicrowaveClicked() {
    CleaningHook::ShowMiniMapPointer(false);
    auto* manager = NC_LevelManager::Instance();
    if (!manager) return;
    // The message canvas shows only when the game object carries a LuguagePuzzleGame; for another
    // game, or with no game object, it is hidden.
    const bool puzzle = miniGame_ObjParent && miniGame_ObjParent->GetComponent<LuguagePuzzleGame>();
    SetShown(manager->MsgCanvas, puzzle);
    manager->currentSecandaryCamera = luguageCam;
    manager->SwitchCamerWithFPSCamera(luguageCam.get(), true);
}

void LevelToArrangeItems::StratMiniGame() {
    auto* manager = NC_LevelManager::Instance();
    if (manager) manager->currentSecandaryCamera = luguageCam;
    SetShown(miniGame_ObjParent, true);
    if (auto* ui = NC_UIManager::Instance()) ui->Activate_Loop_Tutorial(true, 1);
    // Without a manager only the camera switch is skipped: the game still appears and the close-up
    // below is still set.
    if (manager) manager->SwitchCamerWithFPSCamera(luguageCam.get(), true);
    // The cover that withholds the first person's controls would also keep the finger off the
    // game's items, which take their drags through the event system.
    if (auto* ui = NC_UIManager::Instance()) ui->ShowCFCanvas();
    // The sort game borrows the suitcase puzzle's camera position, light direction and case, with
    // a field of view of 25.
    if (MG_ReferenceManager* holder = MG_ReferenceManager::instance) {
        holder->SetFieldOfView(kSortFieldOfView);
        holder->Set_Cam(holder->LuguagePuzzle_Campos.get());
        holder->Set_DLight_Rot(holder->LuguagePuzzle_LightDir.get());
        SetShown(holder->LuguagePuzzle_SuiteCase, true);
    }
    if (auto* game = miniGame_ObjParent ? miniGame_ObjParent->GetComponent<EggController>() : nullptr)
        game->OnCompleteEvent = [self = wm::Ref<LevelToArrangeItems>(this)] {
            if (self) self->OnGameWon();
        };
}

// The message box needs only the reference manager; the turn towards lookObject and the dialog
// also need the level manager.
void LevelToArrangeItems::OnGameWon() {
    auto* refs = NC_ReferenceManager::Instance();
    if (refs) SetShown(refs->msg_box, true);
    auto* manager = NC_LevelManager::Instance();
    if (!manager) return;
    // The game's camera stays on: the manager gives the first person back with the next level.
    if (lookObject && refs && refs->fpsPlayer) manager->Rotate_to_Position(lookObject.get(), refs->fpsPlayer.get());
    manager->ShowCompleteDialog();
}

// Called statically, because this class does not derive from CleaningHook.
void LevelToArrangeItems::OnCleaningFinished() { CleaningHook::FinishMiniGame(); }
