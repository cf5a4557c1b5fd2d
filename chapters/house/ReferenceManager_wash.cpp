// Washing at the kitchen tap and the view turns of the first level: the wash button that
// starts and ends a wash in the sink's pose (the washed object fills the chapters' progress
// loop once the water reaches it), hand washing at the three basins and where each level goes next,
// turning the view to the baby, the baby's drinking and sleeping poses and the relay to the
// control tutorial.

#include <algorithm>
#include <cmath>
#include <utility>

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "player/HandCameraSettings.h"
#include "player/HandsAnimation.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;

constexpr float kHandWashSpeed = 0.4f;  // of the progress bar, per second
constexpr int kMapTubTap = 50;  // the bath fills from the tub's tap
constexpr float kTurnToBabySeconds = 0.5f;
constexpr float kBabyYaw = -219.6f, kBabyPitch = -37.6f;  // from the tutorial's spot by the pacifier's table
constexpr float kTurnToTargetSeconds = 1;
constexpr float kSinkNearClip = 0.16f;  // the hand camera, close to the tap
constexpr float kPlatesPitch = -32.90574f;
constexpr int kThirdBasinPose = 3;

// The shortest way from angle `from` to `to`, in degrees.
float AngleDelta(float from, float to) { return std::remainder(to - from, 360.0f); }

void ErrorSound() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayErrorSound();
}

void WaterSound(void (SoundsManager::*play)()) {
    if (auto* sounds = SoundsManager::Instance()) (sounds->*play)();
}

// Another object than the player turned, level, to face the target.
wm::Coroutine TurnObjectTo(wm::Ref<wm::GameObject> target, wm::Ref<wm::GameObject> turning, float seconds) {
    for (float t = 0; t < seconds;) {
        co_await wm::NextFrame{};
        if (!target || !turning) co_return;
        t += wm::Time::deltaTime();
        wm::Transform* self = turning->transform();
        const glm::vec3 d = target->transform()->position() - self->position();
        if (d.x == 0 && d.z == 0) continue;  // straight above or below: no way to face
        // each frame a growing share of what is left, level: the height between them is ignored
        const glm::quat facing = glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0));
        self->SetRotation(glm::slerp(self->rotation(), facing, std::min(t / seconds, 1.0f)));
    }
}
}  // namespace

// ---- the wash button ------------------------------------------------------------------------------

bool ReferenceManager::SinkWashPlays() const {
    if (!handsAnim) return false;
    return handsAnim->GetBool("isWashing") ||
           (currentLevel == VC::LEVEL_WASH_PLATES && handsAnim->GetBool("isBabyPicking"));
}

void ReferenceManager::OnbtnClicked() {
    if (weaponCamera)
        if (auto* camera = weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = kSinkNearClip;
    if (isWashed) {
        if (!SinkWashPlays()) return ErrorSound();
        return EndSinkWash();
    }
    // A second press while the water runs would start the fill and the pose over.
    if (!isWashable || tapRunning_) return ErrorSound();
    StartSinkWash();
}

void ReferenceManager::StartSinkWash() {
    HideCFCanvas();
    tapRunning_ = true;
    if (tapWater) tapWater->Play();
    WaterSound(&SoundsManager::PlayWaterWashSound1);
    if (currentLevel == VC::LEVEL_WASH_PLATES) {
        if (auto* look = Look()) look->SetAngles(look->rotationX, kPlatesPitch);
        PlayPickupAnimation(true);
    } else {
        PlayWashAnimation(true);
    }
    changePosAndRot();
    ShowProgressBar(washSpeed);
}

void ReferenceManager::EndSinkWash() {
    SetProgress();
    ShowCFCanvas();
    tapRunning_ = false;
    if (tapWater) tapWater->Stop();
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->waterWashSound1) sounds->waterWashSound1->Stop();
    PlayWashAnimation(false);
    PlayPickupAnimation(false);
    moveToPreTransform(prevFpsPosition.get());
    isWashing = false;
    HideProgressBar();
}

// ---- hand washing ---------------------------------------------------------------------------------

void ReferenceManager::StartWashHandAnim() {
    StartHandWash([this] { changeHandPosAndRot(); }, hose2.get(), &SoundsManager::PlayWaterWashSound2);
}

void ReferenceManager::StartWashHandAnim2() {
    StartHandWash([this] { changePosAndRot(); }, tapWater.get(), &SoundsManager::PlayWaterWashSound1);
}

void ReferenceManager::StartWashHandAnim3() {
    StartHandWash([this] { ChangeToAnimPose(kThirdBasinPose); }, hose3.get(), &SoundsManager::PlayWaterWashSound3);
}

void ReferenceManager::StartHandWash(const std::function<void()>& pose, wm::ParticleSystem* water,
                                     void (SoundsManager::*sound)()) {
    if (!handsAnim || isHandWashed || isWashingHand || HasBabyItem) {
        PickupSounds::ErrorAt(transform()->position());
        return;
    }
    HideCFCanvas();
    pose();
    if (HandsWashObject) HandsWashObject->SetActive(true);
    PlayWashAnimation(true);
    ShowProgressBar(kHandWashSpeed);
    isWashingHand = true;
    if (water) water->Play();
    WaterSound(sound);
}

