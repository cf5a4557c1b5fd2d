/*
 * One pickup serves three hospital levels, and the current level picks the branch. In the
 * injection level the first use starts the face-down turn, which finishes a second later through
 * RotateBaby, and a use after the injection hands over the toy. The check-up and medicine levels
 * share Lift.
 */
#include "chapters/hospital/BabyBedPickup.h"

#include "chapters/hospital/BabyHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(BabyBedPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void BabyBedPickup::BindMethods(wm::MethodTable& t) {
    // The name must match the string given to Invoke in TurnFaceDown.
    t.Add("RotateBaby", &BabyBedPickup::RotateBaby);
}

bool BabyBedPickup::Use(ReferenceManager_Hospital& c) {
    switch (C::currentLevel) {
    case VC::LEVEL_HOSPITAL_BABY_INJECTION:
        // Until has_injected is set, a use only starts the turn and returns false.
        if (!c.has_injected) {
            TurnFaceDown(c);
            return false;
        }
        Show(c.toy_baby_hand_dr_room, true);
        Show(c.toy_hand, false);
        if (auto* baby = BabyOf(c.baby_on_bed2)) baby->SetBabyLaughingAnim(true);
        return true;
    case VC::LEVEL_HOSPITAL_BABY_CHECKUP:
        // The flag makes the lift happen once: a second use finds it false, changes nothing and
        // still returns true.
        if (c.is_baby_on_wm) {
            c.is_baby_on_wm = false;
            Show(c.baby_in_weight_machin, false);
            Lift(c);
        }
        return true;
    case VC::LEVEL_HOSPITAL_BABY_MEDICINE:
        c.is_baby_on_wm = false;
        SelfOff();
        Lift(c);
        return true;
    default:
        return false;
    }
}

void BabyBedPickup::Lift(ReferenceManager_Hospital& c) {
    Show(c.baby_hand, true);
    c.PlayPickupAnimation(true);
}

// The controller's animation events carry the level on from here.
void BabyBedPickup::TurnFaceDown(ReferenceManager_Hospital& c) {
    c.HideCFCanvas();
    c.SetDoctorIK(false);
    // Entry 10 needs a list of at least 11 points; with a shorter one the player stays put and the
    // turn still runs.
    if (c.fps_start_positions.size() > kBesideBed) {
        const glm::vec3 at = c.fps_start_positions[kBesideBed];
        c.SetPlayerPosition(at.x, at.y, at.z, 102.54f, -22.4f);
    }
    if (c.baby_on_bed) c.baby_on_bed->SetLayer(VC::GUN_LAYER);
    c.PlayIKBabyPickAnim();
    Invoke("RotateBaby", kTurnDelay);
}

void BabyBedPickup::RotateBaby() {
    // The controller is looked up again because this runs a second after Use.
    if (auto* c = Controller()) c->PlayIKBabyDownAnim();
}
