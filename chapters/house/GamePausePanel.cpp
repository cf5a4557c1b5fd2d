/*
 * Enabling the panel works out afresh whether the skip button is interactable, from the chapter
 * that is running. The house holds it back only at story level 0 with level id 0, the low-memory
 * house at whatever level, and with neither running it stays pressable.
 */
#include "chapters/house/GamePausePanel.h"

#include "chapters/house/ReferenceManager.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "lowmem/ReferenceManagerLED.h"

WM_REGISTER_COMPONENT(GamePausePanel)

void GamePausePanel::OnEnable() {
    wm::Button* skip = btnSkip ? btnSkip->GetComponent<wm::Button>() : nullptr;
    if (!skip) return;
    bool pressable = true;
    if (auto* house = RunningChapter::As<ReferenceManager>()) {
        const bool firstLevel = VariableConstants::CURRENT_STORY_LEVEL == 0 && VariableConstants::CURRENT_LEVEL_ID_OF_LP == 0;
        if (firstLevel) pressable = house->has_to_show_tutorial == 1;
    } else if (auto* lowMemHouse = RunningChapter::As<led::ReferenceManagerLED>()) {
        pressable = lowMemHouse->has_to_show_tutorial == 1;
    }
    skip->SetInteractable(pressable);
}
