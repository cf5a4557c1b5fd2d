/*
 * Two separate flows meet in the doctor. Using him starts the hand-over gesture, and a delayed
 * call then passes the slip and ends the gesture. Finishing a walk leads through Arrive to the
 * pose, the camera switch and the check-up animation.
 */
#include "chapters/hospital/Docktor_AI_Hospital.h"

#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/NurseAI_Hospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/ListCheck.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(Docktor_AI_Hospital)

void Docktor_AI_Hospital::BindMethods(wm::MethodTable& t) {
    // PickUpItem invokes this by name, so the two strings must agree.
    t.Add("PlayNurseSlipAnim", &Docktor_AI_Hospital::PlayNurseSlipAnim);
}

void Docktor_AI_Hospital::visit(wm::FieldVisitor& v) {
    HospitalWalker::visit(v);
    v.field("targets", targets);
    // Entry 1 is the walk's destination, so a list of fewer than two is checked for at load.
    RequireAtLeast(v, "targets", targets.size(), 2);
}

void Docktor_AI_Hospital::PickUpItem() {
    SoundManager_Hospital::PickupAt(transform()->position());
    NurseAI_Hospital::HandOverGesture(true);
    // The gesture runs for 0.4 seconds before the slip moves; PlayNurseSlipAnim ends it.
    Invoke("PlayNurseSlipAnim", kHandOver);
}

// The slip changes hands, but the doctor's hand-over closes no step.
void Docktor_AI_Hospital::PlayNurseSlipAnim() {
    ReferenceManager_Hospital* c = Controller();
    if (!c) return;
    NurseAI_Hospital::SlipToNurse(*c);
    NurseAI_Hospital::HandOverGesture(false);
    // The slip has already changed hands, so a nurse without an animator only loses the reaction.
    if (c->nurse)
        if (auto* a = c->nurse->GetComponent<wm::Animator>()) a->SetTrigger("is_getting_slip");
}

bool Docktor_AI_Hospital::Arrive() {
    EndWalk(false);
    // An inactive doctor stops here, with no pose, camera switch or check-up.
    if (!gameObject()->activeInHierarchy()) return false;
    EndWalk(true);
    // The arrival pose is set before the check-up animation starts.
    if (auto* pose = GetComponent<DoctorCharactor>()) pose->SetCharactorPosition(1);
    PlayDoctorCheckupProcess();
    return false;
}

void Docktor_AI_Hospital::PlayDoctorCheckupProcess() {
    // Camera and animation are independent: either still happens if the other's component is
    // absent.
    if (ReferenceManager_Hospital* c = Controller()) c->SwitchCamerWithFPSCamera(c->doctor_room_camera.get(), true);
    if (auto* pose = GetComponent<DoctorCharactor>()) pose->PlayBabyCheckupAnim(true);
}
