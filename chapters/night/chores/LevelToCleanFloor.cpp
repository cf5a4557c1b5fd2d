/*
 * Takes the floor chore from level start to finish on top of CleaningHook. OnLevelInit resets the
 * scene and calls StartLevel; OnMicrowaveClicked opens the chore view and gives the chore a
 * callback, which brings the map pointer back and calls FinishChore.
 */
#include "chapters/night/chores/LevelToCleanFloor.h"

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/C_02_L_15_FloorCleaning.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(LevelToCleanFloor)

void LevelToCleanFloor::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelInit", &LevelToCleanFloor::OnLevelInit);
    t.Add("OnMicrowaveClicked", &LevelToCleanFloor::OnMicrowaveClicked);
    t.Add("OnCleaningFinished", &LevelToCleanFloor::OnCleaningFinished);
}

void LevelToCleanFloor::visit(wm::FieldVisitor& v) {
    CleaningHook::visit(v);
    v.field("dummyObjects", dummyObjects);
}

void LevelToCleanFloor::OnLevelInit() {
    if (auto* refs = NC_ReferenceManager::Instance()) SetShown(refs->Floating_JoyStick, false);
    // Switches on the direct children one by one and leaves the parent's own state alone, so a
    // hidden parent still hides them.
    if (dummyObjects)
        for (int i = 0; i < dummyObjects->transform()->childCount(); ++i)
            dummyObjects->transform()->GetChild(i)->gameObject()->SetActive(true);
    StartLevel();
}

void LevelToCleanFloor::OnMicrowaveClicked() {
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->cleaningProgressHandler, true);
    ShowMiniMapPointer(false);
    if (auto* manager = NC_LevelManager::Instance()) SetShown(manager->MsgCanvas, true);
    ShowChoreView();
    // The callback keeps a plain this, so the hook must live until the chore reports back. Without
    // the component no chore starts.
    if (auto* chore = cleaningObject ? cleaningObject->GetComponent<C_02_L_15_FloorCleaning>() : nullptr)
        chore->Step_00_InitializeLevel([this] { OnCleaningFinished(); });
}

void LevelToCleanFloor::OnCleaningFinished() {
    ShowMiniMapPointer(true);
    FinishChore();
}
