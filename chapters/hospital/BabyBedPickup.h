#pragma once
// The baby on the scale or the bed: lifted in the check-up and medicine levels, turned face down for the injection and given the toy after it.

#include "chapters/hospital/HospitalPickup.h"

class BabyBedPickup : public HospitalPickup {
    WM_COMPONENT(BabyBedPickup, HospitalPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    static constexpr size_t kBesideBed = 10;  // the start point beside the bed
    static constexpr float kTurnDelay = 1;  // seconds from the lift to turning the baby over
    void RotateBaby();

private:
    static void Lift(ReferenceManager_Hospital& c);
    void TurnFaceDown(ReferenceManager_Hospital& c);

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
