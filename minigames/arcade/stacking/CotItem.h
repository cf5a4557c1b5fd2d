#pragma once
// One thing a cot's baby may ask for: the kind tag the cot takes, its name in the alert, and
// the object shown with the baby once it has it.

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace DiaperGame {

struct CotItem {
    std::string popupSprite;
    int id = 0;
    wm::Ref<wm::GameObject> babyItem;
    std::string itemTag, itemtagValue;
    bool isItemHideOnDemand = false;

    void visit(wm::FieldVisitor& v) {
        v.field("popupSprite", popupSprite);
        v.field("id", id);
        v.field("babyItem", babyItem);
        v.field("itemTag", itemTag);
        v.field("itemtagValue", itemtagValue);
        v.field("isItemHideOnDemand", isItemHideOnDemand);
    }
};

}  // namespace DiaperGame
