#pragma once
// The record on every night level object: its time limit, start point, steps and task texts.

#include <string>
#include <vector>

#include "core/Instruction.h"
#include "engine/core/MonoBehaviour.h"

class NC_Level : public wm::MonoBehaviour {
    WM_COMPONENT(NC_Level, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    int _id = 0;
    std::string _name;
    float _level_time = 0;
    std::vector<std::string> _level_msgs;
    int _player_transform_id = 0;
    std::vector<Instruction> _instructions;
    bool _has_completed = false;
    std::vector<std::string> shortInstructions;

    // The task list of the level: its own short texts, else every step's short text.
    void On_Level_Start();
    void OnLevelSkip() {}
    void On_Level_End() {}
    std::vector<std::string> TaskTexts() const;
};
