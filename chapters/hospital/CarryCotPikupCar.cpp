/*
 * Moves the cot to the hand in any level; the kid's walk starts only in the two levels tested
 * below.
 */
#include "chapters/hospital/CarryCotPikupCar.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(CarryCotPikupCar)

namespace {
using VC = VariableConstants;
}  // namespace

bool CarryCotPikupCar::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.carry_cot_hand, true);
    const int level = C::currentLevel;
    if (level == VC::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL || level == VC::LEVEL_HOSPITAL_DROPS_BABY) c.StartKidWalkAnimToCar(false);
    return true;
}
