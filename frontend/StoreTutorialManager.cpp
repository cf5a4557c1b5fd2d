/*
 * Runs a guided sequence one step at a time, each step ended by a click on its button. InitTask
 * copies the chosen list and calls SetTask, which shows a step and listens to its object; the
 * click runs onEndTask, which undoes the display and schedules OnTaskCompleted, and that advances
 * the index and calls SetTask again. An index outside the list leads to Done, which stores the
 * tutorial as finished and calls the caller back. currentTask holds the running step across this
 * loop, so the delayed ending still reads the right one.
 */
#include "frontend/StoreTutorialManager.h"

#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frontend/MiniGamesPanel.h"

WM_REGISTER_COMPONENT(StoreTutorialManager)

namespace {
// Both values are static and outlive the component; the constant exists only so that its
// initialiser registers the reset.
const bool reset [[maybe_unused]] = wm::StaticReset::Add("StoreTutorialManager", [] {
    StoreTutorialManager::currentTaskIndex = 0;
    StoreTutorialManager::isStoreTutorial = false;
});

using VC = VariableConstants;

wm::Button* ButtonOf(wm::GameObject* object) { return object ? object->GetComponent<wm::Button>() : nullptr; }
}  // namespace

void StoreTutorialManager::BindMethods(wm::MethodTable& t) {
    t.Add("onEndTask", &StoreTutorialManager::onEndTask);
    // onEndTask starts this one by name through Invoke, so the two strings must match.
    t.Add("OnTaskCompleted", &StoreTutorialManager::OnTaskCompleted);
    t.Add("OnEventEnabled", &StoreTutorialManager::OnEventEnabled);
}

void StoreTutorialManager::visit(wm::FieldVisitor& v) {
    v.field("bgTutorial", bgTutorial);
    v.field("tutorialTasks", tutorialTasks);
    v.field("minigameTutorialTasks", minigameTutorialTasks);
}

bool StoreTutorialManager::canShowTutorial() { return wm::PlayerPrefs::GetInt(VC::STORE_TUTORIAL_KEY, 1) == 1; }

bool StoreTutorialManager::canShowMiniGameTutorial() {
    return wm::PlayerPrefs::GetInt(VC::MINIGAME_TUTORIAL_KEY, 1) == 1;
}

void StoreTutorialManager::InitTask(int type, int index, wm::GameObject* btn, std::function<void(int)> onTaskDone) {
    // Stored before SetTask runs, because an empty list goes straight to Done, which calls it.
    onTutorialDone = std::move(onTaskDone);
    tutorialType = type == 1 ? TutorialType::MINIGAME_TUTORIAL : TutorialType::STORE_TUTORIAL;
    // Counted from the step it starts at, so the steps after it follow in order.
    currentTaskIndex = index;
    StopListening(listening_.get());
    // A working copy: the scene's lists stay as they are for the next run.
    dummyTaskList = tutorialType == TutorialType::MINIGAME_TUTORIAL ? minigameTutorialTasks : tutorialTasks;
    if (btn) {
        ListenTo(btn);
        // Read before the button moves under bgTutorial; onEndTask needs it to put the button
        // back.
        btnParent = btn->transform()->parent();
        if (bgTutorial) btn->transform()->SetParent(bgTutorial->transform(), false);
        if (!dummyTaskList.empty()) {
            // Only the working copy's entry 0 takes the caller's button, with the button's first
            // child, if it has one, as the secondary object.
            dummyTaskList[0].taskObjectToActivate = btn;
            dummyTaskList[0].secondaryObject =
                btn->transform()->childCount() > 0 ? btn->transform()->GetChild(0)->gameObject() : nullptr;
        }
    }
    SetTask(index);
}

void StoreTutorialManager::ListenTo(wm::GameObject* object) {
    wm::Button* button = ButtonOf(object);
    if (!button) return;
    // Releasing the object first keeps a single listener when InitTask and then SetTask both pass
    // the same button, so one click ends one step.
    StopListening(object);
    endListener_ = button->onClick.AddListener([this] { onEndTask(); });
    listening_ = object;
}

void StoreTutorialManager::StopListening(wm::GameObject* object) {
    // endListener_ belongs to the object in listening_, so a call for another object changes
    // nothing.
    if (!object || object != listening_.get()) return;
    if (wm::Button* button = ButtonOf(object)) button->onClick.RemoveListener(endListener_);
    listening_ = nullptr;
}

void StoreTutorialManager::DrawOnTop(wm::GameObject* object, bool on) {
    if (auto* canvas = object ? object->GetComponent<wm::Canvas>() : nullptr) canvas->overrideSorting = on;
}

void StoreTutorialManager::SetTask(int i) {
    // Running off the end is the normal finish: with 3 steps, index 3 arrives here after step 2.
    if (i < 0 || i >= GetTasksCount()) return Done();
    currentTask = dummyTaskList[static_cast<size_t>(i)];
    wm::GameObject* object = currentTask.taskObjectToActivate.get();
    if (currentTask.isShowOnTop) DrawOnTop(object, true);
    if (currentTask.isShowBGPanel) SetShown(bgTutorial, true);
    SetShown(currentTask.secondaryObject, true);
    currentTask.onTaskStart.Invoke();
    ListenTo(object);
}

void StoreTutorialManager::Done() {
    // Written before the callback, so canShowTutorial or canShowMiniGameTutorial already answers
    // false inside it.
    wm::PlayerPrefs::SetInt(tutorialType == TutorialType::MINIGAME_TUTORIAL ? VC::MINIGAME_TUTORIAL_KEY
                                                                            : VC::STORE_TUTORIAL_KEY,
                            0);
    // The member is emptied before the call, so the callback can start another tutorial without
    // losing its new callback. It receives the last index: 2 for three steps, -1 for an empty
    // list.
    if (auto done = std::exchange(onTutorialDone, nullptr)) done(GetTasksCount() - 1);
}

void StoreTutorialManager::onEndTask() {
    wm::GameObject* object = currentTask.taskObjectToActivate.get();
    if (currentTask.isShowOnTop) DrawOnTop(object, false);
    // The first button goes back where the tutorial took it from, whatever its step's flags.
    if (object && bgTutorial && btnParent && object->transform()->parent() == bgTutorial->transform())
        object->transform()->SetParent(btnParent.get(), false);
    SetShown(currentTask.secondaryObject, false);
    if (currentTask.isShowBGPanel) SetShown(bgTutorial, false);
    // Released before the delay starts, so more clicks during it cannot end the step again.
    StopListening(object);
    Invoke("OnTaskCompleted", currentTask.delayTimeOnTaskEndEvent);
}

void StoreTutorialManager::OnTaskCompleted() {
    // Runs while currentTaskIndex still names the step that ended.
    currentTask.onTaskEnd.Invoke();
    currentTaskIndex += 1;
    SetTask(currentTaskIndex);
}

void StoreTutorialManager::OnEventEnabled() {
    StoreManager* game = StoreManager::Instance();
    if (auto* panel = game && game->eventsPanle ? game->eventsPanle->GetComponent<MiniGamesPanel>() : nullptr)
        panel->StartBounceAnimation(0);
}
