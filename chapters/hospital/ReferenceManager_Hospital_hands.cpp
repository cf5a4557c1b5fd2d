// The moves the hospital's usable objects ask of the controller: the mother's hands picking
// up and giving drops, the hand rig that turns the baby, the doctor's hands and walk, the
// player sitting down. Each call is kept in the controller's trail.

#include "chapters/hospital/ReferenceManager_Hospital.h"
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

void ReferenceManager_Hospital::PlayIKBabyPickAnim() { heard.emplace_back("PlayIKBabyPickAnim"); }

void ReferenceManager_Hospital::PlayIKBabyDownAnim() { heard.emplace_back("PlayIKBabyDownAnim"); }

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
    SetAnimatorBool(doctor, "is_walking", true);
}

void ReferenceManager_Hospital::PlayInjectionAnim() {
    heard.emplace_back("PlayInjectionAnim");
    SetAnimatorBool(doctor, "is_injecting_b", true);
    SetAnimatorTrigger(doctor, "is_injecting");
}
