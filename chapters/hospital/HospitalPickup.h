#pragma once
// The shared use of the hospital's usable objects: the pickup sound at the object, the object
// registered as what the mother holds, the chore's own swap and extras, then the step closed
// unless the chore leaves it to the controller. The controller makes an object usable only
// while it is the current target, so none tests the step itself.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BabyHospital;
class DoctorCharactor;
class ReferenceManager_Hospital;

class HospitalPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(HospitalPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() final;

    int id = 67;

protected:
    using C = ReferenceManager_Hospital;
    // The chore's swap and extras; true when the step is closed now.
    virtual bool Use(C& c) = 0;
    // What follows the closed step.
    virtual void AfterReport(C&) {}

    static C* Controller();
    static void Show(const wm::Ref<wm::GameObject>& o, bool shown);
    void SelfOff() { gameObject()->SetActive(false); }
    static BabyHospital* BabyOf(const wm::Ref<wm::GameObject>& o);
    static DoctorCharactor* DoctorOf(const C& c);
};
