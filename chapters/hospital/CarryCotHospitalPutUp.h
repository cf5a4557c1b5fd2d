#pragma once
// The waiting area reached with the carry cot: walking in closes the step, turns the mother
// to Jack and opens the "stay here" chat; used, it only answers and registers itself.

#include "chapters/hospital/HospitalPickup.h"
#include "engine/physics/TriggerReceiver.h"

class CarryCotHospitalPutUp : public HospitalPickup, public wm::TriggerReceiver {
    WM_COMPONENT(CarryCotHospitalPutUp, HospitalPickup)
public:
    void OnTriggerEnter(wm::Collider* other) override;
    void SayKidSit();

protected:
    bool Use(ReferenceManager_Hospital&) override { return false; }
};
