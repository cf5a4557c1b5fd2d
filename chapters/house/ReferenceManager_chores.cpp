// Timed chores: the one shared progress bar and its fill rules, the per-frame dispatch of
// every chore in its fixed order, the count-down bar of the mother's toilet, the cover over
// the touch controls.

#include <algorithm>
#include <cmath>

#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;

// The chores' starts set the fill rate of the speed-driven bars; the toilet bar counts down by its own.
constexpr float kToilet = 0.2f;
constexpr float kCoverSeconds = 10;

float Step(float rate) { return std::clamp(rate * wm::Time::deltaTime(), 0.0f, 1.0f); }
}  // namespace

void ReferenceManager::BindChoresMethods(wm::MethodTable& t) {
    t.Add("ShowCFCanvas", &ReferenceManager::ShowCFCanvas);
}

// ---- the bar --------------------------------------------------------------------------------------

std::string ReferenceManager::PercentText(float fill) {
    const int percent = static_cast<int>(std::nearbyint(fill * 100));  // the default rounding: halves to even
    return std::to_string(std::min(percent, 100)) + "%";
}

void ReferenceManager::ShowProgressBar(float speed) {
    SetShown(ProgressPanel, true);
    progress = 0;
    progressSpeed = speed;
    if (progressbar) progressbar->SetValue(0);
    if (progressText) progressText->text = "0%";
}

void ReferenceManager::HideProgressBar() { SetShown(ProgressPanel, false); }

void ReferenceManager::SetProgress() {
    progress += Step(progressSpeed);
    if (progressbar) progressbar->SetValue(progress);
    if (progressText) progressText->text = PercentText(progress);
}

void ReferenceManager::StartProgress(float interval) {
    progress_interval = interval;
    progress = 0;
    ShowProgressBar(0.4f);
    HideCFCanvas();
    is_progress_completed = false;
    is_starting_progress = true;
}

void ReferenceManager::ShowMainProgress() {
    if (!is_starting_progress || is_progress_completed || isPaused) return;
    if (progress < 1) {
        progress += Step(progress_interval);
        if (progressbar) progressbar->SetValue(progress);
        if (progressText) progressText->text = PercentText(progress);
        return;
    }
    is_progress_completed = true;
    is_starting_progress = false;
    HideProgressBar();
    ShowCFCanvas();
    OnProgressComplete();
}

void ReferenceManager::OnProgressComplete() {
    if (BabyItem && BabyItem->name() == "drops") return FinishDrops();
    if (currentLevel != VC::LEVEL_KID_TOOTH_BRUSH) return;
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->brush_audioSource) sounds->brush_audioSource->Stop();
    OnInstructionComplete();
}

// ---- the control cover ----------------------------------------------------------------------------

void ReferenceManager::HideCFCanvas() {
    SetShown(CFCanvas, true);
    // In the music level an earlier uncover still stands, and the first one wins.
    if (currentLevel != VC::LEVEL_PLAY_MUSIC_DEVICE) CancelInvoke("ShowCFCanvas");
    Invoke("ShowCFCanvas", kCoverSeconds);
}

void ReferenceManager::ShowCFCanvas() { SetShown(CFCanvas, false); }

// ---- the per-frame dispatch -----------------------------------------------------------------------

void ReferenceManager::Update() {
    ShowMainProgress();
    ThrowObject();
    ProgressUpdate();
    ShowMilkingProgress();
    ShowToasterProgress();
    ShowKidEatingProgress();
    ShowCofeeProgress();
    ShowMakingCofeeProgress();
    ShowShakeProgress();
    ShowCerilacProgress();
    StartWMPlayProgress();
    showHandwashProgress();
    ShowPeeCleanProgress();
    ShowFireFinishProgress();
    ShowBathProgress();
    ShowPoopingProgress();
    ShowChickenRoastingProgress();
    ShowTubFilling();
}

void ReferenceManager::RunChore(bool& running, bool pauses, const std::function<void()>& done) {
    if (!running || (pauses && isPaused)) return;
    if (progress < 1) return SetProgress();
    running = false;
    done();
}

void ReferenceManager::ShowPoopingProgress() {
    if (!isPooping || isPaused || currentLevel != VC::LEVEL_MOTHER_POOP_SIMPLE) return;
    if (progress > 0) {
        progress -= Step(kToilet);
        if (poopBar) poopBar->SetValue(progress);
        if (poopText) poopText->text = PercentText(progress);
        return;
    }
    OnPoopingDone();
}
