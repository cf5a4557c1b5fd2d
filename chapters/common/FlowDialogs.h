#pragma once
// The dialogs the level machine's time-out, offers and pause show, by the machine's names; a
// chapter that keeps its dialogs in a scene holder names them through its `Dialogs()`.

#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

namespace chapter_flow {
struct FlowDialogs {
    wm::Ref<wm::GameObject>&MsgCanvas, &timesUpDialog, &gameOverPanel, &rewardDialog, &PauseMenu, &networkDialog,
        &loadingDialog;
};
}  // namespace chapter_flow
