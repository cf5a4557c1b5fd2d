#pragma once
// The finish trigger's slots, in order, and the slot the next finisher takes.

#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace WaterSlide {

class FinishPoint : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FinishPoint, wm::MonoBehaviour, "WaterSlide.FinishPoint")
public:
    void visit(wm::FieldVisitor& v) override;
    // The slot the next finisher takes (this object itself when that slot is missing).
    wm::Transform* NextSlot();
    // The counter moves on; past the last slot it goes back to `wrapTo`.
    void Advance(int wrapTo);

    std::vector<wm::Ref<wm::Transform>> finishPoints;
    int finishPointCounter = 0;
};

}  // namespace WaterSlide
