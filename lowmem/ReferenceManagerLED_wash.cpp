// The low-memory house's tap: the pacifier held out under the running water at the sink's
// pose, and back to where the player stood once it is clean; the wash bar the chores fill.

#include <algorithm>
#include <cmath>

#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "player/rig/SmoothMouseLook.h"

namespace led {

namespace {

constexpr glm::vec3 kSinkPosition{-10.46089f, 1.299995f, -30.305f};
constexpr glm::vec3 kSinkView{39.8f, -84.57f, 0};
constexpr float kYawOffsetBack = 7.23f;  // the look's yaw against the camera's
constexpr float kErrorVolume = 0.9f;

float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

wm::ParticleSystem* Water(const wm::Ref<wm::GameObject>& hose) {
    return hose ? hose->GetComponent<wm::ParticleSystem>() : nullptr;
}

}  // namespace

SmoothMouseLook* ReferenceManagerLED::Look() const {
    return fpsCamera ? fpsCamera->GetComponent<SmoothMouseLook>() : nullptr;
}

void ReferenceManagerLED::OnbtnClicked() {
    heard.emplace_back("OnbtnClicked");
    SoundsManagerLED* sounds = SoundsManagerLED::Instance();
    if (isWashed) {
        if (!tapRunning) return ErrorSound();
        SetProgress();
        tapRunning = false;
        if (auto* water = Water(hose1)) water->Stop();
        if (sounds && sounds->waterWashSound1) sounds->waterWashSound1->Stop();
        moveToPreTransform();
        isWashing = false;
        HideProgressBar();
        return;
    }
    // A second press while the water runs would start the pose over.
    if (!isWashable || tapRunning) return ErrorSound();
    tapRunning = true;
    SetShown(hose1, true);
    if (auto* water = Water(hose1)) water->Play();
    if (sounds) sounds->PlayWaterWashSound1();
    changePosAndRot();
    // The bar fills once the water touches the held item.
    ShowProgressBar(kWashSpeed);
}

void ReferenceManagerLED::ShowProgressBar(float speed) {
    SetShown(ProgressPanel, true);
    progress = 0;
    progressSpeed = speed;
    if (progressbar) progressbar->SetValue(0);
    if (progressText) progressText->text = "0%";
}

void ReferenceManagerLED::HideProgressBar() { SetShown(ProgressPanel, false); }

// The house's bar, step and percentage alike.
void ReferenceManagerLED::SetProgress() {
    progress += std::clamp(progressSpeed * wm::Time::deltaTime(), 0.0f, 1.0f);
    if (progressbar) progressbar->SetValue(progress);
    if (progressText) progressText->text = ReferenceManager::PercentText(progress);
}

void ReferenceManagerLED::ErrorSound() {
    if (auto* sounds = SoundsManagerLED::Instance()) sounds->PlaySoundAtPlayerPosition(sounds->errorSound, kErrorVolume, false);
}

void ReferenceManagerLED::changePosAndRot() {
    if (!fpsPlayer) return;
    wm::Transform* player = fpsPlayer->transform();
    prevFpsPosition = player->position();
    prevFpsScale = player->localScale();
    player->SetPosition(kSinkPosition);
    if (auto* look = Look()) look->SetEnabled(false);
    if (fpsCamera) fpsCamera->transform()->SetEulerAngles(kSinkView);
}

void ReferenceManagerLED::moveToPreTransform() {
    SmoothMouseLook* look = Look();
    if (look && fpsCamera) {
        const glm::vec3 view = fpsCamera->transform()->eulerAngles();
        look->SetAngles(Signed(view.y + kYawOffsetBack), -Signed(view.x));
    }
    if (fpsPlayer) {
        fpsPlayer->transform()->SetPosition(prevFpsPosition);
        fpsPlayer->transform()->SetLocalScale(prevFpsScale);
    }
    if (look) {
        look->SetEnabled(true);
        look->SetAngles(look->rotationX, look->rotationY);
    }
}

}  // namespace led
