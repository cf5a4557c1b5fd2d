/*
 * Takes the pacifier into the player's hands and points the level to the tap. The state lives in
 * the house manager: HasBabyItem blocks the pickup while something is held, and BabyItem remembers
 * what was taken, which the crib reads later.
 */
#include "lowmem/ChoosniPickupLED.h"

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(ChoosniPickupLED)

void ChoosniPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void ChoosniPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house || house->HasBabyItem) return;
    // Only a value of 0 starts the tutorial and the clock; otherwise the pickup goes on alone.
    if (house->has_to_show_tutorial == 0) {
        house->SetCollidersForTutorials(true);
        house->PlayTutorial();
        if (auto* timer = CountDownTimerLED::Instance()) timer->PlayTimer();
    }
    ReferenceManagerLED::PickupSound(*transform());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    // Switched off, not destroyed: BabyItem still points here and the crib checks its name.
    gameObject()->SetActive(false);
    SetShown(house->choosniHands, true);
    house->EnableGlow(1, false);
    // A pacifier put down half washed keeps its half-clean look.
    if (!house->isWashed) VariableConstants::SetMateraial(house->choosniHands.get(), house->progress);
    VariableConstants::LogFBEvent("L1_PickedSoother");
    if (!house->level_1_colliders.empty()) SetShown(house->level_1_colliders[0], false);
    house->activatePath(1);
    house->SetMapPoint(8);
    house->isWashable = true;
    SetShown(house->ringChoosni, false);
    SetShown(house->ringTapWater, true);
    house->SetMessage(1);
}

}  // namespace led
