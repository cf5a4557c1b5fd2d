#pragma once
// The level menu's choice in a chapter on the shared level machine: the chosen level starts
// when it is unlocked and the network is up; else the error sound, and the network dialog when
// the network is what is missing.

#include "core/DialogUtils.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"

class LevelMenuChoice {
public:
    template <class Chapter>
    static void Start(Chapter& chapter) {
        auto* sounds = Chapter::SoundSingleton::Instance();
        auto* levels = chapter.Levels();
        const int chosen = VariableConstants::current_level_id;
        const bool listed = levels && chosen >= 0 && chosen < static_cast<int>(levels->levelSelectiveIds.size());
        if (chosen > chapter.MaxCompletedLevel || !listed) {
            if (sounds) sounds->PlayErrorSound();
            return;
        }
        auto* hub = DialogUtils::Instance();
        if (!VariableConstants::IsNetworkAvailable()) {
            if (sounds) sounds->PlayErrorSound();
            if (hub) {
                hub->is_network_2_dialog_enabled = true;
                SetShown(hub->network_home_dialog, true);
            }
            return;
        }
        if (sounds) sounds->PlayClickSound2();
        Chapter::currentLevel = levels->levelSelectiveIds[static_cast<size_t>(chosen)].id;
        if (hub) {
            SetShown(hub->LevelMenu, false);
            SetShown(hub->MsgCanvas, false);
        }
        chapter.InitLevel(Chapter::currentLevel, false);
    }
};
