/*
 * Switching off the parent stand hides this pickup with it, so no SelfOff is needed.
 */
#include "chapters/hospital/CarryCotPikup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(CarryCotPikup)

bool CarryCotPikup::Use(ReferenceManager_Hospital& c) {
    if (wm::Transform* stand = transform()->parent()) stand->gameObject()->SetActive(false);
    Show(c.carry_cot_hand, true);
    return true;
}
