#pragma once
// The mixing bowl: it takes the powder, the water and the spatula, and is taken once the food
// is mixed.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class BowlPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BowlPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void TakeIn(ReferenceManager& house);

    int id = 6;
};
