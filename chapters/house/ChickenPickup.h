#pragma once
// The chicken in the freezer: taken with washed hands, it closes the freezer.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ChickenPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ChickenPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 12;
};
