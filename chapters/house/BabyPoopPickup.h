#pragma once
// One poop on the floor, scooped with the tray; its id is its place in the controller's poops,
// and an id outside them is refused.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BabyPoopPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BabyPoopPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 1;
};
