/*
 * Empties the hands, shows a cot in the car and closes the back door; the level decides which cot
 * object appears.
 */
#include "chapters/hospital/CarryCotPutupCar.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(CarryCotPutupCar)

namespace {
using VC = VariableConstants;
}  // namespace

bool CarryCotPutupCar::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    wm::Transform* parent = transform()->parent();
    if (C::currentLevel == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL) {
        // The cot to show is found by position, so it must remain the parent's first child.
        if (parent && parent->childCount() > 0) parent->GetChild(0)->gameObject()->SetActive(true);
    } else {
        Show(c.carry_cot_in_car_hospital, true);
    }
    // Set in both cases, whichever cot was shown.
    c.is_carry_cot_in_car = true;
    Show(c.carry_cot_hand, false);
    Show(c.drop_hand, false);
    c.CloseCarBackDoor();
    return true;
}
