/*
 * Animates the bar with tweens: FillBar slides the mask to the stack's share, and two warnings
 * punch the bar's scale or rotation. Tweens are found again by string id, so a new fill finishes
 * the previous one, and each warning finishes the other before it starts its own.
 */
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MainPlayerFillBarControl)

namespace {
constexpr const char* kFill = "mainPlayerFillBar";
constexpr const char* kFullWarning = "obstackleWarning";  // the tags cross over, as they always have
constexpr const char* kObstacleWarning = "fillBarWarning";
}  // namespace

void MainPlayerFillBarControl::visit(wm::FieldVisitor& v) {
    v.field("diamondImagePos", diamondImagePos);
    v.field("diamondImage", diamondImage);
    v.field("mask", mask);
    v.field("wholeFillBar", wholeFillBar);
}

float MainPlayerFillBarControl::Fraction(int amount, int capacity) {
    // Stops a division by zero and a negative share. Otherwise 5 of 20 gives 0.25, and 25 of 20 is
    // held at 1.
    if (capacity <= 0 || amount <= 0) return 0;
    return std::clamp(static_cast<float>(amount) / static_cast<float>(capacity), 0.0f, 1.0f);
}

void MainPlayerFillBarControl::FillBar(int amount, int capacity) {
    // Completing the old tween puts the mask on its target before `from` is read, so going from 5
    // to 6 of 20 runs from 0.25 to 0.3 even if the earlier slide was cut short.
    wm::TweenManager::Kill(kFill, true);
    if (!mask) return;
    const wm::Ref<wm::Image> image = mask;
    const float from = image->fillAmount();
    // The step holds its own reference and tests it, since the image may be destroyed within the
    // half second.
    wm::Tweens::Float(from, Fraction(amount, capacity), 0.5f, [image](float f) {
        if (image) image->SetFillAmount(f);
    })->SetEase(wm::Ease::InQuad)->SetId(kFill)->SetTarget(image.get());
}

void MainPlayerFillBarControl::FillBarFullWarning() {
    wm::TweenManager::Kill(kObstacleWarning, true);
    if (!wholeFillBar) return;
    const wm::Ref<wm::Transform> bar = wholeFillBar;
    // The closing tween goes to an absolute scale of 1, so no leftover from a punch stays on the
    // bar.
    wm::Tweens::PunchScale(bar.get(), glm::vec3(0.1f), 1, 3, 1)->SetId(kFullWarning)->OnComplete([bar] {
        if (bar) wm::Tweens::Scale(bar.get(), 1.0f, 0.1f);
    });
}

void MainPlayerFillBarControl::FillBarObstackleTriggerWarning() {
    wm::TweenManager::Kill(kFullWarning, true);
    if (!wholeFillBar) return;
    const wm::Ref<wm::Transform> bar = wholeFillBar;
    // The same pattern for rotation: a swing of 10 degrees about z, then back to zero angles.
    wm::Tweens::PunchRotation(bar.get(), glm::vec3(0, 0, 10), 0.5f, 10, 1)->SetId(kObstacleWarning)->OnComplete([bar] {
        if (bar) wm::Tweens::LocalRotate(bar.get(), glm::vec3(0), 0.1f);
    });
}

}  // namespace RunnerGame
