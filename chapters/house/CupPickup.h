#pragma once
// A coffee cup (id 0 the first, 1 the second): taken dirty to the tap while neither is clean;
// used with the coffee mug in hand, the coffee is poured into it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class CupPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CupPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 18;
};
