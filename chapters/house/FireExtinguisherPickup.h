#pragma once
// The fire extinguisher on the kitchen wall: taken with empty hands to the fires, in the house
// or in the low-memory house, whichever controller runs.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class FireExtinguisherPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FireExtinguisherPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 22;
};
