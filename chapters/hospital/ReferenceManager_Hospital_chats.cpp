// The hospital's scripted chats with the kid, the doctor, the receptionist and the nurse, and
// the animation events of the hands and the characters that move the levels on.

#include "chapters/common/HubChapter.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/DialogTypes.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "player/Dialog_System_Manager.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// One prop goes, its twin comes: what most hand-overs are.
void Swap(const Obj& hide, const Obj& show) {
    SetShown(hide, false);
    SetShown(show, true);
}

// A null object or one without a ParticleSystem is passed over, so the event handlers can start or
// stop an effect without a check of their own.
void Particles(const Obj& object, bool play) {
    auto* particles = object ? object->GetComponent<wm::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (play)
        particles->Play();
    else
        particles->Stop();
}

// Gives the heard log a word for a null object, since StartChatD records its arguments before
// anything has tested them.
std::string NameOf(const wm::GameObject* o) { return o ? o->name() : "none"; }

}  // namespace

// The strings are the names by which the methods are reached, and Invoke uses the same spelling
// for RotateTowardsBaby, StartInjeciton and StartNurseWalkAnim. They must match the caller letter
// for letter, odd ones such as OnStethoFinsih included, so a renamed method has to keep its string
// or have both sides changed together.
void ReferenceManager_Hospital::BindChatMethods(wm::MethodTable& t) {
    t.Add("Next_Instruction_Pressed", &ReferenceManager_Hospital::Next_Instruction_Pressed);
    t.Add("OnChatDialogComplete", &ReferenceManager_Hospital::OnChatDialogComplete);
    t.Add("OnHandEvent", &ReferenceManager_Hospital::OnHandEvent);
    t.Add("OnPickingUp", &ReferenceManager_Hospital::OnPickingUp);
    t.Add("OnToyGiven", &ReferenceManager_Hospital::OnToyGiven);
    t.Add("OnToyPickedup", &ReferenceManager_Hospital::OnToyPickedup);
    t.Add("OnInjectionStart", &ReferenceManager_Hospital::OnInjectionStart);
    t.Add("OnInjectionEnd", &ReferenceManager_Hospital::OnInjectionEnd);
    t.Add("OnCheckupEnd", &ReferenceManager_Hospital::OnCheckupEnd);
    t.Add("OnGivingDrops", &ReferenceManager_Hospital::OnGivingDrops);
    t.Add("OnReciptEnd", &ReferenceManager_Hospital::OnReciptEnd);
    t.Add("OnKidSit", &ReferenceManager_Hospital::OnKidSit);
    t.Add("OnGivingDropsEnd", &ReferenceManager_Hospital::OnGivingDropsEnd);
    t.Add("OnSlipPicked", &ReferenceManager_Hospital::OnSlipPicked);
    t.Add("OnSlipPutted", &ReferenceManager_Hospital::OnSlipPutted);
    t.Add("OnDrToyPick", &ReferenceManager_Hospital::OnDrToyPick);
    t.Add("OnDrToyPut", &ReferenceManager_Hospital::OnDrToyPut);
    t.Add("OnBabyRotateUp", &ReferenceManager_Hospital::OnBabyRotateUp);
    t.Add("OnBabyRotateDown", &ReferenceManager_Hospital::OnBabyRotateDown);
    t.Add("OnrotationEnd", &ReferenceManager_Hospital::OnrotationEnd);
    t.Add("OnStethoStart", &ReferenceManager_Hospital::OnStethoStart);
    t.Add("OnStethoFinsih", &ReferenceManager_Hospital::OnStethoFinsih);
    t.Add("OnStanded", &ReferenceManager_Hospital::OnStanded);
    t.Add("OnTorchPicked", &ReferenceManager_Hospital::OnTorchPicked);
    t.Add("OnEyeChecked", &ReferenceManager_Hospital::OnEyeChecked);
    t.Add("OnBabyDownStart", &ReferenceManager_Hospital::OnBabyDownStart);
    t.Add("OnLayDown", &ReferenceManager_Hospital::OnLayDown);
    t.Add("StartInjeciton", &ReferenceManager_Hospital::StartInjeciton);
    t.Add("StartNurseWalkAnim", &ReferenceManager_Hospital::StartNurseWalkAnim);
    t.Add("RotateTowardsBaby", &ReferenceManager_Hospital::RotateTowardsBaby);
    t.Add("SetBabyCry", &ReferenceManager_Hospital::SetBabyCry);
    t.Add("PlayKidHi", &ReferenceManager_Hospital::PlayKidHi);
}

