/*
 * Runs a fixed sequence around each pickup's own Use: sound, hand registration, swap, step report,
 * follow-up. With no hospital controller, a running night chapter is told of the use instead and
 * Use is skipped.
 */
#include "chapters/hospital/HospitalPickup.h"

#include "chapters/hospital/BabyHospital.h"
#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/night/ReferenceManager_Night.h"
#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HospitalPickup::visit(wm::FieldVisitor& v) { v.field("id", id); }

// Put-downs register themselves too: after one, the hand item is the put-down target.
void HospitalPickup::PickUpItem() {
    SoundManager_Hospital::PickupAt(transform()->position());
    C* c = Controller();
    if (!c) {
        // The true marks a used object; HospitalTrigger passes false for one walked into.
        if (auto* fork = RunningChapter::As<ReferenceManager_Night>()) fork->OnHospitalObjectUsed(gameObject(), true);
        return;
    }
    // Registered before Use, so the chore already finds itself as the hand item.
    c->has_hand_item = true;
    c->Set_Hand_Item(gameObject());
    // On false the step stays open and AfterReport is skipped too.
    if (!Use(*c)) return;
    c->OnInstructionComplete();
    AfterReport(*c);
}

ReferenceManager_Hospital* HospitalPickup::Controller() { return ReferenceManager_Hospital::Instance(); }

void HospitalPickup::Show(const wm::Ref<wm::GameObject>& o, bool shown) { SetShown(o, shown); }

BabyHospital* HospitalPickup::BabyOf(const wm::Ref<wm::GameObject>& o) {
    return o ? o->GetComponent<BabyHospital>() : nullptr;
}

DoctorCharactor* HospitalPickup::DoctorOf(const C& c) {
    return c.doctor ? c.doctor->GetComponent<DoctorCharactor>() : nullptr;
}
