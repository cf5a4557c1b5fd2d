#pragma once
// The level's task checklist: fills one row per task, ticks rows by index or one after
// another, and scrolls the list towards the row ticked last.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/LevelTaskItem.h"

class TaskListManager : public Singleton<TaskListManager> {
    WM_COMPONENT(TaskListManager, Singleton<TaskListManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::ScrollRect> scrollRect;
    float scrollSpeed = 5;
    float startNormalizedPosition = 0;
    float targetNormalizedPosition = 0;
    bool isLerping = false;
    float lerpTime = 0;
    float lerpDuration = 1;
    int testIndex = 0;  // the row ticked last by index, or the row the next incremental tick marks
    std::vector<LevelTaskItem> tasksList;
    int maxActiveTaskCount = 0;
    float _delayTimeToScroll = 0.6f;

    // One row per task, unticked, the list at the top and the cursor on row 0; more tasks
    // than rows leave the rows as they were.
    void SetupTasks(const std::vector<std::string>& tasks);
    // The label of row `index`; the row's name stays.
    void SetupTaskItem(int index, const std::string& msg);
    // Ticks row `index`, and scrolls towards it after the delay.
    void SetTaskCompleted(int index);
    // Ticks the row under the cursor; after the delay scrolls to it and moves the cursor on.
    void SetTaskCompletedIncrementedly();
    // Ticks the level's last row.
    void SetLasTaskCompleted();
    void ScrollToAnimate();
    void StartScrolling2();
    void StartNextScroll();
    void LerpToPosition(float targetPosition);

    // Whether row `index` shows its tick.
    bool IsTicked(int index) const;

    void Update() override;

private:
    // Where the list stands when row `index` is at the top: 1 for the first row, 0 for
    // the one before the last.
    float ScrollTarget(int index) const;
    bool InRows(int index) const { return index >= 0 && index < static_cast<int>(tasksList.size()); }
    void Tick(int index);
    // A tick scroll to the cursor's row, when that row is neither the first nor the last.
    void ScrollToCursorRow();
};
