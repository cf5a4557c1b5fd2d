#pragma once
// The kid's school bag: taken with empty hands to the kid.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BagPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BagPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 2;
};
