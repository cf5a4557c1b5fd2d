#pragma once
// A chapter level id's entry: the index of that level in the holder's lists.

#include <string>

#include "engine/core/FieldVisitor.h"

struct LevelRef {
    int id = 0;
    std::string name;

    LevelRef() = default;
    LevelRef(int id_, std::string name_) : id(id_), name(std::move(name_)) {}

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
    }
};
