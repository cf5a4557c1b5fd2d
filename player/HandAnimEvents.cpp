/*
 * Turns named animation events into calls on the chapter controllers. BindMethods ties each event
 * name to a method here, and each method either looks its controller up afresh through Instance()
 * or leaves the choice to RunningChapter, so nothing is remembered between events and a looked-up
 * controller that is absent is simply skipped. Most methods pass the event straight on; a few
 * switch hospital props or start particles themselves. The plate and toothpaste events go to both
 * the house and the night controller, the night one getting a number in place of a name.
 */
#include "player/HandAnimEvents.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(HandAnimEvents)

namespace {

// Hides one hospital prop, then shows the other.
void SwapProps(wm::Ref<wm::GameObject> ReferenceManager_Hospital::*hide, wm::Ref<wm::GameObject> ReferenceManager_Hospital::*show) {
    // The controller is looked up on each call and not kept, so a chapter that has gone or been
    // replaced is never reached through an old pointer. Without one there are no props to switch,
    // and both steps are skipped together.
    auto* hospital = ReferenceManager_Hospital::Instance();
    if (!hospital) return;
    // The arguments are pointers to members, so a caller can name two props without having a
    // controller in hand; they become real references only here. With injection_room and
    // injection_dr_hand_left, for example, the first is hidden and the second shown within the
    // same call, so the object seems to pass from one place to the other.
    SetShown(hospital->*hide, false);
    SetShown(hospital->*show, true);
}

}  // namespace

// The strings are the names by which events find their methods, so they have to match the callers
// letter for letter, unusual spellings such as "OnToaserAnimEnd", "OnStethoFinsih" and
// "OnrotationEnd" included. Renaming a method is harmless as long as its string stays; a new
// handler also needs a row here before it can be called by name.
void HandAnimEvents::BindMethods(wm::MethodTable& t) {
    t.Add("OnThrowObject", &HandAnimEvents::OnThrowObject);
    t.Add("OnBartending", &HandAnimEvents::OnBartending);
    t.Add("OnBartendingEnd", &HandAnimEvents::OnBartendingEnd);
    t.Add("OnPickingUp", &HandAnimEvents::OnPickingUp);
    t.Add("OnCerilacPickup", &HandAnimEvents::OnCerilacPickup);
    t.Add("OnCerilacFeed", &HandAnimEvents::OnCerilacFeed);
    t.Add("OnPoopPickedUp", &HandAnimEvents::OnPoopPickedUp);
    t.Add("OnCerilacPoured", &HandAnimEvents::OnCerilacPoured);
    t.Add("OnPoopPickedUpEnd", &HandAnimEvents::OnPoopPickedUpEnd);
    t.Add("OnToaserAnimEnd", &HandAnimEvents::OnToaserAnimEnd);
    t.Add("OnPlateSoapFinish", &HandAnimEvents::OnPlateSoapFinish);
    t.Add("OnPlateSoapPick", &HandAnimEvents::OnPlateSoapPick);
    t.Add("OnEFFinish", &HandAnimEvents::OnEFFinish);
    t.Add("OnPramPicking", &HandAnimEvents::OnPramPicking);
    t.Add("OnBusAnimEnd", &HandAnimEvents::OnBusAnimEnd);
    t.Add("OnToothPasteShowEvent", &HandAnimEvents::OnToothPasteShowEvent);
    t.Add("OnToothPasteCompleteEvent", &HandAnimEvents::OnToothPasteCompleteEvent);
    t.Add("OnAtmRecipt", &HandAnimEvents::OnAtmRecipt);
    t.Add("OnAtmReciptLeft", &HandAnimEvents::OnAtmReciptLeft);
    t.Add("OnBillFinished", &HandAnimEvents::OnBillFinished);
    t.Add("OnToyGiven", &HandAnimEvents::OnToyGiven);
    t.Add("OnToyPickedup", &HandAnimEvents::OnToyPickedup);
    t.Add("OnInjectionStart", &HandAnimEvents::OnInjectionStart);
    t.Add("OnInjectionEnd", &HandAnimEvents::OnInjectionEnd);
    t.Add("OnCheckupEnd", &HandAnimEvents::OnCheckupEnd);
    t.Add("OnGivingDrops", &HandAnimEvents::OnGivingDrops);
    t.Add("OnReciptEnd", &HandAnimEvents::OnReciptEnd);
    t.Add("OnKidSit", &HandAnimEvents::OnKidSit);
    t.Add("OnGivingDropsEnd", &HandAnimEvents::OnGivingDropsEnd);
    t.Add("OnSlipPicked", &HandAnimEvents::OnSlipPicked);
    t.Add("OnSlipPutted", &HandAnimEvents::OnSlipPutted);
    t.Add("OnDrToyPick", &HandAnimEvents::OnDrToyPick);
    t.Add("OnDrToyPut", &HandAnimEvents::OnDrToyPut);
    t.Add("OnBabyRotateUp", &HandAnimEvents::OnBabyRotateUp);
    t.Add("OnBabyRotateDown", &HandAnimEvents::OnBabyRotateDown);
    t.Add("OnrotationEnd", &HandAnimEvents::OnrotationEnd);
    t.Add("OnStethoStart", &HandAnimEvents::OnStethoStart);
    t.Add("OnStethoFinsih", &HandAnimEvents::OnStethoFinsih);
    t.Add("OnCottonMove", &HandAnimEvents::OnCottonMove);
    t.Add("OnInjectionPick", &HandAnimEvents::OnInjectionPick);
    t.Add("OnInjectionMove", &HandAnimEvents::OnInjectionMove);
    t.Add("OnStanded", &HandAnimEvents::OnStanded);
    t.Add("OnTorchPicked", &HandAnimEvents::OnTorchPicked);
    t.Add("EyeChecking", &HandAnimEvents::EyeChecking);
    t.Add("OnEyeChecked", &HandAnimEvents::OnEyeChecked);
    t.Add("OnBabyDownStart", &HandAnimEvents::OnBabyDownStart);
    t.Add("OnLayDown", &HandAnimEvents::OnLayDown);
    // The one entry whose method takes an argument: the event has to supply an int along with the
    // name.
    t.Add("OnAnimationEventInvoked", &HandAnimEvents::OnAnimationEventInvoked);
}

