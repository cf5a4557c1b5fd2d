/*
 * Moves the blanket from the hand onto the baby, starts the sleep animation and closes the step.
 */
#include "chapters/shopping/CribBlanketPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CribBlanketPickup)

bool CribBlanketPickup::Use(ReferenceManager_Shoping& c) {
    c.has_hand_item = true;
    Show(c.handBlanket, false);
    Show(c.babyBlanket, true);
    c.SetBabySleepAnim(true);
    SelfOff();
    // The bag is the child at index 1, so at least two children are needed.
    if (c.purse_room && c.purse_room->transform()->childCount() > 1)
        c.purse_room->transform()->GetChild(1)->gameObject()->SetActive(true);
    c.EnableGlow(2, false);
    return true;
}
