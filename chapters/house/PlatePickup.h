#pragma once
// The chicken's plate: taken with washed hands, it carries the chicken.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PlatePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PlatePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 38;
};
