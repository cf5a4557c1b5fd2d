/*
 * Holds one level as plain data with no behaviour of its own. The accessors return non-const
 * references into the struct, so a caller that assigns through one edits the level in place. The
 * same members are handed to a field visitor under their own names.
 */
#pragma once
// A chapter level: its time, messages, ordered steps, start point and completed flag.

#include <string>
#include <vector>

#include "core/Instruction.h"

struct Level {
    int _id = 0;
    std::string _name;
    float _level_time = 0;
    std::vector<int> _level_msgs;
    int _player_transform_id = 0;
    std::vector<Instruction> _instructions;
    bool _has_completed = false;

    Level() = default;
    // The start point is not a parameter: _player_transform_id stays 0 until it is set through
    // PlayerPositionPoint() or by visit.
    Level(int id, std::string name, float levelTime, std::vector<int> msgs, std::vector<Instruction> instructions,
          bool hasCompleted)
        : _id(id),
          _name(std::move(name)),
          _level_time(levelTime),
          _level_msgs(std::move(msgs)),
          _instructions(std::move(instructions)),
          _has_completed(hasCompleted) {}

    int& Id() { return _id; }
    std::string& Name() { return _name; }
    float& LevelTime() { return _level_time; }
    // The reference is to the level's own vector, so it must not be kept beyond the life of the
    // Level, for instance across a resize of the list that holds it.
    std::vector<int>& LevelInstructionMsgs() { return _level_msgs; }
    std::vector<Instruction>& LevelInstructions() { return _instructions; }
    int& PlayerPositionPoint() { return _player_transform_id; }
    bool& HasCompleted() { return _has_completed; }

    void visit(wm::FieldVisitor& v) {
        v.field("_id", _id);
        v.field("_name", _name);
        v.field("_level_time", _level_time);
        v.field("_level_msgs", _level_msgs);
        v.field("_player_transform_id", _player_transform_id);
        v.field("_instructions", _instructions);
        v.field("_has_completed", _has_completed);
    }
};
