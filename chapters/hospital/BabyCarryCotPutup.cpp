/*
 * Use empties both hands, syrup included, and fills the hospital cot; in the medicine level it
 * goes on to Advice before returning true.
 */
#include "chapters/hospital/BabyCarryCotPutup.h"

#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(BabyCarryCotPutup)

namespace {
using VC = VariableConstants;
}  // namespace

bool BabyCarryCotPutup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.baby_in_carry_cot_hospital, true);
    Show(c.baby_hand, false);
    Show(c.baby_hand_left, false);
    Show(c.drop_hand, false);
    c.PlayPickupAnimation(false);
    if (C::currentLevel == VC::LEVEL_HOSPITAL_BABY_MEDICINE) Advice(c);
    return true;
}

void BabyCarryCotPutup::Advice(ReferenceManager_Hospital& c) {
    c.Rotate_to_Position(c.doctor.get(), c.fpsPlayer.get());
    c.SetPlayerPosition(168.3f, 1.34f, 161.6f, 88, 0);
    c.SetFPSPlayerSitAnim(true);
    // SetPlayerPosition has just moved the player and set its own angles (88, 0), so the turn
    // towards the doctor is made again from the seat.
    c.Rotate_to_Position(c.doctor.get(), c.fpsPlayer.get());
    c.StartChatD(c.baby_medicine_chat_d_trigger.get(), nullptr, nullptr);
    // The chat has already started, so it runs even when no doctor is found.
    if (auto* doctor = DoctorOf(c)) {
        doctor->SetCharactorPosition(3);
        doctor->PlayDoctorWritingAnim(true);
    }
}
