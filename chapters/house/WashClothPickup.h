#pragma once
// A cloth to wash by hand; `clothes_id` picks its model in the hand.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class WashClothPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(WashClothPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 61;
    int clothes_id = 0;
};
