#pragma once
// The chicken's place in the microwave: a raw chicken brought in starts the roast; with empty
// hands the roasted one is taken out, steaming.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class ChickenOvenPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ChickenOvenPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void PutIn(ReferenceManager& house);

    int id = 11;
};
