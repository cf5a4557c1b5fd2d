#pragma once
// One row of the task checklist: its task text and its object in the panel, whose first
// child holds the tick mark as its own first child and whose second child is the label.

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct LevelTaskItem {
    int id = 0;
    std::string name;
    bool isCompleted = false;
    wm::Ref<wm::GameObject> taskItem;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("isCompleted", isCompleted);
        v.field("taskItem", taskItem);
    }
};
