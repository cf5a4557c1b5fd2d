#pragma once
// An item the player can pick up in third person: its number for the level's script.

#include "engine/core/MonoBehaviour.h"

class PickUpItem : public wm::MonoBehaviour {
    WM_COMPONENT(PickUpItem, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("itemId", itemId); }

    int itemId = 0;

    void PickUpItems();
};
