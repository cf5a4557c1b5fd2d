#pragma once
// The kid's clean clothes in the wardrobe, taken once his bag is on his table.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class KidClothesPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(KidClothesPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;

    int id = 28;
};
