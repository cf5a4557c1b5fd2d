#pragma once
// The plate stand of the dish-washing level: a washed plate in hand goes onto it; the last
// plate completes the level.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PlateStandPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PlateStandPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 40;
};
