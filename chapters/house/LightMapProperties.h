#pragma once
// One baked lightmap of a room, by texture name: its colour map and, when it has one, its
// direction map.

#include <string>

#include "engine/core/FieldVisitor.h"

struct LightMapProperties {
    std::string _dir;    // may be empty: no direction map
    std::string _light;

    void visit(wm::FieldVisitor& v) {
        v.field("_dir", _dir);
        v.field("_light", _light);
    }
};
