#pragma once
// One burning spot: sprayed with whatever is in hand, its flame fades out; its id is its place
// in the controller's fires, and an id outside them is refused.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class FirePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FirePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 23;
};
