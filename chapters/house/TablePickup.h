#pragma once
// The dining table: it takes the roast chicken, the washed coffee cup, the kid's toasts and
// the jam, whichever the hand brings.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class TablePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(TablePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void PutChicken(ReferenceManager& house);
    void PutCup(ReferenceManager& house);
    void ServeToasts(ReferenceManager& house);
    void PutJam(ReferenceManager& house);

    int id = 52;
};
