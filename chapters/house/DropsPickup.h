#pragma once
// The vitamin dropper in the fridge: taken whatever the hands hold, it closes the fridge.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class DropsPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(DropsPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 67;
};
