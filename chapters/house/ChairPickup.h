#pragma once
// The baby chair: it takes the baby from the mother's arms.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ChairPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ChairPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 10;
};
