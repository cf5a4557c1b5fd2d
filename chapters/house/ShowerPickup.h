#pragma once
// The shower head, for rinsing the baby in the tub after the soap (and the shampoo where there is one).

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ShowerPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ShowerPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 47;
};
