/*
 * Outside the leave-hospital level a use does nothing. In it, a message is set and the drive
 * animation started; both paths return false.
 */
#include "chapters/hospital/CarHPickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/DialogUtils.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(CarHPickup)

namespace {
using VC = VariableConstants;
}  // namespace

bool CarHPickup::Use(ReferenceManager_Hospital& c) {
    if (C::currentLevel != VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL) return false;
    DialogUtils::SetMessage(6);
    c.Start_Car_Shop_to_Home_Anim();
    return false;
}
