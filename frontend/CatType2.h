#pragma once
// A category's entry as an asset: its number, its name and its logo.

#include <string>

#include "engine/core/FieldVisitor.h"

struct CatType2 {
    int id = 0;
    std::string name;
    std::string logo;  // sprite
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("logo", logo);
    }
};