// ---- scripted chats ------------------------------------------------------------------------------------

void ReferenceManager_Hospital::StartCD() {
    // OnPositiveButton invokes this one second after play starts, on levels that don't begin by
    // walking the kid. Three levels open with a chat here; on the others the default makes the
    // call harmless. At the kid's checkup the player faces the kid, at the baby's levels the
    // doctor.
    switch (currentLevel) {
        case VC::LEVEL_HOSPITAL_BABY_CHECKUP: return StartChat(baby_checkup_chat_d_trigger.get(), doctor.get(), fpsPlayer.get());
        case VC::LEVEL_HOSPITAL_BABY_INJECTION:
            return StartChat(baby_injection_chat_d_trigger.get(), doctor.get(), fpsPlayer.get());
        case VC::LEVEL_HOSPITAL_KID_CHECKUP: return StartChat(kid_checkup_trigger.get(), active_kid.get(), fpsPlayer.get());
        default: return;
    }
}

// The recorded form of StartChat. StartCD and OnEyeChecked call StartChat directly and so leave no
// entry in heard.
void ReferenceManager_Hospital::StartChatD(wm::GameObject* trigger, wm::GameObject* lookTarget, wm::GameObject* turning) {
    heard.push_back("StartChatD(" + NameOf(trigger) + "," + NameOf(lookTarget) + "," + NameOf(turning) + ")");
    StartChat(trigger, lookTarget, turning);
}

// Controls are covered before the turn, so the kid's own input can't work against it. If either
// the target or the one turning is null, the turn is left out and the chat still opens.
void ReferenceManager_Hospital::StartChat(wm::GameObject* trigger, wm::GameObject* lookTarget, wm::GameObject* turning) {
    CoverControls();
    if (lookTarget && turning) TurnTo(lookTarget, turning);
    OpenChat(trigger);
    // The task text stays hidden while the talk lasts; OnChatDialogComplete shows it again as its
    // last step.
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, false);
}

// Opens the chat alone: unlike StartChatD it neither covers the controls, nor turns anyone, nor
// hides the task text.
void ReferenceManager_Hospital::ShowChatD(wm::GameObject* trigger) {
    heard.push_back("ShowChatD(" + NameOf(trigger) + ")");
    OpenChat(trigger);
}

// The first line is fetched here, so a chat begins speaking without a press of the next button.
void ReferenceManager_Hospital::OpenChat(wm::GameObject* trigger) {
    hub_chapter::OpenChat(*this, trigger);
    NextChatLine();
}

// The press is recorded here and not in NextChatLine, which OpenChat and its own recursion also
// call; heard therefore counts presses, not lines.
void ReferenceManager_Hospital::Next_Instruction_Pressed() {
    heard.emplace_back("Next_Instruction_Pressed");
    NextChatLine();
}

// Pulls lines until one may stay on screen. With A marked SkipCurrent, B marked SkipNext and C
// plain, the loop drops A, B sets the text and hides the button, and the recursion then puts up C
// with its button.
void ReferenceManager_Hospital::NextChatLine() {
    Dialog_System_Class* chat = hub_chapter::ChatOf(Dialog_System_Manager_);
    if (!chat) return;
    // The loop below tests for the end marker as well as SkipCurrent, so a chat whose remaining
    // lines are all skipped still stops at its end instead of reading past it.
    This_Dialog_Data line = chat->Next_Line_In_Dialog();
    while (line.SkipCurrent && line.Talking != Dialog_System_Class::kEndDialog) line = chat->Next_Line_In_Dialog();
    // The end hides the panel and nothing more. What a finished chat leads to is in
    // OnChatDialogComplete, which this method doesn't call itself.
    if (line.Talking == Dialog_System_Class::kEndDialog) return SetShown(dialog_chatings, false);
    // The line shows whole; its next button comes at once.
    if (Dialog_Text) Dialog_Text->text = line.Talking;
    // The recursion ends at the first line without SkipNext or at the end marker, so a chat must
    // not consist of an endless run of such lines.
    SetShown(Next_Dialog_Button, !line.SkipNext);
    if (line.SkipNext) NextChatLine();
}

