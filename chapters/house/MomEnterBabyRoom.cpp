/*
 * Turns the player's entry into the story moment of the current level and ignores other colliders
 * and other levels. The pee level works in two steps, a message at once and the dialog with its
 * sound after a delay, while the pram and tooth-brush levels act at once and switch the volume
 * off.
 */
#include "chapters/house/MomEnterBabyRoom.h"

#include "chapters/house/KidToothPastePickup.h"
#include "chapters/house/ReferenceManager.h"
#include "core/RunningChapter.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(MomEnterBabyRoom)

namespace {
using VC = VariableConstants;
}

void MomEnterBabyRoom::BindMethods(wm::MethodTable& t) {
    t.Add("ShowBabyPeeDialog", &MomEnterBabyRoom::ShowBabyPeeDialog);
    t.Add("ResetkidDirection", &MomEnterBabyRoom::ResetkidDirection);
}

void MomEnterBabyRoom::OnTriggerEnter(wm::Collider* other) {
    // The player is recognised by object name, so renaming that object would silence this trigger.
    if (!other || other->transform()->gameObject()->name() != "FPS Player") return;
    auto* house = RunningChapter::As<ReferenceManager>();
    if (!house) return;
    switch (house->currentLevel) {
        case VC::LEVEL_WASH_BABY_AND_CLEAN_PEE:
            Invoke("ShowBabyPeeDialog", kPeeDialogDelay);
            VC::SetMessage(1);
            return;
        case VC::LEVEL_PRAM_BABY:
            // Before the pram is pushed the door does nothing.
            if (!house->is_picking_baby_pram) return;
            gameObject()->SetActive(false);
            house->ShowCompleteDialog();
            return;
        case VC::LEVEL_KID_TOOTH_BRUSH: {
            gameObject()->SetActive(false);
            auto* level = house->current_level_obj;
            // The kid hangs on the level's second instruction, index 1, so a level with fewer than
            // two has no one to send walking.
            if (!level || level->LevelInstructions().size() < 2) return;
            auto& kid = level->LevelInstructions()[1].instruction_object;
            if (auto* walker = kid ? kid->GetComponent<KidToothPastePickup>() : nullptr) walker->PlayKidWalkAnim();
            return;
        }
        default: return;
    }
}

void MomEnterBabyRoom::ShowBabyPeeDialog() {
    auto* house = RunningChapter::As<ReferenceManager>();
    // The house is looked up again because the chapter may have ended during the delay.
    if (!house) return;
    house->ShowBabyPeeDialog();
    auto* sounds = SoundsManager::Instance();
    // The dialog does not depend on the sound: without a sounds manager or clip it is still shown.
    if (sounds && sounds->pee_sound) sounds->PlaySoundAtPlayerPosition(sounds->pee_sound, 0.9f, false);
}

void MomEnterBabyRoom::ResetkidDirection() {
    if (auto* house = RunningChapter::As<ReferenceManager>()) house->ChangeKidDirection(false);
}
