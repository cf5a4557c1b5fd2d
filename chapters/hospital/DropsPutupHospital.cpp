/*
 * Swaps the syrup in hand for the one in the hospital cot and closes the step.
 */
#include "chapters/hospital/DropsPutupHospital.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(DropsPutupHospital)

namespace {
using VC = VariableConstants;
}  // namespace

bool DropsPutupHospital::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.drop_in_cot_hospital, true);
    Show(c.drop_hand, false);
    // Other levels leave the sitting pose untouched.
    if (C::currentLevel == VC::LEVEL_HOSPITAL_BABY_MEDICINE) c.SetFPSPlayerSitAnim(false);
    return true;
}
