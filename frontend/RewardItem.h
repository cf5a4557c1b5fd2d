#pragma once
// One record of the reward store's saved list "rstore_d" (decorations 0 to 28, the crib 29,
// boxes from 31). The fields are saved in this order: it is the save format.

#include <string>

#include "engine/core/FieldVisitor.h"

struct RewardItem {
    int id = 0;
    int type = 0;  // 0 decoration, 1 box
    std::string store_image;
    bool is_unlocked = false;
    bool isPlaced = false;
    int keysToUnlock = 0;  // not read: prices are per reward page
    int boxId = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("type", type);
        v.field("store_image", store_image);
        v.field("is_unlocked", is_unlocked);
        v.field("isPlaced", isPlaced);
        v.field("keysToUnlock", keysToUnlock);
        v.field("boxId", boxId);
    }
};
