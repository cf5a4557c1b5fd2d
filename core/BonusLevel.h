#pragma once
// A bonus runner level played between two story plans; only its scene name is read.

#include <string>

#include "engine/core/FieldVisitor.h"

struct BonusLevel {
    int id = 0;
    std::string name;
    int sceneIndex = -1;
    std::string sceneName;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("sceneIndex", sceneIndex);
        v.field("sceneName", sceneName);
    }
};
