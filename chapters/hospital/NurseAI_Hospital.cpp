/*
 * Passes the slip from the mother's hand to the nurse's after a tap, and poses her when a walk
 * ends. PickUpItem starts a chain of timed calls: after 0.4 s PlayNurseSlipAnim swaps the slip
 * objects and reports the step, and 0.3 s later CompleteIns lowers the mother's hands. Arrive is a
 * separate path, which outside the drops level does no more than end the walk.
 */
#include "chapters/hospital/NurseAI_Hospital.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/core/World.h"
#include "player/Mother_Hands.h"

WM_REGISTER_COMPONENT(NurseAI_Hospital)

void NurseAI_Hospital::BindMethods(wm::MethodTable& t) {
    // Invoke finds both methods by these exact strings, so a rename must change the entry here and
    // the Invoke call together.
    t.Add("PlayNurseSlipAnim", &NurseAI_Hospital::PlayNurseSlipAnim);
    t.Add("CompleteIns", &NurseAI_Hospital::CompleteIns);
}

void NurseAI_Hospital::visit(wm::FieldVisitor& v) {
    HospitalWalker::visit(v);
    VisitPoses(v);
    v.field("target1", target1);
    v.field("target2", target2);
    v.field("target3", target3);
}

void NurseAI_Hospital::PickUpItem() {
    SoundManager_Hospital::PickupAt(transform()->position());
    // With her collider off she cannot be hit again during the hand-over, which does not switch it
    // back on.
    if (auto* own = GetComponent<wm::Collider>()) own->SetEnabled(false);
    HandOverGesture(true);
    Invoke("PlayNurseSlipAnim", kHandOver);
}

void NurseAI_Hospital::PlayNurseSlipAnim() {
    ReferenceManager_Hospital* c = Controller();
    if (!c) return;
    SlipToNurse(*c);
    Invoke("CompleteIns", kGestureEnd);
    if (wm::Animator* a = Anim()) a->SetTrigger("is_getting_slip");
    c->OnInstructionComplete();
}

void NurseAI_Hospital::SlipToNurse(ReferenceManager_Hospital& c) {
    SetShown(c.recipt_hand, false);
    SetShown(c.recipt_nurse_hand, true);
}

void NurseAI_Hospital::HandOverGesture(bool on) {
    if (auto* hands = wm::World::FindObjectOfType<Mother_Hands>()) hands->PlayShampooAnimation(on);
}

// Only the drops level has her arrival close a step.
bool NurseAI_Hospital::Arrive() {
    EndWalk(false);
    // An inactive nurse gets just the first EndWalk call: no pose, no step, no trigger.
    if (!gameObject()->activeInHierarchy()) return false;
    EndWalk(true);
    if (ReferenceManager_Hospital::currentLevel != VariableConstants::LEVEL_HOSPITAL_KID_DROPS) return false;
    wm::Transform* t = transform();
    // The pose is set before the step is closed, so the next step finds her in place.
    t->SetLocalPosition(position_2);
    t->SetLocalEulerAngles(rotation_2);
    t->SetLocalScale(scale_2);
    if (ReferenceManager_Hospital* c = Controller()) c->OnInstructionComplete();
    if (wm::Animator* a = Anim()) a->SetTrigger("is_droping");
    return false;
}
