/*
 * Keeps one progress value, together with the widgets that show it and the callbacks of the
 * current run. A run is active while is_starting_progress is set and is_progress_completed is not;
 * StartProgress sets that state, and ResetProgress or the finish in Update ends it. The
 * SetProgress overloads step the value without needing a run.
 */
#pragma once
// The timed progress bar of long chores: fills (kind 0) or drains (kind 1) by itself every
// frame and reports start, each update and completion.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class ProgressUtils : public Singleton<ProgressUtils> {
    WM_COMPONENT(ProgressUtils, Singleton<ProgressUtils>)
public:
    enum class Progress_Status { PROGRESS_START = 0, PROGRESS_UPDATE = 1, PROGRESS_COMPLETE = 2 };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Color pStartColor = wm::Color::White(), pEndColor = wm::Color::Green();
    wm::Ref<wm::GameObject> healthProgress;
    float progress = 0;
    wm::Ref<wm::GameObject> poopProgress, HandsWashObject, ProgressPanel;
    bool is_starting_progress = false;
    bool is_in_progress = false;
    bool is_progress_completed = false;
    // The value gained per second, not a span of time: 0.3 fills the bar in about 3.3 s.
    float progress_interval = 0.3f;
    wm::Ref<wm::Slider> progressbar, healthBar, poopBar;
    wm::Ref<wm::Text> progressText, healthText, poopText, currentTaskMsg;
    wm::Ref<wm::Image> progressImage, healthImage, poopImage;
    // Static, so one event serves all instances and a listener needs none of them to subscribe.
    static inline wm::Event<Progress_Status> OnProgressResponse;
    std::function<void()> OnStart;
    std::function<void(float)> OnProgressUpdate;
    std::function<void()> OnComplete;
    // Picks what SetProgressBar draws: 0 the filling bar, 1 the draining one, any other value
    // nothing.
    int c_type = 0;

    void StartProgress(float rate);
    void StartProgress(int kind, float rate, std::function<void()> onStart, std::function<void(float)> onUpdate,
                       std::function<void()> onComplete);
    void ShowProgressBar(int kind);
    void HideProgressBar();
    void ResetProgress();
    void SetProgressBar(float value);
    float SetProgress();
    void SetProgress(float rate);
    void SetProgressColors();
    void ChangeProgressColor() {}

    void Update() override;

    // progress × 100 rounded to the nearest whole number, ties to the even one.
    static int Percent(float value);

private:
    void Step(float rate);
};
