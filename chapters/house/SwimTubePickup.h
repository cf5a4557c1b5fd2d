#pragma once
// The swimming tube, on the washing machine or lying in the tub ("SwimtubeTub").

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class SwimTubePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(SwimTubePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 51;
};
