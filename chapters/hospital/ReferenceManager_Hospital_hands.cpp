// The moves the hospital's usable objects ask of the controller: the mother's hands picking
// up and giving drops, the hand rig that turns the baby, the doctor's hands and walk, the
// player sitting down. Each call is kept in the controller's trail.

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/hospital/Docktor_AI_Hospital.h"
#include "chapters/hospital/NurseAI_Hospital.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/HandCameraSettings.h"
#include "player/HandCameraSettingType.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
const char* Flag(bool val) { return val ? "(true)" : "(false)"; }

void HandCamera(bool on, HandCameraSettingType preset) {
    auto* handCamera = HandCameraSettings::Instance();
    if (!handCamera) return;
    if (on)
        handCamera->SetHandCameraTransform(preset);
    else
        handCamera->SetHandCameraDefaultTransform();
}
}  // namespace

void ReferenceManager_Hospital::OnInstructionComplete() {
    heard.emplace_back("OnInstructionComplete");
    ChapterFlow::OnInstructionComplete();
}

void ReferenceManager_Hospital::PlayPickupAnimation(bool val) {
    heard.push_back(std::string("PlayPickupAnimation") + Flag(val));
    SetAnimatorBool(hands, "isBabyPicking", val);
    HandCamera(val, HandCameraSettingType::BabyPickup);
}

void ReferenceManager_Hospital::SetDoctorIK(bool val) {
    heard.push_back(std::string("SetDoctorIK") + Flag(val));
}

void ReferenceManager_Hospital::PlayIKBabyPickAnim() {
    heard.emplace_back("PlayIKBabyPickAnim");
    if (auto* animator = AnimatorOf(ik_object)) animator->SetEnabled(true);
}

// The rig's turn raises OnBabyDownStart, OnrotationEnd and OnLayDown, which go on with the level.
void ReferenceManager_Hospital::PlayIKBabyDownAnim() {
    heard.emplace_back("PlayIKBabyDownAnim");
    if (auto* animator = AnimatorOf(ik_object)) {
        animator->SetEnabled(true);
        animator->SetTrigger("isRotatingD");
    }
}

void ReferenceManager_Hospital::DisableIKAnim() { heard.emplace_back("DisableIKAnim"); }

void ReferenceManager_Hospital::SetFPSPlayerSitAnim(bool val) {
    heard.push_back(std::string("SetFPSPlayerSitAnim") + Flag(val));
}

void ReferenceManager_Hospital::StartDropAnim() {
    heard.emplace_back("StartDropAnim");
    SetAnimatorBool(hands, "isDroping", true);
    HandCamera(true, HandCameraSettingType::Drops);
    if (auto* bar = ProgressUtils::Instance()) bar->StartProgress(0.3f);
}

void ReferenceManager_Hospital::PlayDoctorWalkAnim() {
    heard.emplace_back("PlayDoctorWalkAnim");
    auto* walker = doctor ? doctor->GetComponent<Docktor_AI_Hospital>() : nullptr;
    if (!walker || walker->targets.size() < 2) return SetAnimatorBool(doctor, "is_walking", true);
    if (auto* pose = doctor->GetComponent<DoctorCharactor>()) pose->SetCharactorPosition(0);
    StartWalk(*walker, walker->targets[1]);
    SetAnimatorBool(doctor, "is_walking", true);
}

void ReferenceManager_Hospital::StartNurseWalkAnim() {
    auto* walker = nurse ? nurse->GetComponent<NurseAI_Hospital>() : nullptr;
    if (!walker || !walker->target2) return;
    StartWalk(*walker, walker->target2);
    SetAnimatorBool(nurse, "is_walking", true);
}

// The order every walk starts in: agent on, the shared destination, then the walker's poll.
void ReferenceManager_Hospital::StartWalk(HospitalWalker& walker, const wm::Ref<wm::Transform>& to) {
    if (wm::NavMeshAgent* agent = walker.GetNavAgent()) agent->SetEnabled(true);
    walker.is_walking = true;
    VariableConstants::CURRENT_DESTINATION = to;
    if (wm::NavMeshAgent* agent = walker.GetNavAgent(); agent && to) agent->SetDestination(to->position());
    walker.isNavmeshEnabled = true;
    walker.StartWalking();
}

void ReferenceManager_Hospital::PlayInjectionAnim() {
    heard.emplace_back("PlayInjectionAnim");
    SetAnimatorBool(doctor, "is_injecting_b", true);
    SetAnimatorTrigger(doctor, "is_injecting");
}