// No controller is tested here, since RunningChapter finds the receiver. The same holds for
// OnBartending, OnPickingUp and OnEFFinish.
void HandAnimEvents::OnThrowObject() {
    RunningChapter::OnThrowObject();
}

void HandAnimEvents::OnBartending() {
    RunningChapter::OnBartending();
}

// Narrower than OnBartending: the start goes through RunningChapter, but the end reaches the house
// controller alone.
void HandAnimEvents::OnBartendingEnd() {
    if (auto* house = ReferenceManager::Instance()) house->OnBartendingEnd();
}

void HandAnimEvents::OnPickingUp() {
    RunningChapter::OnPickingUp();
}

void HandAnimEvents::OnCerilacPickup() {
    if (auto* house = ReferenceManager::Instance()) house->OnCerilacPickup();
}

void HandAnimEvents::OnCerilacFeed() {
    if (auto* house = ReferenceManager::Instance()) house->OnCerilacFeed();
}

// The controller's method is spelled differently from the event (OnPoopedPickedUp), as is the one
// for the end of the clip, so a search for the event name stops here.
void HandAnimEvents::OnPoopPickedUp() {
    if (auto* house = ReferenceManager::Instance()) house->OnPoopedPickedUp();
}

// Starts the bowl's particles directly, without telling the controller. The inner test covers a
// house scene that has no particles assigned.
void HandAnimEvents::OnCerilacPoured() {
    if (auto* house = ReferenceManager::Instance())
        if (house->cerilacBowlParticles) house->cerilacBowlParticles->Play();
}

void HandAnimEvents::OnPoopPickedUpEnd() {
    if (auto* house = ReferenceManager::Instance()) house->OnPoopedPickedUpEnd();
}

// The event name and the controller's OnToasterAnimEnd differ by one letter; only the former is
// bound to the table.
void HandAnimEvents::OnToaserAnimEnd() {
    if (auto* house = ReferenceManager::Instance()) house->OnToasterAnimEnd();
}

// Two separate tests, not an either-or: if both controllers exist, both are told, the house first.
// The night controller has one numbered entry point, where this clip's finish is 1 and its pick,
// in OnPlateSoapPick, is 0.
void HandAnimEvents::OnPlateSoapFinish() {
    if (auto* house = ReferenceManager::Instance()) house->OnPlateFinishEvent();
    if (auto* night = NC_LevelManager::Instance()) night->OnAnimationEvent(1);
}

// The earlier half of the plate pair, sent to the night controller as 0.
void HandAnimEvents::OnPlateSoapPick() {
    if (auto* house = ReferenceManager::Instance()) house->OnPlateSoapPick();
    if (auto* night = NC_LevelManager::Instance()) night->OnAnimationEvent(0);
}

void HandAnimEvents::OnEFFinish() {
    RunningChapter::OnEFFinishEvent();
}

void HandAnimEvents::OnPramPicking() {
    if (auto* house = ReferenceManager::Instance()) house->OnPramPicking();
}

void HandAnimEvents::OnBusAnimEnd() {
    if (auto* house = ReferenceManager::Instance()) house->OnBusAnimEnd();
}

// Reuses the night number 0 that OnPlateSoapPick sends, so the number alone does not tell the two
// chores apart.
void HandAnimEvents::OnToothPasteShowEvent() {
    if (auto* house = ReferenceManager::Instance()) house->OnToothPasteShowEvent();
    if (auto* night = NC_LevelManager::Instance()) night->OnAnimationEvent(0);
}

