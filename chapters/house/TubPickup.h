#pragma once
// The tub: the baby goes in for the bath, or the swimming tube before him.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class TubPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(TubPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 59;

private:
    void BabyIn(ReferenceManager& house);
    void TubeIn(ReferenceManager& house);
};
