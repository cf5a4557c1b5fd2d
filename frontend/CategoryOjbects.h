#pragma once
// A store category and sub-category with the scene objects that wear the chosen item.

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}  // namespace wm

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
