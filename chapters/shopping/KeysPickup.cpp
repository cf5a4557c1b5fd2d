/*
 * Hides this key and leaves the hand's key and the chat's collider to the shared car_drive helper.
 */
#include "chapters/shopping/KeysPickup.h"

#include "chapters/common/CarDrive.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(KeysPickup)

bool KeysPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    car_drive::TakeKey(c.key_hand, c.mom_kidsroom_collider1);
    return true;
}
