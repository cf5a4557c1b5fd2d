/*
 * Moves the toy from the mother's hand to the baby's and closes the step.
 */
#include "chapters/shopping/CribToyPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "player/Baby.h"

WM_REGISTER_COMPONENT(CribToyPickup)

bool CribToyPickup::Use(ReferenceManager_Shoping& c) {
    c.has_hand_item = true;
    Show(c.toy_hand, false);
    Show(c.toy_baby_hand, true);
    SelfOff();
    // A missing baby skips only the animation; the step still closes.
    if (auto* baby = c.baby ? c.baby->GetComponent<Baby>() : nullptr) baby->SetBabyHappyAnim(true);
    return true;
}
