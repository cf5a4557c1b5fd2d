/*
 * The baby moves from the hands to the bed at once, but the step is closed later: Use returns
 * false and NextInstruction completes the instruction after the delay.
 */
#include "chapters/hospital/BabyBedPutup.h"

#include "chapters/hospital/BabyHospital.h"
#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(BabyBedPutup)

void BabyBedPutup::BindMethods(wm::MethodTable& t) {
    t.Add("NextInstruction", &BabyBedPutup::NextInstruction);
}

bool BabyBedPutup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.baby_hand, false);
    Show(c.baby_on_bed, true);
    // An active child stays hidden under an inactive parent, so the bed object above the baby is
    // switched on too.
    if (c.baby_on_bed)
        if (wm::Transform* bed = c.baby_on_bed->transform()->parent()) bed->gameObject()->SetActive(true);
    if (auto* baby = BabyOf(c.baby_on_bed)) baby->SetBabySitIdleAnim(true);
    c.PlayPickupAnimation(false);
    c.is_baby_on_bed = true;
    c.SetDoctorIK(false);
    if (auto* doctor = DoctorOf(c)) doctor->PlayDoctorIdleStandAnim();
    Invoke("NextInstruction", kDoctorRises);
    return false;
}

void BabyBedPutup::NextInstruction() {
    auto* c = Controller();
    if (!c) return;
    // The walk starts before the instruction completes.
    c->PlayDoctorWalkAnim();
    c->OnInstructionComplete();
}
