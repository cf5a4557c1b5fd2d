#pragma once
// One room record of the rooms manager: 0 kids room, 1 baby room, 2 kitchen, 3 all rooms.

#include <string>

#include "engine/core/FieldVisitor.h"

struct RoomData {
    int id = 0;
    std::string name;
    bool isUnlocked = true;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("isUnlocked", isUnlocked);
    }
};