// Undoes what StartChat set up, then does what the level needs next. The cases leave by break and
// not by return, because the task text must come back after the switch whichever case ran.
void ReferenceManager_Hospital::OnChatDialogComplete() {
    if (auto* look = Look()) look->SetEnabled(true);
    is_stop_rotation = true;
    SetShown(dialog_chatings, false);
    ShowCFCanvas();
    switch (currentLevel) {
        case VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL:
            chating_done = true;
            // The object is shown and its collider enabled separately, since a disabled collider
            // on an active object would still not register a touch.
            SetShown(mom_kidsroom_collider2, true);
            if (mom_kidsroom_collider2)
                if (auto* collider = mom_kidsroom_collider2->GetComponent<wm::Collider>()) collider->SetEnabled(true);
            // The qualified name runs the base class's version directly, past any override; the
            // same form is used for the other completed steps here.
            ChapterFlow::OnInstructionComplete();
            break;
        case VC::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL:
            SetAnimatorBool(active_kid, "is_sitting", true);
            ChapterFlow::OnInstructionComplete();
            break;
        case VC::LEVEL_HOSPITAL_BABY_WEIGHT:
            // After the weight chat the mother stands and turns to the baby; after the first the doctor fetches a toy.
            if (toy_baby_in_carry_cot && toy_baby_in_carry_cot->activeSelf()) {
                // Standing up starts now and the move to the cot follows 1.5 seconds later. No
                // step is completed on this branch.
                Invoke("RotateTowardsBaby", 1.5f);
                SetFPSPlayerSitAnim(false);
                break;
            }
            // The step stays open while the doctor fetches the toy; OnDrToyPut completes it when
            // the toy is set down.
            DialogUtils::SetMessage(2);
            SetAnimatorTrigger(doctor, "is_sit_picking_toy");
            break;
        case VC::LEVEL_HOSPITAL_BABY_CHECKUP:
            // Two chats end on this level. OnEyeChecked raises the flag before the second, so the
            // end of the first leaves the step open.
            if (is_showing_other_chat_d) ChapterFlow::OnInstructionComplete();
            break;
        case VC::LEVEL_HOSPITAL_BABY_MEDICINE:
            // A bool keeps its value until it is cleared, so writing has to be ended explicitly
            // before the fetch is triggered. OnDrToyPick and OnDrToyPut then handle the drops on
            // this level.
            SetAnimatorBool(doctor, "is_sit_writing", false);
            SetAnimatorTrigger(doctor, "is_sit_picking_toy");
            break;
        case VC::LEVEL_HOSPITAL_KID_CHECKUP:
            // Reading and clearing chating_done in one go lets the receptionist's branch run once
            // per setting. When it was true she hands over the slip and OnSlipPutted completes the
            // step; when false the kid walks and the step completes after a second.
            if (std::exchange(chating_done, false)) {
                DialogUtils::SetMessage(2);
                SetAnimatorTrigger(receptionist, "is_giving_slip");
            } else {
                // Invoked by name with a delay, so OnLevelSetUpStart can cancel it if a new level
                // is set up within that second.
                Invoke("OnInstructionComplete", 1);
                WalkKid(false);
            }
            break;
        case VC::LEVEL_HOSPITAL_KID_DROPS: ChapterFlow::OnInstructionComplete(); break;
        default: break;
    }
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, true);
}

// ---- animation events ----------------------------------------------------------------------------------------

void ReferenceManager_Hospital::OnPickingUp() {
    heard.emplace_back("OnPickingUp");
    // On other levels the event is recorded but moves no prop.
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_CHECKUP) Swap(flash_room, flash_dr_hand);
}

// The last link of the toy's way: OnToyPickedup took it from the room to the hand, and here it
// reaches the baby, who stops crying. The step completes after the props have changed places.
void ReferenceManager_Hospital::OnToyGiven() {
    heard.emplace_back("OnToyGiven");
    Swap(toy_hand, toy_baby_hand);
    SetAnimatorBool(baby, "isCrying", false);
    ChapterFlow::OnInstructionComplete();
}

// Takes up the prop that OnDrToyPut showed in the room when the doctor set the toy down.
void ReferenceManager_Hospital::OnToyPickedup() {
    heard.emplace_back("OnToyPickedup");
    Swap(toy_doctor_room, toy_hand);
}

