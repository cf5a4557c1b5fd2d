/*
 * Routes one cleaner to two chores, chosen from the house controller's state at the moment of use.
 * The pee chore makes the cleaner the held item and points the player to the cradle, while the
 * floor chore leaves the held item alone and advances the level's own instruction list. A use that
 * fits neither chore changes nothing.
 */
#include "chapters/house/CleanerPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CleanerPickup)

namespace {
using VC = VariableConstants;
constexpr int kMapCradle = 1;  // the pee is on the floor by the cradle
}  // namespace

void CleanerPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void CleanerPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // The pee chore is tested first, so it wins even in the cleaning level. It needs empty hands,
    // a bathed baby and a closed cradle door.
    if (!house->HasBabyItem && house->hasBabyBathed && !house->isCradleDoorOpened) return ForThePee(*house);
    if (house->currentLevel == VC::LEVEL_CLEAN_HOME) ForTheFloor(*house);
}

void CleanerPickup::ForThePee(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    house.HoldItem(gameObject());
    house.DisableGlow(46);
    SetShown(house.cleaning_machine_hand, true);
    // The pee's collider is switched on here, once the cleaner is in hand.
    VC::EnableCollider(house.baby_pee.get(), true);
    if (house.handsAnim) house.handsAnim->SetBool("isPickingCleanMachin", true);
    gameObject()->SetActive(false);
    VC::SetMessage(9);
    house.SetMapPoint(kMapCradle);
    house.activatePath(53);
}

void CleanerPickup::ForTheFloor(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    gameObject()->SetActive(false);
    SetShown(house.cleaning_machine_hand, true);
    if (house.handsAnim) house.handsAnim->SetBool("isPickingCleanMachin", true);
    // The counter is set rather than increased, so each pickup starts the count at 1.
    house.home_clean_counter = 1;
    // Calling front() on an empty vector is undefined, so both the level object and its list are
    // checked first.
    if (house.current_level_obj && !house.current_level_obj->LevelInstructions().empty())
        VC::EnableCollider(house.current_level_obj->LevelInstructions().front().instruction_object.get(), true);
    house.OnInstructionComplete();
}
