/*
 * Picks a level button's picture when it is enabled and, on a press, starts its level. A press
 * passes three gates in order, the lock, the network and the scene's level table, and each of them
 * can end it before a level id is written. Past them, the menu and the message canvas are hidden
 * before InitLevel runs.
 */
#include "chapters/house/LevelItem.h"

#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(LevelItem)

namespace {
using VC = VariableConstants;
}

void LevelItem::BindMethods(wm::MethodTable& t) { t.Add("OnLevelSelected", &LevelItem::OnLevelSelected); }

void LevelItem::visit(wm::FieldVisitor& v) {
    v.field("levelNo", levelNo);
    v.field("lockedImage", lockedImage);
    v.field("unlockedImage", unlockedImage);
}

// With MaxCompletedLevel at 2, buttons 0 to 2 are open and 3 is locked; without a house the button
// counts as locked.
bool LevelItem::Locked() const {
    auto* house = ReferenceManager::Instance();
    return !house || house->MaxCompletedLevel < levelNo;
}

void LevelItem::OnEnable() {
    if (auto* image = GetComponent<wm::Image>()) image->sprite = Locked() ? lockedImage : unlockedImage;
}

void LevelItem::OnLevelSelected() {
    auto* house = ReferenceManager::Instance();
    auto* sounds = SoundsManager::Instance();
    if (!house || Locked()) {
        if (sounds) sounds->PlayErrorSound2();
        return;
    }
    if (!VC::IsNetworkAvailable()) {
        if (sounds) sounds->PlayErrorSound2();
        house->is_network_2_dialog_enabled = true;
        SetShown(house->network_home_dialog, true);
        return;
    }
    // A button past the scene's table of levels is refused rather than trusted.
    auto* levels = house->levelManager ? house->levelManager->GetComponent<LevelManager>() : nullptr;
    if (!levels || levelNo < 0 || levelNo >= static_cast<int>(levels->levelSelectiveIds.size())) return;
    if (sounds) sounds->PlayClickSound2();
    VC::current_level_id = levelNo;
    // levelNo is a place in the table; the id stored there is what the house runs.
    house->currentLevel = levels->levelSelectiveIds[static_cast<size_t>(levelNo)].id;
    SetShown(house->LevelMenu, false);
    SetShown(house->MsgCanvas, false);
    house->InitLevel(house->currentLevel, false);
}
