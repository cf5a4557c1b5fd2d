#pragma once
// The milk pack, used with what is held: the washed feeder takes the milk (which pours by
// itself in the feeder level), the coffee pack goes back for it, the cerelac pack for the water.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class MilkPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(MilkPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    void PlayerMilkPouringAnim();  // the milk pours by itself, 0.8 s after the pack is taken

private:
    void FillFeeder(ReferenceManager& house);
    void TakeWater(ReferenceManager& house);

    int id = 32;
};
