/*
 * Keeps a checklist of rows, ticks them and scrolls the list along. SetupTasks fills the rows and
 * rewinds the cursor, testIndex; a tick then schedules a scroll by method name, LerpToPosition
 * sets up the movement and Update carries it out frame by frame. SetTaskCompleted places the
 * cursor on a given row, while SetTaskCompletedIncrementedly uses the row it is on and leaves
 * StartNextScroll to advance it after the delay.
 */
#include "frontend/TaskListManager.h"

#include <algorithm>

#include "core/FrontendCalls.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

WM_REGISTER_COMPONENT(TaskListManager)

namespace {
// Core asks through its own calls; these are the TaskListManager's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::SetTaskCompletedIncrementedly.Set(&OnInstance<&TaskListManager::SetTaskCompletedIncrementedly>) &&
    FrontendCalls::SetLasTaskCompleted.Set(&OnInstance<&TaskListManager::SetLasTaskCompleted>);
}  // namespace

namespace {
// Passes null through, so nested lookups end in null when a level of the row is absent.
wm::Transform* Child(wm::Transform* t, int index) {
    return t && index < t->childCount() ? t->GetChild(index) : nullptr;
}

// The tick is found by position, as the first child of the row's first child, and the label as the
// row's second child; reordering a row's children breaks both.
wm::GameObject* TickOf(const LevelTaskItem& row) {
    wm::Transform* tick = Child(Child(row.taskItem ? row.taskItem->transform() : nullptr, 0), 0);
    return tick ? tick->gameObject() : nullptr;
}

wm::Text* LabelOf(const LevelTaskItem& row) {
    wm::Transform* label = Child(row.taskItem ? row.taskItem->transform() : nullptr, 1);
    return label ? label->gameObject()->GetComponent<wm::Text>() : nullptr;
}
}  // namespace

void TaskListManager::BindMethods(wm::MethodTable& t) {
    t.Add("StartScrolling2", &TaskListManager::StartScrolling2);
    t.Add("StartNextScroll", &TaskListManager::StartNextScroll);
    t.Add("ScrollToAnimate", &TaskListManager::ScrollToAnimate);
}

void TaskListManager::visit(wm::FieldVisitor& v) {
    v.field("scrollRect", scrollRect);
    v.field("scrollSpeed", scrollSpeed);
    v.field("startNormalizedPosition", startNormalizedPosition);
    v.field("targetNormalizedPosition", targetNormalizedPosition);
    v.field("isLerping", isLerping);
    v.field("lerpTime", lerpTime);
    v.field("lerpDuration", lerpDuration);
    v.field("testIndex", testIndex);
    v.field("tasksList", tasksList);
    v.field("maxActiveTaskCount", maxActiveTaskCount);
    v.field("_delayTimeToScroll", _delayTimeToScroll);
}

void TaskListManager::SetupTasks(const std::vector<std::string>& tasks) {
    // With too many tasks maxActiveTaskCount also keeps its old value, yet the scroll and the
    // cursor are still reset below.
    if (tasks.size() <= tasksList.size()) {
        maxActiveTaskCount = static_cast<int>(tasks.size());
        for (size_t i = 0; i < tasksList.size(); ++i) {
            LevelTaskItem& row = tasksList[i];
            const bool used = i < tasks.size();
            if (row.taskItem && row.taskItem->activeSelf() != used) row.taskItem->SetActive(used);
            if (!used) continue;
            if (wm::GameObject* tick = TickOf(row)) tick->SetActive(false);
            row.name = tasks[i];
            row.isCompleted = false;
            if (wm::Text* label = LabelOf(row)) label->text = tasks[i];
        }
    }
    scrollSpeed = 4;
    // 1 is the top of the list. At speed 4 and a lerpDuration of 1 the move takes a quarter of a
    // second.
    LerpToPosition(1);
    testIndex = 0;
}

void TaskListManager::SetupTaskItem(int index, const std::string& msg) {
    if (!InRows(index)) return;
    if (wm::Text* label = LabelOf(tasksList[index])) label->text = msg;
}

void TaskListManager::Tick(int index) {
    if (!InRows(index)) return;
    if (wm::GameObject* tick = TickOf(tasksList[index])) tick->SetActive(true);
}

bool TaskListManager::IsTicked(int index) const {
    const wm::GameObject* tick = InRows(index) ? TickOf(tasksList[index]) : nullptr;
    return tick && tick->activeSelf();
}

void TaskListManager::SetTaskCompleted(int index) {
    if (!InRows(index)) return;
    testIndex = index;
    Tick(index);
    if (index + 1 < static_cast<int>(tasksList.size())) Invoke("StartScrolling2", _delayTimeToScroll);
}

void TaskListManager::SetTaskCompletedIncrementedly() {
    if (!InRows(testIndex)) return;
    Tick(testIndex);
    // The cursor stays on the ticked row until the delayed call, which scrolls to that row before
    // moving on.
    Invoke("StartNextScroll", _delayTimeToScroll);
}

// With no tasks the index is -1, which Tick ignores.
void TaskListManager::SetLasTaskCompleted() { Tick(maxActiveTaskCount - 1); }

float TaskListManager::ScrollTarget(int index) const {
    // With 6 tasks the span is 4, so row 1 gives 0.75 and row 4 gives 0. Two tasks or fewer stay
    // at 1, which also avoids dividing by zero.
    const int span = maxActiveTaskCount - 2;
    return span > 0 ? 1.0f - static_cast<float>(index) / static_cast<float>(span) : 1.0f;
}

void TaskListManager::ScrollToAnimate() {
    scrollSpeed = 3;
    LerpToPosition(ScrollTarget(testIndex));
}

void TaskListManager::ScrollToCursorRow() {
    // The last row is left out because its target would fall below 0: row 5 of 6 gives -0.25.
    if (testIndex > 0 && testIndex < maxActiveTaskCount - 1) ScrollToAnimate();
}

void TaskListManager::StartScrolling2() { ScrollToCursorRow(); }

void TaskListManager::StartNextScroll() {
    ScrollToCursorRow();
    ++testIndex;
}

void TaskListManager::LerpToPosition(float targetPosition) {
    // Starting from the present position lets a new scroll take over from an unfinished one
    // without a jump.
    startNormalizedPosition = scrollRect ? scrollRect->verticalNormalizedPosition() : targetNormalizedPosition;
    targetNormalizedPosition = targetPosition;
    lerpTime = 0;
    isLerping = true;
}

void TaskListManager::Update() {
    if (!isLerping) return;
    lerpTime += wm::Time::deltaTime() * scrollSpeed;
    // A duration of zero or less finishes in this frame instead of dividing by it.
    const float t = lerpDuration > 0 ? lerpTime / lerpDuration : 1.0f;
    // The clamp makes a long last frame land exactly on the target. From 1 to 0.75, t = 0.5 gives
    // 0.875.
    const float at = startNormalizedPosition + std::clamp(t, 0.0f, 1.0f) * (targetNormalizedPosition - startNormalizedPosition);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(at);
    if (t >= 1) isLerping = false;
}
