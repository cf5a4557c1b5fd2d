#pragma once
// One story plan: the build index of its home scene and its levels in play order. An id
// of 100 or more is scene * 100 + level, a level of another scene.

#include <vector>

#include "engine/core/FieldVisitor.h"

struct LevelN {
    int type = 1;
    std::vector<int> level_ids;

    void visit(wm::FieldVisitor& v) {
        v.field("type", type);
        v.field("level_ids", level_ids);
    }
};
