/*
 * Picks the reaction to the mother's entry from the current level. Some levels open a chat, some
 * close the step directly, and the injection level moves her beside the bed and starts the
 * animation after a delay. A handled entry hides the trigger so it cannot fire twice; unlisted
 * levels leave it active.
 */
#include "chapters/hospital/MomEnterDoctorRoom.h"

#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterDoctorRoom)

namespace {
using VC = VariableConstants;
constexpr float kBesideBed[] = {163.2524f, 1.370081f, 158.6416f};
}  // namespace

void MomEnterDoctorRoom::BindMethods(wm::MethodTable& t) {
    t.Add("PlayInjection", &MomEnterDoctorRoom::PlayInjection);
}

void MomEnterDoctorRoom::OnMotherEnter(ReferenceManager_Hospital& c) {
    switch (ReferenceManager_Hospital::currentLevel) {
    case VC::LEVEL_HOSPITAL_BABY_WEIGHT:
        return Weighing(c);
    case VC::LEVEL_HOSPITAL_KID_CHECKUP:
        // Marks the chat as done before it opens; the step is not closed here.
        c.chating_done = true;
        SelfOff();
        c.Rotate_to_Position(c.receptionist.get(), c.fpsPlayer.get());
        return c.ShowChatD(gameObject());
    case VC::LEVEL_HOSPITAL_KID_DROPS:
        c.chating_done = true;
        SelfOff();
        c.Rotate_to_Position(c.nurse.get(), c.fpsPlayer.get());
        // No chat opens in this level, so the step is closed at once.
        return c.OnInstructionComplete();
    case VC::LEVEL_HOSPITAL_BABY_MEDICINE:
        SelfOff();
        return c.OnInstructionComplete();
    case VC::LEVEL_HOSPITAL_BABY_INJECTION:
        return Injection(c);
    default:
        return;
    }
}

// Only with the cot in hand: it is put down, the mother sits and the doctor talks.
void MomEnterDoctorRoom::Weighing(ReferenceManager_Hospital& c) {
    // Returns before SelfOff, so coming back later with the cot still works.
    if (!c.carry_cot_hand || !c.carry_cot_hand->activeSelf()) return;
    c.chating_done = true;
    SelfOff();
    if (c.doctor)
        if (auto* doctor = c.doctor->GetComponent<DoctorCharactor>()) doctor->PlayDoctorHiAnim();
    // The hand copy and the room copy are swapped together, so one cot is visible at a time.
    SetShown(c.carry_cot_hand, false);
    SetShown(c.carry_cot_hospital, true);
    c.SetPlayerPosition(168.3f, 1.34f, 161.6f, 88, 0);
    c.SetFPSPlayerSitAnim(true);
    c.ShowChatD(gameObject());
}

// The delayed call still runs on the hidden trigger.
void MomEnterDoctorRoom::Injection(ReferenceManager_Hospital& c) {
    SelfOff();
    c.HideCFCanvas();
    c.SetPlayerPosition(kBesideBed[0], kBesideBed[1], kBesideBed[2], -85.25317f, -18.5f);
    // The name must match the one added in BindMethods, since the delayed call is looked up by it.
    Invoke("PlayInjection", kInjectionDelay);
}

void MomEnterDoctorRoom::PlayInjection() {
    // Fetched again because the controller may be gone after the one-second delay.
    ReferenceManager_Hospital* c = ReferenceManager_Hospital::Instance();
    if (!c) return;
    // Same spot as on entry; just the last angle changes, from -18.5 to -18.77948.
    c->SetPlayerPosition(kBesideBed[0], kBesideBed[1], kBesideBed[2], -85.25317f, -18.77948f);
    c->PlayInjectionAnim();
}
