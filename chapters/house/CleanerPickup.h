#pragma once
// The floor cleaner: taken after the bath to clean the pee, or in the cleaning level for its
// first floor spot, without becoming the held item.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class CleanerPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CleanerPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

private:
    void ForThePee(ReferenceManager& house);
    void ForTheFloor(ReferenceManager& house);

    int id = 14;
};
