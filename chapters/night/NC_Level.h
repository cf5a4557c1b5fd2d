#pragma once
// The record on every night level object: the shared level record (time limit, start point,
// steps) and the level's task-list texts.

#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/core/MonoBehaviour.h"

class NC_Level : public wm::MonoBehaviour, public Level {
    WM_COMPONENT(NC_Level, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<std::string> shortInstructions;

    // The task list of the level: its own short texts, else every step's short text.
    void On_Level_Start();
    void OnLevelSkip() {}
    void On_Level_End() {}
    std::vector<std::string> TaskTexts() const;
};