// The drops keep running until OnProgressResponse stops them on completion at
// LEVEL_HOSPITAL_DROPS_BABY.
void ReferenceManager_Hospital::OnHandEvent() {
    heard.emplace_back("OnHandEvent");
    Particles(drop_particles, true);
}

void ReferenceManager_Hospital::OnInjectionStart() {
    heard.emplace_back("OnInjectionStart");
    // The same event serves two motions. Before the injection has_injected is false and the
    // syringe's animation starts; once OnInjectionEnd has set it, the event on this level means
    // the cotton is being picked up.
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_INJECTION && has_injected) return Swap(cotton_room, cotton_dr_hand);
    SetAnimatorBool(injection_dr_hand, "is_injecting", true);
}

void ReferenceManager_Hospital::OnInjectionEnd() {
    heard.emplace_back("OnInjectionEnd");
    // Changes the meaning of the next OnInjectionStart, so it must not be set before the injection
    // is really over.
    has_injected = true;
    SetAnimatorBool(baby_on_bed2, "isCrying", true);
    SetShown(injection_dr_hand, false);
}

void ReferenceManager_Hospital::OnCheckupEnd() {
    heard.emplace_back("OnCheckupEnd");
    // The injection is over: the doctor's graph must not play it again into the next level.
    SetAnimatorBool(doctor, "is_injecting_b", false);
    SetShown(cotton_dr_hand, false);
    // Takes back the view StartInjeciton switched to; the start of play and OnLevelComplete switch
    // it off as well.
    SwitchCamera(doctor_room_camera.get(), false);
    ChapterFlow::OnInstructionComplete();
    // Forced, because EnableGlow ignores unforced calls once current_level_id is above 2.
    EnableGlow(0, true);
    ShowCFCanvas();
    RotateBaby(true);
}

// Pose and particles start together here and are both ended by OnGivingDropsEnd, which also
// completes the step.
void ReferenceManager_Hospital::OnGivingDrops() {
    heard.emplace_back("OnGivingDrops");
    SetAnimatorBool(active_kid, "is_kid_droping", true);
    Particles(kid_drop_particles, true);
}

void ReferenceManager_Hospital::OnGivingDropsEnd() {
    heard.emplace_back("OnGivingDropsEnd");
    SetAnimatorBool(active_kid, "is_kid_droping", false);
    Particles(kid_drop_particles, false);
    ChapterFlow::OnInstructionComplete();
}

void ReferenceManager_Hospital::OnReciptEnd() {
    heard.emplace_back("OnReciptEnd");
    Swap(recipt_nurse_hand, recipt_nurse_room);
    SetShown(kid_drop_nurs_hand, true);
    SwitchCamera(doctor_room_camera.get(), true);
    // The camera changes first and the nurse sets off a second later, so her walk begins in the
    // new view.
    Invoke("StartNurseWalkAnim", 1);
}

void ReferenceManager_Hospital::OnKidSit() {
    heard.emplace_back("OnKidSit");
    SetAnimatorBool(active_kid, "is_sit_idle", true);
}

// Nothing is hidden, as the slip has no earlier prop; OnSlipPutted later swaps this one for the
// slip on the desk side and completes the step.
void ReferenceManager_Hospital::OnSlipPicked() {
    heard.emplace_back("OnSlipPicked");
    SetShown(recipt_receptionist_hand, true);
}

void ReferenceManager_Hospital::OnSlipPutted() {
    heard.emplace_back("OnSlipPutted");
    Swap(recipt_receptionist_hand, recipt_hospital);
    ChapterFlow::OnInstructionComplete();
}

void ReferenceManager_Hospital::OnDrToyPick() {
    heard.emplace_back("OnDrToyPick");
    // The toy simply appears in the hand, while the drops take the place of the pencil the doctor
    // was writing with.
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_WEIGHT) return SetShown(toy_dr_hand, true);
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_MEDICINE) Swap(pencil_dr_hand, drops_dr_hand);
}

void ReferenceManager_Hospital::OnDrToyPut() {
    heard.emplace_back("OnDrToyPut");
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_WEIGHT) Swap(toy_dr_hand, toy_doctor_room);
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_MEDICINE) Swap(drops_dr_hand, drops_dr_room);
    // The doctor's fetch is not a checklist line of its own.
    DialogUtils::checkTaskItem = false;
    ChapterFlow::OnInstructionComplete();
}

