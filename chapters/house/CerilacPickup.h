#pragma once
// The baby-food pack: taken with empty hands to the bowl.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class CerilacPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CerilacPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 9;
};
