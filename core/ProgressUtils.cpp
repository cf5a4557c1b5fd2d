/*
 * Advances a progress value by rate times frame time and shows it on sliders and percent texts.
 * StartProgress sets the rate and the two run flags, after which Update steps the value, redraws
 * through SetProgressBar and reports, until the value reaches 1 and the run ends. SetProgress
 * moves the same value by hand through Step, raising no event and calling no callback.
 */
#include "core/ProgressUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ProgressUtils)

void ProgressUtils::BindMethods(wm::MethodTable& t) {
    // The cast picks the one-argument overload; the bare name would be ambiguous.
    t.Add("StartProgress", static_cast<void (ProgressUtils::*)(float)>(&ProgressUtils::StartProgress));
    t.Add("HideProgressBar", &ProgressUtils::HideProgressBar);
    t.Add("ResetProgress", &ProgressUtils::ResetProgress);
    t.Add("SetProgressColors", &ProgressUtils::SetProgressColors);
    t.Add("ChangeProgressColor", &ProgressUtils::ChangeProgressColor);
}

void ProgressUtils::visit(wm::FieldVisitor& v) {
    v.field("pStartColor", pStartColor);
    v.field("pEndColor", pEndColor);
    v.field("healthProgress", healthProgress);
    v.field("poopProgress", poopProgress);
    v.field("HandsWashObject", HandsWashObject);
    v.field("ProgressPanel", ProgressPanel);
    v.field("progress_interval", progress_interval);
    v.field("progressbar", progressbar);
    v.field("healthBar", healthBar);
    v.field("poopBar", poopBar);
    v.field("progressText", progressText);
    v.field("healthText", healthText);
    v.field("poopText", poopText);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("progressImage", progressImage);
    v.field("healthImage", healthImage);
    v.field("poopImage", poopImage);
}

int ProgressUtils::Percent(float value) {
    // 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38, in the default rounding mode.
    return static_cast<int>(std::nearbyint(value * 100.0f));
}

void ProgressUtils::StartProgress(float rate) {
    progress = 0;
    progress_interval = rate;
    ShowProgressBar(0);
    OnProgressResponse.Raise(Progress_Status::PROGRESS_START);
    is_progress_completed = false;
    is_starting_progress = true;
}

void ProgressUtils::StartProgress(int kind, float rate, std::function<void()> onStart,
                                  std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    progress_interval = rate;
    OnStart = std::move(onStart);
    OnProgressUpdate = std::move(onUpdate);
    OnComplete = std::move(onComplete);
    c_type = kind;
    ShowProgressBar(kind);
    OnProgressResponse.Raise(Progress_Status::PROGRESS_START);
    if (OnStart) OnStart();
    is_progress_completed = false;
    is_starting_progress = true;
}

void ProgressUtils::ShowProgressBar(int kind) {
    progress = 0;
    if (kind == 1) {
        if (poopProgress) poopProgress->SetActive(true);
        if (poopBar) poopBar->SetValue(1);
        if (progressText) progressText->text = "100%";
    } else if (kind == 0) {
        if (ProgressPanel) ProgressPanel->SetActive(true);
        if (progressbar) progressbar->SetValue(0);
        if (progressText) progressText->text = "0%";
    }
}

void ProgressUtils::HideProgressBar() {
    for (auto* o : {&ProgressPanel, &poopProgress, &healthProgress})
        if (*o) (*o)->SetActive(false);
}

void ProgressUtils::ResetProgress() {
    progress = 0;
    is_progress_completed = true;
    is_starting_progress = false;
    if (healthProgress) healthProgress->SetActive(false);
    if (ProgressPanel) ProgressPanel->SetActive(false);
}

void ProgressUtils::SetProgressBar(float value) {
    // The percent texts are taken from the shared instance when there is one, while the sliders
    // are this object's own.
    auto* hub = Instance() ? Instance() : this;
    const int p = Percent(value);
    if (c_type == 0) {
        if (progressbar) progressbar->SetValue(value);
        // The last step can pass 1, so the text is capped: 1.02 would otherwise read 102%.
        if (hub->progressText) hub->progressText->text = std::to_string(std::min(p, 100)) + "%";
    } else if (c_type == 1) {
        // Kind 1 shows what is left: a value of 0.25 puts the bar at 0.75 and the text at 75%.
        if (poopBar) poopBar->SetValue(1 - value);
        if (hub->poopText) hub->poopText->text = std::to_string(std::max(100 - p, 0)) + "%";
    }
}

void ProgressUtils::Step(float rate) {
    // The clamp bounds one step, not the sum, so a negative rate adds nothing and a long frame
    // adds at most 1.
    progress += std::clamp(rate * wm::Time::deltaTime(), 0.0f, 1.0f);
    if (progressbar) progressbar->SetValue(progress);
    if (progressText) progressText->text = std::to_string(Percent(progress)) + "%";
}

float ProgressUtils::SetProgress() {
    Step(0.5f);
    return progress;
}

void ProgressUtils::SetProgress(float rate) { Step(rate); }

void ProgressUtils::SetProgressColors() {
    if (progressImage && progressbar) progressImage->color = progressbar->value() >= 1 ? pEndColor : pStartColor;
    if (healthImage && healthBar) healthImage->color = healthBar->value() == 1 ? pEndColor : pStartColor;
}

void ProgressUtils::Update() {
    if (!is_starting_progress || is_progress_completed) return;
    // The frame that reaches 1 still reports an update; completion comes on the next one. At a
    // rate of 0.5 and frames of 0.25 s, eight steps of 0.125 reach 1 and the ninth frame
    // completes.
    if (progress < 1) {
        progress += std::clamp(progress_interval * wm::Time::deltaTime(), 0.0f, 1.0f);
        SetProgressBar(progress);
        OnProgressResponse.Raise(Progress_Status::PROGRESS_UPDATE);
        if (OnProgressUpdate) OnProgressUpdate(progress);
        return;
    }
    // The flags and the bar are settled before anyone is told, so a run started from a
    // PROGRESS_COMPLETE listener or from OnComplete is not stopped or hidden here.
    is_progress_completed = true;
    is_starting_progress = false;
    HideProgressBar();
    OnProgressResponse.Raise(Progress_Status::PROGRESS_COMPLETE);
    if (OnComplete) OnComplete();
}
