/*
 * With HasBabyItem set, a press puts out glow 1 and acts through OnbtnClicked; hastoWashHands is
 * looked at only without it.
 */
#include "chapters/house/WashPickup.h"

#include "chapters/house/ReferenceManager.h"

WM_REGISTER_COMPONENT(WashPickup)

void WashPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) {
        house->DisableGlow(1);
        house->OnbtnClicked();
    } else if (house->hastoWashHands) {
        house->StartWashHandAnim2();
    }
}
