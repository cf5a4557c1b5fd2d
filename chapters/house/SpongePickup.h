#pragma once
// The sponge of the dish-washing level: taken with empty hands before the plates are soaped.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class SpongePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(SpongePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 50;
};
