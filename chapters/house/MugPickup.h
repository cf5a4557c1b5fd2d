#pragma once
// The coffee mug: taken with empty hands once the coffee is ready.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class MugPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(MugPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 33;
};
