/*
 * Prepares and opens the wiping close-up on top of CleaningHook. OnLevelInit restores the group
 * around ovenDummy; OnMicrowaveClicked shows the chore view, schedules the hiding of ovenObject
 * and starts the cleaning component, whose callback ends the chore.
 */
#include "chapters/night/chores/LevelToCleanMicrowave.h"

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/C_02_L_11_Fridge_Cleaning.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(LevelToCleanMicrowave)

void LevelToCleanMicrowave::BindMethods(wm::MethodTable& t) {
    t.Add("OnLevelInit", &LevelToCleanMicrowave::OnLevelInit);
    t.Add("OnMicrowaveClicked", &LevelToCleanMicrowave::OnMicrowaveClicked);
    t.Add("HideOBj", &LevelToCleanMicrowave::HideOBj);
    t.Add("OnCleaningFinished", &LevelToCleanMicrowave::OnCleaningFinished);
}

void LevelToCleanMicrowave::visit(wm::FieldVisitor& v) {
    CleaningHook::visit(v);
    v.field("ovenDummy", ovenDummy);
}

void LevelToCleanMicrowave::OnLevelInit() {
    if (wm::Transform* parent = ovenDummy ? ovenDummy->transform()->parent() : nullptr)
        for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(true);
    // Has to follow the loop, which has just switched on each child of the parent, ovenDummy
    // included.
    SetShown(ovenDummy, false);
    StartLevel();
}

void LevelToCleanMicrowave::OnMicrowaveClicked() {
    ShowChoreView();
    // The string must match the name registered in BindMethods. The 0.03 s delay, about two frames
    // at 60 a second, puts the hiding after ShowChoreView.
    Invoke("HideOBj", kHideAgain);
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->canvas_dialog, true);
    if (auto* chore = cleaningObject ? cleaningObject->GetComponent<C_02_L_11_Fridge_Cleaning>() : nullptr)
        chore->Step_01_Reached_Fridge([this] { OnCleaningFinished(); });
}

void LevelToCleanMicrowave::HideOBj() { SetShown(ovenObject, false); }