// Sends 1 to the night controller, just as OnPlateSoapFinish does; changing the number in one of
// the two breaks the shared pattern of 0 first and 1 at completion.
void HandAnimEvents::OnToothPasteCompleteEvent() {
    if (auto* house = ReferenceManager::Instance()) house->OnToothPasteCompleteEvent();
    if (auto* night = NC_LevelManager::Instance()) night->OnAnimationEvent(1);
}

// This event, OnAtmReciptLeft and OnBillFinished concern the shopping controller alone; in other
// chapters they pass without effect.
void HandAnimEvents::OnAtmRecipt() {
    if (auto* shopping = ReferenceManager_Shoping::Instance()) shopping->OnAtmRecipt();
}

void HandAnimEvents::OnAtmReciptLeft() {
    if (auto* shopping = ReferenceManager_Shoping::Instance()) shopping->OnAtmReciptLeft();
}

void HandAnimEvents::OnBillFinished() {
    if (auto* shopping = ReferenceManager_Shoping::Instance()) shopping->OnBillFinished();
}

// From here to OnLayDown the events belong to the hospital. Most are handed to the controller's
// method of the same name, while the cotton, injection and eye-checking ones change its props
// directly.
void HandAnimEvents::OnToyGiven() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnToyGiven();
}

void HandAnimEvents::OnToyPickedup() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnToyPickedup();
}

void HandAnimEvents::OnInjectionStart() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnInjectionStart();
}

void HandAnimEvents::OnInjectionEnd() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnInjectionEnd();
}

void HandAnimEvents::OnCheckupEnd() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnCheckupEnd();
}

void HandAnimEvents::OnGivingDrops() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnGivingDrops();
}

void HandAnimEvents::OnReciptEnd() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnReciptEnd();
}

void HandAnimEvents::OnKidSit() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnKidSit();
}

void HandAnimEvents::OnGivingDropsEnd() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnGivingDropsEnd();
}

void HandAnimEvents::OnSlipPicked() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnSlipPicked();
}

void HandAnimEvents::OnSlipPutted() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnSlipPutted();
}

void HandAnimEvents::OnDrToyPick() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnDrToyPick();
}

void HandAnimEvents::OnDrToyPut() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnDrToyPut();
}

void HandAnimEvents::OnBabyRotateUp() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnBabyRotateUp();
}

void HandAnimEvents::OnBabyRotateDown() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnBabyRotateDown();
}

void HandAnimEvents::OnrotationEnd() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnrotationEnd();
}

void HandAnimEvents::OnStethoStart() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnStethoStart();
}

void HandAnimEvents::OnStethoFinsih() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnStethoFinsih();
}

// Handled wholly by the prop switch: the left-hand cotton goes and the other hand's appears, and
// no controller method is called.
void HandAnimEvents::OnCottonMove() {
    SwapProps(&ReferenceManager_Hospital::cotton_dr_hand_left, &ReferenceManager_Hospital::cotton_dr_hand);
}

// First of two steps for the injection: the one in the room is hidden and the left-hand one shown.
// OnInjectionMove then hides that same left-hand prop, so the clip has to raise this event before
// that one.
void HandAnimEvents::OnInjectionPick() {
    SwapProps(&ReferenceManager_Hospital::injection_room, &ReferenceManager_Hospital::injection_dr_hand_left);
}

// Second step, from the left-hand prop to injection_dr_hand. If it came without OnInjectionPick
// before it, the injection in the room would not be hidden by either step.
void HandAnimEvents::OnInjectionMove() {
    SwapProps(&ReferenceManager_Hospital::injection_dr_hand_left, &ReferenceManager_Hospital::injection_dr_hand);
}

void HandAnimEvents::OnStanded() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnStanded();
}

void HandAnimEvents::OnTorchPicked() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnTorchPicked();
}

// Only shows the light. Nothing in this class hides it again; the end of the check goes to the
// controller through OnEyeChecked.
void HandAnimEvents::EyeChecking() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) SetShown(hospital->flash_light, true);
}

void HandAnimEvents::OnEyeChecked() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnEyeChecked();
}

void HandAnimEvents::OnBabyDownStart() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnBabyDownStart();
}

void HandAnimEvents::OnLayDown() {
    if (auto* hospital = ReferenceManager_Hospital::Instance()) hospital->OnLayDown();
}

// The general way to the night controller: id is passed on unchanged and unchecked. An id of 1
// makes the same call as the night half of OnPlateSoapFinish, so ids chosen in clips share one
// numbering with the fixed 0 and 1 above.
void HandAnimEvents::OnAnimationEventInvoked(int id) {
    if (auto* night = NC_LevelManager::Instance()) night->OnAnimationEvent(id);
}
