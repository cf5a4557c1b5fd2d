#pragma once
// A chapter scene read at load for what its controller indexes or names without testing:
// its levels, the level menu's list, the start poses, each step's object, the lists it reads
// by number and the objects it must have. The first gap stops the load with one line naming
// the controller and what is missing.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"

namespace scene_check {

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) {
    throw wm::SceneFileError(where + what);
}

inline void AtLeast(const std::string& where, std::size_t size, std::size_t least, const std::string& what) {
    if (size < least) Fail(where, "fewer than " + std::to_string(least) + " " + what);
}

// Each named object set.
inline void Required(const std::string& where, std::initializer_list<std::pair<const char*, bool>> named) {
    for (const auto& [name, set] : named)
        if (!set) Fail(where, std::string("no ") + name);
}

// The levels the controller runs, the level menu's list up to `maxLevelNo`, the start poses
// and every step's object.
template <class C>
void CheckLevels(const C& c, const std::string& where, int levelCount, std::size_t startPoses) {
    const LevelManager* levels = c.Levels();
    if (!levels) Fail(where, "no level holder (levelManager)");
    AtLeast(where, levels->levels_data.size(), static_cast<std::size_t>(levelCount), "levels");
    if (static_cast<int>(levels->levelSelectiveIds.size()) < c.maxLevelNo)
        Fail(where, "levelSelectiveIds lists fewer levels than maxLevelNo");
    for (int n = 0; n < c.maxLevelNo; ++n) {
        const int id = levels->levelSelectiveIds[static_cast<std::size_t>(n)].id;
        if (id < 0 || id >= static_cast<int>(levels->levels_data.size()))
            Fail(where, "levelSelectiveIds entry " + std::to_string(n) + " names no level");
    }
    AtLeast(where, std::min(c.fps_start_positions.size(), c.fps_start_rotations.size()), startPoses, "start poses");
    for (std::size_t i = 0; i < levels->levels_data.size() && i < static_cast<std::size_t>(levelCount); ++i) {
        const Level& level = levels->levels_data[i];
        if (level._player_transform_id < 0 || static_cast<std::size_t>(level._player_transform_id) >= startPoses)
            Fail(where, "level " + std::to_string(i) + " starts at no start pose");
        for (std::size_t s = 0; s < level._instructions.size(); ++s)
            if (!level._instructions[s].instruction_object)
                Fail(where, "level " + std::to_string(i) + " step " + std::to_string(s) + " has no object");
    }
}

}  // namespace scene_check
