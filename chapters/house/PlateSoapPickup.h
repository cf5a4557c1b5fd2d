#pragma once
// The dirty plates of the dish-washing level: used with the sponge in hand, one plate is
// soaped by a hand animation.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PlateSoapPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PlateSoapPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 39;
};
