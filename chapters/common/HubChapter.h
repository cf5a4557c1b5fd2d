#pragma once
// What the chapters answered by the dialog hub `DialogUtils` (the hospital, the supermarket)
// do alike: take the hub's dialogs as the level machine's, and announce a completed level.

#include "core/DialogUtils.h"

namespace hub_chapter {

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
