#pragma once
// The guided step tutorials over the interface: the store tutorial leads into the coin store,
// the mini-game tutorial into the mini-game panel. Each step highlights one object over a
// dimmed screen and waits for its button; each tutorial is done once per installation.

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "frontend/TutorialTask.h"

class StoreTutorialManager : public Singleton<StoreTutorialManager> {
    WM_COMPONENT(StoreTutorialManager, Singleton<StoreTutorialManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> bgTutorial;
    std::vector<TutorialTask> tutorialTasks, minigameTutorialTasks;
    TutorialTask currentTask;
    std::vector<TutorialTask> dummyTaskList;
    TutorialType tutorialType = TutorialType::STORE_TUTORIAL;
    std::function<void(int)> onTutorialDone;
    wm::Ref<wm::Transform> btnParent;
    static inline int currentTaskIndex = 0;
    static inline bool isStoreTutorial = false;

    // "storetutorial" and "minigametutorial" (absent = 1) still 1: that tutorial is to show.
    static bool canShowTutorial();
    static bool canShowMiniGameTutorial();

    void InitTask(int type, int index, wm::GameObject* btn, std::function<void(int)> onTaskDone);
    int GetTasksCount() const { return static_cast<int>(dummyTaskList.size()); }
    void onEndTask();
    void OnTaskCompleted();
    void OnEventEnabled();

private:
    void SetTask(int i);
    void Done();
    void ListenTo(wm::GameObject* object);
    void StopListening(wm::GameObject* object);
    static void DrawOnTop(wm::GameObject* object, bool on);

    int endListener_ = 0;
    wm::Ref<wm::GameObject> listening_;
};
