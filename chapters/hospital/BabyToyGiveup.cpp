/*
 * Use moves the toy from the hand to the cot and turns the player to the doctor; the weighing chat
 * is left to the AfterReport hook.
 */
#include "chapters/hospital/BabyToyGiveup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyToyGiveup)

bool BabyToyGiveup::Use(ReferenceManager_Hospital& c) {
    Show(c.toy_hand, false);
    Show(c.toy_baby_in_carry_cot, true);
    SelfOff();
    c.Rotate_to_Position(c.doctor.get(), c.fpsPlayer.get());
    return true;
}

void BabyToyGiveup::AfterReport(ReferenceManager_Hospital& c) {
    c.StartChatD(c.baby_weight_chat_d_trigger.get(), nullptr, nullptr);
}
