#pragma once
// The baby crawled off under the kitchen table: lifted with empty hands, it is in the arms.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BabyPickupUT : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BabyPickupUT, wm::MonoBehaviour)
public:
    static constexpr float kBabyVolume = 0.85f;

    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 0;
};
