/*
 * Hides the key and hands the key in hand and the room trigger to the shared car code.
 */
#include "chapters/hospital/KeysPickupH.h"

#include "chapters/common/CarDrive.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(KeysPickupH)

bool KeysPickupH::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    car_drive::TakeKey(c.keys_hand, c.mom_kidsroom_collider1);
    return true;
}
