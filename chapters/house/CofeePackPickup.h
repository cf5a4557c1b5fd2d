#pragma once
// The coffee pack: taken with empty hands once the cup is clean.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class CofeePackPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CofeePackPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 16;
};
