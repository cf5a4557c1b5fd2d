#pragma once
// The baby laid on the weighing scale: the weight shows at once, the step closes 3 s later.

#include "chapters/hospital/HospitalPickup.h"

class WeightMachinPutup : public HospitalPickup {
    WM_COMPONENT(WeightMachinPutup, HospitalPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    static constexpr float kWeighing = 3;  // seconds the weight shows before the step closes
    void NextInstruction();

protected:
    bool Use(ReferenceManager_Hospital& c) override;
};
