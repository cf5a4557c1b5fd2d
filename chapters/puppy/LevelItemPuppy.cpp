/*
 * Shows a level button as locked or open and starts the chosen level. The picture is set from
 * saved progress when the button is enabled, while a click is checked against the scene's own
 * MaxCompletedLevel before control passes to DogLevelManager's InitLevel.
 */
#include "chapters/puppy/LevelItemPuppy.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(LevelItemPuppy)

using VC = VariableConstants;

void LevelItemPuppy::BindMethods(wm::MethodTable& t) { t.Add("OnLevelSelected", &LevelItemPuppy::OnLevelSelected); }

void LevelItemPuppy::visit(wm::FieldVisitor& v) {
    v.field("levelNo", levelNo);
    v.field("lockedImage", lockedImage);
    v.field("unlockedImage", unlockedImage);
}

void LevelItemPuppy::OnEnable() {
    auto* image = gameObject()->GetComponent<wm::Image>();
    if (!image) return;
    // Level 0 is open from the start, as the saved count defaults to 0. With a count of 2, level 2
    // is open and level 3 is locked.
    const bool locked = wm::PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_PUPPY, 0) < levelNo;
    image->sprite = locked ? lockedImage : unlockedImage;
}

void LevelItemPuppy::OnLevelSelected() {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    auto* sounds = SoundsManager_Puppy::Instance();
    if (!refs || !dog) return;
    if (refs->MaxCompletedLevel < levelNo) {
        if (sounds) sounds->PlayErrorSound();
        return;
    }
    if (!VC::IsNetworkAvailable()) {
        if (sounds) sounds->PlayErrorSound();
        SetShown(refs->msgCanvas, true);
        SetShown(refs->network_dialog, true);
        return;
    }
    if (sounds) sounds->PlayClickSound();
    VC::current_level_id = dog->currentLevel = levelNo;
    // The canvas is hidden before InitLevel, because the intro it opens shows the same canvas
    // again.
    SetShown(refs->level_panel, false);
    SetShown(refs->msgCanvas, false);
    dog->InitLevel(levelNo, false);
}
