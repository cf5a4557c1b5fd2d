#pragma once
// The powder bottle by the cradle, taken once the old diaper is in the bin and the hands are washed.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class PowderPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PowderPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    static constexpr float kPowderRate = 0.4f;  // the powdering bar starts at 0 %

    int id = 43;
};
