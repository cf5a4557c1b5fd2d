// Washing at the kitchen tap and the view turns of the first level: the wash button that
// starts and ends a wash, the progress loop the washed object fills once the water reaches
// it, hand washing at the basins, turning the view to the baby, the baby's drinking and
// sleeping poses and the relay to the control tutorial.

#include <algorithm>
#include <cmath>
#include <utility>

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/SoundsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "player/HandCameraSettings.h"
#include "player/HandsAnimation.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
constexpr float kHandWashSpeed = 0.4f;  // of the progress bar, per second
constexpr float kTurnToBabySeconds = 0.5f;
constexpr float kTurnToTargetSeconds = 1;


// The shortest way from angle `from` to `to`, in degrees.
float AngleDelta(float from, float to) { return std::remainder(to - from, 360.0f); }
}  // namespace

// ---- the wash button ------------------------------------------------------------------------------

void ReferenceManager::OnbtnClicked() {
    if (isWashed) {
        if (!tapRunning_) return;  // nothing to end
        tapRunning_ = false;
        if (tapWater) tapWater->Stop();
        isWashing = false;
        if (progressFill) progressFill->gameObject()->SetActive(false);
        return;
    }
    if (!isWashable || tapRunning_) return;
    HideCFCanvas();
    tapRunning_ = true;
    if (tapWater) tapWater->Play();
    washFillSpeed_ = washSpeed;
    if (progressFill) {
        progressFill->gameObject()->SetActive(true);
        progressFill->SetFillAmount(progress);
    }
}

void ReferenceManager::ShowWasingProgress(std::function<void(float)> onProgressUpdate,
                                          std::function<void(float)> onProgressComplete) {
    onWashUpdate_ = std::move(onProgressUpdate);
    onWashComplete_ = std::move(onProgressComplete);
    washLoop_ = true;
}

void ReferenceManager::ProgressUpdate() {
    if (!washLoop_ || isPaused) return;
    progress += std::clamp(washFillSpeed_ * wm::Time::deltaTime(), 0.0f, 1.0f);
    if (progressFill) progressFill->SetFillAmount(std::min(progress, 1.0f));
    if (onWashUpdate_) onWashUpdate_(progress);
    if (progress < 1) return;
    washLoop_ = false;
    onWashUpdate_ = nullptr;
    // The callback may start the next wash: it runs on what was installed for this one.
    if (auto done = std::exchange(onWashComplete_, nullptr)) done(progress);
}

// ---- hand washing ---------------------------------------------------------------------------------

void ReferenceManager::StartWashHandAnim() { StartWashHandAnim2(); }

void ReferenceManager::StartWashHandAnim3() { StartWashHandAnim2(); }

// The basins differ only in the pose they put the player in, which comes with the poses.
void ReferenceManager::StartWashHandAnim2() {
    if (isHandWashed || washingHands_ || HasBabyItem) return;
    HideCFCanvas();
    washingHands_ = true;
    washFillSpeed_ = kHandWashSpeed;
    progress = 0;
    wm::Ref<ReferenceManager> self(this);
    ShowWasingProgress(nullptr, [self](float) {
        if (!self) return;
        self->washingHands_ = false;
        self->isHandWashed = true;
    });
}

// ---- view turns -----------------------------------------------------------------------------------

void ReferenceManager::LerpPlayerTowardsBaby() {
    if (baby) StartCoroutine(TurnTowards(baby->transform()->position(), kTurnToBabySeconds));
}

void ReferenceManager::Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj) {
    if (!obj || !rotObj) return;
    if (rotObj == fpsPlayer.get() || rotObj->name() == "FPS Player")
        StartCoroutine(TurnTowards(obj->transform()->position(), kTurnToTargetSeconds));
}

wm::Coroutine ReferenceManager::TurnTowards(glm::vec3 point, float seconds) {
    SmoothMouseLook* look = Look();
    wm::GameObject* view = MainViewCamera();
    if (!look || !view) co_return;
    const glm::vec3 d = point - view->transform()->position();
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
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
    if (baby)
        if (auto* animator = baby->GetComponentInChildren<wm::Animator>()) animator->SetBool("isDrinkingMilk", val);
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
