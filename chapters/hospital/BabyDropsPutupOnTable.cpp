/*
 * Moves the syrup from the hand to drop_room and switches the put-down spot off.
 */
#include "chapters/hospital/BabyDropsPutupOnTable.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyDropsPutupOnTable)

bool BabyDropsPutupOnTable::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.drop_room, true);
    Show(c.drop_hand, false);
    return true;
}