// The turn is played by the Animator on the parent of baby_on_bed2, apart from the baby's own,
// which carries the crying. Without a parent or an Animator there, nothing happens.
void ReferenceManager_Hospital::RotateBaby(bool up) {
    if (baby_on_bed2 && baby_on_bed2->transform()->parent())
        if (auto* animator = baby_on_bed2->transform()->parent()->gameObject()->GetComponent<wm::Animator>())
            animator->SetBool("is_up_word", up);
}

// Asks for is_up_word true, and OnBabyRotateUp asks for false: each event sets the direction
// opposite to its own name.
void ReferenceManager_Hospital::OnBabyRotateDown() {
    heard.emplace_back("OnBabyRotateDown");
    RotateBaby(true);
}

void ReferenceManager_Hospital::OnBabyRotateUp() {
    heard.emplace_back("OnBabyRotateUp");
    RotateBaby(false);
}

// Recorded only; no prop or step depends on the end of the turn.
void ReferenceManager_Hospital::OnrotationEnd() {
    heard.emplace_back("OnrotationEnd");
}

void ReferenceManager_Hospital::OnStethoFinsih() {
    heard.emplace_back("OnStethoFinsih");
    Swap(stethoscop_dr_hand, stethoscop_dr_neck);
}

// The exact reverse of OnStethoFinsih, so the stethoscope is shown at the neck or in the hand, not
// both.
void ReferenceManager_Hospital::OnStethoStart() {
    heard.emplace_back("OnStethoStart");
    Swap(stethoscop_dr_neck, stethoscop_dr_hand);
}

void ReferenceManager_Hospital::OnStanded() {
    heard.emplace_back("OnStanded");
    SetAnimatorBool(doctor, "is_sit_idle", false);
}

void ReferenceManager_Hospital::OnTorchPicked() {
    heard.emplace_back("OnTorchPicked");
    Swap(flash_room, flash_dr_hand);
    // The torch arrives in the hand unlit, whatever state its light was left in.
    SetShown(flash_light, false);
    // As in RotateBaby the parent's Animator does the turning, but here it is the parent of
    // baby_on_bed and the parameter is rotate.
    if (baby_on_bed && baby_on_bed->transform()->parent())
        if (auto* animator = baby_on_bed->transform()->parent()->gameObject()->GetComponent<wm::Animator>())
            animator->SetBool("rotate", true);
}

void ReferenceManager_Hospital::OnEyeChecked() {
    heard.emplace_back("OnEyeChecked");
    SetShown(flash_light, false);
    SwitchCamera(doctor_room_camera.get(), false);
    // Must be set before the chat opens, since OnChatDialogComplete reads it to know that this
    // second talk completes the step.
    is_showing_other_chat_d = true;
    StartChat(baby_checkup_chat_d_trigger_2.get(), doctor.get(), fpsPlayer.get());
}

void ReferenceManager_Hospital::OnBabyDownStart() {
    heard.emplace_back("OnBabyDownStart");
    SetAnimatorBool(baby_on_bed, "isAngry", true);
}

void ReferenceManager_Hospital::OnLayDown() {
    heard.emplace_back("OnLayDown");
    SetShown(baby_on_bed2, true);
    // Other levels use the lying pose too, so the injection follows on its own level alone, a
    // second after the baby is down.
    if (currentLevel == VC::LEVEL_HOSPITAL_BABY_INJECTION) Invoke("StartInjeciton", 1);
}

void ReferenceManager_Hospital::StartInjeciton() {
    ChapterFlow::OnInstructionComplete();
    Swap(baby_on_bed, baby_on_bed2);
    SwitchCamera(doctor_room_camera.get(), true);
    // Comes last, so that the baby's twin and the camera are in place when the motion begins.
    PlayInjectionAnim();
}

void ReferenceManager_Hospital::RotateTowardsBaby() {
    // The move comes before the turn, because the direction to the cot depends on where the player
    // stands.
    PlacePlayer(168.112f, 1.34f, 161.0573f, 88, 0);
    TurnTo(carry_cot_hospital.get(), fpsPlayer.get());
}

void ReferenceManager_Hospital::SetBabyCry() { SetAnimatorBool(baby, "isCrying", true); }

// A trigger is used up by its transition, so nothing has to reset it, unlike the bool SetBabyCry
// sets.
void ReferenceManager_Hospital::PlayKidHi() { SetAnimatorTrigger(active_kid, "is_hi"); }
