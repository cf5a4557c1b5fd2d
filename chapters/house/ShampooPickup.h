#pragma once
// The shampoo, taken once the baby in the tub is soaped.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ShampooPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ShampooPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 46;
};
