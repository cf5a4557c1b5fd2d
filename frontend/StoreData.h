#pragma once
// The coin store's saved list "store_d": one StoreData per main category, its sub-categories
// and their items. The fields are saved in this order: it is the save format.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct StoreObject {
    int id = 0;
    int sub_cat_id = 0;
    std::string name;
    int type = 0;
    int coins_to_unlock = 0;  // not read: prices are per main category
    bool is_open = false;
    bool is_selected = false;
    bool is_locked_selected = false;
    int image = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("sub_cat_id", sub_cat_id);
        v.field("name", name);
        v.field("type", type);
        v.field("coins_to_unlock", coins_to_unlock);
        v.field("is_open", is_open);
        v.field("is_selected", is_selected);
        v.field("is_locked_selected", is_locked_selected);
        v.field("image", image);
    }
};

struct StorSubCategory {
    int id = 0;
    std::string name;
    int cat_image = 0;
    std::vector<StoreObject> store_cat_items;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("cat_image", cat_image);
        v.field("store_cat_items", store_cat_items);
    }
};

struct StoreData {
    int id = 0;
    std::string name;
    std::vector<StorSubCategory> categories;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("categories", categories);
    }
};
