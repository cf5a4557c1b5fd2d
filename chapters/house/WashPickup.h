#pragma once
// The kitchen tap: with something in hand it starts or stops washing it; with empty hands,
// when they are to be washed, it washes them.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class WashPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(WashPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 63;
};
