#pragma once
// The toilet: the mother's own chore, then the flush.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PoopPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PoopPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 42;
};
