#pragma once
// A hand-washing basin ("WashEmptyHand" in the bathroom, "WashEmptyHand2"): used once the
// dirty diaper is in the bin, after the toilet, or in the chicken level.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class WashHandPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(WashHandPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    int id = 62;
};
