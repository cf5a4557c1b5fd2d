/*
 * Loads one night level's fields and, at level start, hands its task texts to the task list if one
 * exists; a step without a short text still contributes an empty entry.
 */
#include "chapters/night/NC_Level.h"

#include "engine/core/GameObject.h"
#include "frontend/TaskListManager.h"

WM_REGISTER_COMPONENT(NC_Level)

void NC_Level::visit(wm::FieldVisitor& v) {
    Level::visit(v);
    v.field("shortInstructions", shortInstructions);
}

std::vector<std::string> NC_Level::TaskTexts() const {
    if (!shortInstructions.empty()) return shortInstructions;
    std::vector<std::string> texts;
    for (const auto& step : _instructions) texts.push_back(step.short_instruction_text);
    return texts;
}

void NC_Level::On_Level_Start() {
    if (auto* tasks = TaskListManager::Instance()) tasks->SetupTasks(TaskTexts());
}
