/*
 * Drives the doctor through bools and triggers on the Animator that sits on the same object.
 * Check-up, writing and seated idle first clear the shared activity flags through StopAllAnims and
 * then set their own, so two activities are not requested at once. Placement is separate:
 * SetCharactorPosition moves the object to a pose from the scene's list and touches no animation.
 */
#include "chapters/hospital/DoctorCharactor.h"

#include "core/ListCheck.h"
#include "core/MyUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(DoctorCharactor)

void DoctorCharactor::BindMethods(wm::MethodTable& t) {
    t.Add("PlayBabyCheckupAnim", &DoctorCharactor::PlayBabyCheckupAnim);
    t.Add("StopAllAnims", &DoctorCharactor::StopAllAnims);
    t.Add("PlayDoctorIdleSitAnim", &DoctorCharactor::PlayDoctorIdleSitAnim);
    t.Add("SetCharactorPosition", &DoctorCharactor::SetCharactorPosition);
}

void DoctorCharactor::visit(wm::FieldVisitor& v) {
    v.field("positions", positions);
    RequireAtLeast(v, "positions", positions.size(), kPoses);
}

wm::Animator* DoctorCharactor::Anim() const { return GetComponent<wm::Animator>(); }

// Without an Animator the call does nothing, so callers need no check of their own.
void DoctorCharactor::Set(const char* name, bool value) const {
    if (wm::Animator* a = Anim()) a->SetBool(name, value);
}

void DoctorCharactor::Trigger(const char* name) const {
    if (wm::Animator* a = Anim()) a->SetTrigger(name);
}

// The eye check is a trigger in the graph: cleared, not set false.
void DoctorCharactor::StopAllAnims() {
    for (const char* name : {"is_sit_writing", "is_injecting_b", "is_checking_b", "is_walking"}) Set(name, false);
    if (wm::Animator* a = Anim()) a->ResetTrigger("is_checking_eyes");
}

void DoctorCharactor::PlayBabyCheckupAnim(bool val) {
    if (!val) return Set("is_checking_b", false);
    // Must come first: StopAllAnims also clears is_checking_b and would undo the next line if it
    // ran later.
    StopAllAnims();
    Set("is_checking_b", true);
    Trigger("is_checking");
}

// The check-up clip's eye test: fired, whatever the argument.
void DoctorCharactor::PlayBabyCheckEyeAnim(bool) { Trigger("is_checking_eyes"); }

void DoctorCharactor::PlayDoctorInjectionAnim() {
    Set("is_injecting_b", true);
    Trigger("is_injecting");
}

// The two idle flags are kept opposite here and in PlayDoctorIdleSitAnim; StopAllAnims touches
// neither.
void DoctorCharactor::PlayDoctorIdleStandAnim() {
    Set("is_sit_idle", false);
    Set("is_stand_idle", true);
}

void DoctorCharactor::PlayDoctorIdleSitAnim() {
    StopAllAnims();
    Set("is_stand_idle", false);
    Set("is_sit_idle", true);
}

void DoctorCharactor::PlayDoctorWritingAnim(bool val) {
    // Passing false clears the writing flag alone and leaves other activities as they are.
    if (val) StopAllAnims();
    Set("is_sit_writing", val);
}

void DoctorCharactor::SetCharactorPosition(int id) {
    // With four poses ids 0 to 3 pass; -1, 4 or an unset entry returns before the dereference.
    if (id < 0 || id >= static_cast<int>(positions.size()) || !positions[static_cast<size_t>(id)]) return;
    MyUtils::ChangeObjectPositon(*gameObject(), *positions[static_cast<size_t>(id)]);
}
