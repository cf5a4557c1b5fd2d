#pragma once
// What the chapters answered by the dialog hub `DialogUtils` (the hospital, the supermarket)
// do alike: take the hub's dialogs as the level machine's, put the player at the level's start
// pose, guide with the map marker, the footstep paths and the glows, show a level's intro and
// announce a completed level.

#include <cstddef>
#include <string>
#include <utility>

#include "core/DialogTypes.h"
#include "core/DialogUtils.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "player/Dialog_System_Manager.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"

namespace hub_chapter {

// The chat a trigger carries, if any.
inline Dialog_System_Class* ChatOf(const wm::Ref<wm::GameObject>& trigger) {
    auto* chat = trigger ? trigger->GetComponent<Dialog_System_Manager>() : nullptr;
    return chat ? &chat->Level_Dialogs : nullptr;
}

// The hub's chat dialog opened on `trigger`'s chat, rewound to its start; the caller shows
// the first line its own way.
template <class C>
void OpenChat(C& c, wm::GameObject* trigger) {
    if (auto* hub = DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::CHATING_D, true);
    c.Dialog_System_Manager_ = trigger;
    SetShown(c.dialog_chatings, true);
    if (auto* chat = ChatOf(c.Dialog_System_Manager_)) chat->ResetDialog();
}

// The hub's dialogs become the controller's fields of the same names.
template <class C>
void AdoptHubDialogs(C& c) {
    auto* hub = DialogUtils::Instance();
    if (!hub) return;
    c.MsgCanvas = hub->MsgCanvas;
    c.MsgCompleteDialog = hub->MsgCompleteDialog;
    c.timesUpDialog = hub->timesUpDialog;
    c.gameOverPanel = hub->gameOverPanel;
    c.unlock_level_dialog = hub->unlock_level_dialog;
    c.rewardDialog = hub->rewardDialog;
    c.retryDialog = hub->retryDialog;
    c.loadingDialog = hub->loadingDialog;
    c.networkDialog = hub->networkDialog;
    c.network_home_dialog = hub->network_home_dialog;
    c.rateDialog = hub->hint_dialog;
    c.PauseMenu = hub->PauseMenu;
    c.btn_skip = hub->btn_skip;
}

// The player at the running level's start pose; a pose the scene lacks leaves it where it is.
template <class C>
void PlaceAtStartPose(C& c) {
    if (!c.current_level_obj) return;
    const int point = c.current_level_obj->_player_transform_id;
    if (point < 0) return;
    const auto at = static_cast<std::size_t>(point);
    if (c.fpsPlayer && at < c.fps_start_positions.size())
        c.fpsPlayer->transform()->SetPosition(c.fps_start_positions[at]);
    if (auto* look = c.Look(); look && at < c.fps_start_rotations.size()) look->SetAngles(c.fps_start_rotations[at], 0);
}

// The mini-map's marker at map point `id` of the level holder; the map shows either way.
template <class C>
void SetMapPoint(C& c, int id) {
    SetShown(c.miniMap, true);
    auto* levels = c.Levels();
    if (!levels || id < 0 || id >= static_cast<int>(levels->mapPositions.size()) || !c.mapObject) return;
    c.mapObject->transform()->SetLocalPosition(levels->mapPositions[static_cast<std::size_t>(id)].position);
    SetShown(c.mapObject, true);
}

// Footstep path `id` shown in place of the one shown before.
template <class C>
void ActivatePath(C& c, int id) {
    auto* paths = c.footSteps ? c.footSteps->template GetComponent<FootSteps>() : nullptr;
    if (!paths) return;
    const auto count = static_cast<int>(paths->levelPaths.size());
    if (c.previousLevelPathId >= 0 && c.previousLevelPathId < count)
        SetShown(paths->levelPaths[static_cast<std::size_t>(c.previousLevelPathId)], false);
    if (id < 0 || id >= count) return;
    SetShown(paths->levelPaths[static_cast<std::size_t>(id)], true);
    c.previousLevelPathId = id;
}

// Glow target `id` lit (`on`) or put out; lighting one puts out the one lit before.
template <class C>
void Glow(C& c, int id, bool on) {
    if (id < 0 || id >= static_cast<int>(c.highlightedObjects.size())) return;
    if (on) Glow(c, c.previous_glow_id, false);
    if (auto* object = c.highlightedObjects[static_cast<std::size_t>(id)].get())
        if (auto* glow = object->template GetComponent<GlowingMaterial_Setting>()) on ? glow->Add_Glowing() : glow->Remove_Glowing();
    if (on) c.previous_glow_id = id;
}

// The intro of a level chosen from the menu: its number and title over the message dialog.
inline void ShowLevelIntro(int menuPosition, const std::string& title) {
    auto* hub = DialogUtils::Instance();
    if (!hub) return;
    hub->SetStartingDialog("Level: " + std::to_string(menuPosition + 1), title);
    hub->ShowDialog(DialogTypes::Dialog_Type::MESSAGE_D, true);
}

// The level menu's button at position `VariableConstants::current_level_id` was pressed: the
// level type it plays, or -1 when the position is not reached (or not listed), with
// `PlayError` of the chapter's sounds, or when offline, with the hub's network notice too.
// A level given has had its click and the menu closed.
template <class Sounds>
int MenuChoice(const LevelManager* levels, int maxCompleted, void (Sounds::*PlayError)()) {
    auto* sounds = Sounds::Instance();
    const int chosen = VariableConstants::current_level_id;
    const bool listed = levels && chosen >= 0 && chosen < static_cast<int>(levels->levelSelectiveIds.size());
    if (chosen > maxCompleted || !listed) {
        if (sounds) (sounds->*PlayError)();
        return -1;
    }
    auto* hub = DialogUtils::Instance();
    if (!VariableConstants::IsNetworkAvailable()) {
        if (sounds) (sounds->*PlayError)();
        if (hub) {
            hub->is_network_2_dialog_enabled = true;
            SetShown(hub->network_home_dialog, true);
        }
        return -1;
    }
    if (sounds) sounds->PlayClickSound2();
    if (hub) {
        SetShown(hub->LevelMenu, false);
        SetShown(hub->MsgCanvas, false);
    }
    return levels->levelSelectiveIds[static_cast<std::size_t>(chosen)].id;
}

// The ad layer's reward by flag (an interstitial watched in place of a rewarded ad): true once
// when the chapter is to answer it, paid or refused.
template <class C>
bool AdRewardDue(C& c) {
    if (!std::exchange(c.is_ad_giving_reward, false)) return false;
    DialogUtils::is_retrying = 0;
    return true;
}

// The completion dialog's quote, one of the house table's at random.
void ShowCompletionQuote();

// The rating dialog's rate answer: a player who has been asked before counts as rated.
void RateUs(int& hasRated);

// The level is done: no game over may follow, the completion quote and "Done" shown, the
// chapter's complete sound.
template <class Sounds>
void AnnounceLevelDone() {
    DialogUtils::isGameOvered = true;
    if (auto* hub = DialogUtils::Instance()) hub->SetLevelCompleteMsg();
    DialogUtils::SetMessegeDone();
    if (auto* sounds = Sounds::Instance()) sounds->PlayLevelCompleteSound();
}

}  // namespace hub_chapter
