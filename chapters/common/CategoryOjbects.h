#pragma once
// A store category and sub-category with the scene objects that show the item chosen for it;
// every chapter's controller applies the store's choices to its lists of these at start.

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct CategoryOjbects {
    int cat_id = 0;
    int id = 0;
    std::vector<wm::Ref<wm::GameObject>> objects;

    void visit(wm::FieldVisitor& v) {
        v.field("cat_id", cat_id);
        v.field("id", id);
        v.field("objects", objects);
    }
};
