#pragma once
// The level's task checklist, as far as the game core calls it today.

#include <string>
#include <vector>

#include "core/Singleton.h"

class TaskListManager : public Singleton<TaskListManager> {
    WM_COMPONENT(TaskListManager, Singleton<TaskListManager>)
public:
    void SetupTasks(const std::vector<std::string>& texts) { tasks = texts; }
    // Ticks the task at the cursor and moves the cursor on.
    void SetTaskCompletedIncrementedly() { ++cursor; }
    // Ticks the last active task.
    void SetLasTaskCompleted() { lastTicked = true; }
    // Ticks the task at `index`; a negative index ticks nothing.
    void SetTaskCompleted(int index) {
        if (index >= 0) ticked.push_back(index);
    }

    std::vector<std::string> tasks;
    int cursor = 0;
    bool lastTicked = false;
    std::vector<int> ticked;
};
