/*
 * Use swaps the carried baby for the one on the scale, turns the doctor and the chair towards it
 * and leaves the step open. The delayed NextInstruction then reports completion to the controller.
 */
#include "chapters/hospital/WeightMachinPutup.h"

#include "chapters/hospital/BabyHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/DialogUtils.h"

WM_REGISTER_COMPONENT(WeightMachinPutup)

void WeightMachinPutup::BindMethods(wm::MethodTable& t) {
    // Invoke in Use names the method by this string, so the two must stay the same.
    t.Add("NextInstruction", &WeightMachinPutup::NextInstruction);
}

bool WeightMachinPutup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.baby_hand, false);
    Show(c.baby_in_weight_machin, true);
    c.DisableIKAnim();
    c.PlayPickupAnimation(false);
    c.Rotate_to_Position(c.doctor.get(), c.baby_in_weight_machin.get());
    c.Rotate_to_Position(c.doctor_chair.get(), c.baby_in_weight_machin.get());
    if (auto* baby = BabyOf(c.baby_in_weight_machin)) baby->SetBabyLaughingAnim(true);
    DialogUtils::SetMessage(6);
    Invoke("NextInstruction", kWeighing);
    return false;
}

// Runs also when the scale's use target has hidden itself.
void WeightMachinPutup::NextInstruction() {
    // The controller is fetched afresh after the delay and may be null by then, in which case the
    // step is not closed.
    if (auto* c = Controller()) c->OnInstructionComplete();
}