void ReferenceManager::showHandwashProgress() {
    if (!isWashingHand || isPaused) return;
    if (progress < 1) {
        SetHandsTexture(progress);
        SetProgress();
        return;
    }
    isWashingHand = false;
    isHandWashed = true;
    SetHandsTexture(1);
    ShowCFCanvas();
    if (HandsWashObject) HandsWashObject->SetActive(false);
    HideProgressBar();
    OnHandsWashed();
    if (handsAnim) {
        PlayWashAnimation(false);
        moveToPreTransform(prevFpsPosition.get());
    }
    if (auto* sounds = SoundsManager::Instance())
        for (auto* source : {&sounds->waterWashSound1, &sounds->waterWashSound2, &sounds->waterWashSound3})
            if (*source) (*source)->Stop();
    for (auto* water : {tapWater.get(), hose2.get(), hose3.get()})
        if (water) water->Stop();
}

void ReferenceManager::OnHandsWashed() {
    switch (currentLevel) {
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
        case VC::LEVEL_DIAPER_AND_POWDER:
            SetMapPoint(32);
            activatePath(8);
            VC::SetMessage(3);
            break;
        case VC::LEVEL_MOTHER_POOP_SIMPLE: ShowCompleteDialog(); break;
        case VC::LEVEL_DIAPER_AND_WASH_BABY:
            VC::SetMessage(3);
            EnableGlow(24, true);
            SetMapPoint(kMapTubTap);
            activatePath(15);
            break;
        case VC::LEVEL_CHICKEN_OVEN:
            SetMapPoint(9);
            activatePath(28);
            VC::SetMessage(1);
            break;
        default: break;
    }
}

// ---- view turns -----------------------------------------------------------------------------------

void ReferenceManager::LerpPlayerTowardsBaby() {
    if (Look()) StartCoroutine(TurnTo(kBabyYaw, kBabyPitch, kTurnToBabySeconds));
}

void ReferenceManager::Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj) {
    if (!obj || !rotObj) return;
    if (rotObj == fpsPlayer.get() || rotObj->name() == "FPS Player")
        TurnTowards(obj->transform()->position(), kTurnToTargetSeconds);
    else
        StartCoroutine(TurnObjectTo(obj, rotObj, kTurnToTargetSeconds));
}


void ReferenceManager::TurnTowards(glm::vec3 point, float seconds) {
    wm::GameObject* view = MainViewCamera();
    if (!Look() || !view) return;
    const glm::vec3 d = point - view->transform()->position();
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    StartCoroutine(TurnTo(yaw, pitch, seconds));
}

wm::Coroutine ReferenceManager::TurnTo(float yaw, float pitch, float seconds) {
    SmoothMouseLook* look = Look();
    if (!look) co_return;
    wm::Ref<SmoothMouseLook> control(look);
    const float fromYaw = look->rotationX, fromPitch = look->rotationY;
    for (float t = 0; t < seconds;) {
        co_await wm::NextFrame{};
        if (!control) co_return;
        t += wm::Time::deltaTime();
        const float k = std::min(t / seconds, 1.0f);
        control->SetAngles(fromYaw + AngleDelta(fromYaw, yaw) * k, fromPitch + (pitch - fromPitch) * k);
    }
}

// ---- the baby and the tutorial --------------------------------------------------------------------

void ReferenceManager::SetBabyDrinkingMilkAnim(bool val) {
    wm::Animator* animator = baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
    if (!animator) return;
    SetBabyCryAnim(false);  // the pacifier or the feeder quiets the baby before it drinks
    animator->SetBool("isDrinkingMilk", val);
    auto* sounds = SoundsManager::Instance();
    if (!sounds || !sounds->babyMilkingSound) return;
    if (val)
        sounds->babyMilkingSound->Play();
    else
        sounds->babyMilkingSound->Stop();
}

// The cradle baby falls asleep under its blanket: the drinking pose gives way to the sleep.
void ReferenceManager::SetBabySleepAnim(bool val) {
    wm::Animator* animator = baby ? baby->GetComponentInChildren<wm::Animator>() : nullptr;
    if (!animator) return;
    SetBabyCryAnim(false);
    animator->SetBool("isDrinkingMilk", false);
    animator->SetBool("isSleeping", val);
}

void ReferenceManager::PlayPlateSoapAnimation(bool val) {
    wm::GameObject* view = MainViewCamera();
    if (!view) return;
    if (auto* hands = view->GetComponentInChildren<HandsAnimation>(); hands && hands->handAnim)
        hands->handAnim->SetBool("isPlateSoap", val);
    if (auto* handCamera = view->GetComponentInChildren<HandCameraSettings>()) {
        if (val)
            handCamera->SetHandCameraTransform(HandCameraSettingType::PlateSoap);
        else
            handCamera->SetHandCameraDefaultTransform();
    }
}

void ReferenceManager::PlayTutorial() {
    wm::Log::Info("KVR--PlayTutorial");
    if (auto* tutorial = TutorialManager::Instance()) tutorial->PlayTutorial();
}
