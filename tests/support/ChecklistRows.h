#pragma once
// A task checklist of `rows` rows laid out as the panel's are: each row's first child
// holds the tick, its second child the label.

#include <string>

#include "engine/ui/Text.h"
#include "frontend/TaskListManager.h"

namespace wm::test {

inline TaskListManager* MakeChecklist(int rows) {
    auto* list = GameObject::Create("TaskList")->AddComponent<TaskListManager>();
    for (int i = 0; i < rows; ++i) {
        auto* row = GameObject::Create("Row" + std::to_string(i));
        auto* box = GameObject::Create("Box");
        box->transform()->SetParent(row->transform());
        auto* tick = GameObject::Create("Tick");
        tick->transform()->SetParent(box->transform());
        tick->SetActive(false);
        auto* label = GameObject::Create("Label");
        label->transform()->SetParent(row->transform());
        label->AddComponent<Text>();
        list->tasksList.push_back(LevelTaskItem{i, "", false, row});
    }
    return list;
}

inline std::string LabelOf(const TaskListManager& list, int row) {
    return list.tasksList[row].taskItem->transform()->GetChild(1)->gameObject()->GetComponent<Text>()->text;
}

}  // namespace wm::test
