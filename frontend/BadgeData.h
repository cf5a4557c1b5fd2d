#pragma once
// The level categories of one rank (a plan), as the rank panel lists them; the default list
// holds every category, the ranks' lists name theirs by `id` in it.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct LevelType {
    int id = 0;  // the category's place in the default list
    std::string levelCatTitle;
    std::string logo;
    bool isOccoupied = false;  // already shown in a row of the panel

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("levelCatTitle", levelCatTitle);
        v.field("logo", logo);
    }
};

struct BadgeData {
    std::vector<LevelType> catTypes;

    void visit(wm::FieldVisitor& v) { v.field("catTypes", catTypes); }
};
