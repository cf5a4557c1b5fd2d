#pragma once
// The tub's tap: with empty hands it starts filling the tub of the bath levels.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class TubFillPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(TubFillPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 58;
};
