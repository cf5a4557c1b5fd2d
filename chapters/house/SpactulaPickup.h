#pragma once
// The spatula: swapped for the water bottle once the powder and the water are in the bowl.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class SpactulaPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(SpactulaPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 49;
};
