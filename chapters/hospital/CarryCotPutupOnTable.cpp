/*
 * Shows the cot on the table and the baby in it, and hides the cot in the hand.
 */
#include "chapters/hospital/CarryCotPutupOnTable.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(CarryCotPutupOnTable)

bool CarryCotPutupOnTable::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.baby_in_carry_cot, true);
    Show(c.carry_cot_hand, false);
    Show(c.carry_cot_dr, true);
    return true;
}
