/*
 * Hands out finish slots through a shared counter: callers read NextSlot first, then call Advance.
 */
#include "minigames/arcade/waterslide/FinishPoint.h"

#include "engine/core/FieldVisitor.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(FinishPoint)

void FinishPoint::visit(wm::FieldVisitor& v) {
    v.field("finishPoints", finishPoints);
    v.field("finishPointCounter", finishPointCounter);
}

wm::Transform* FinishPoint::NextSlot() {
    const bool held = finishPointCounter >= 0 && finishPointCounter < static_cast<int>(finishPoints.size());
    return held && finishPoints[finishPointCounter] ? finishPoints[finishPointCounter].get() : transform();
}

void FinishPoint::Advance(int wrapTo) {
    // With three slots the counter goes 0, 1, 2 and then to `wrapTo`.
    if (++finishPointCounter >= static_cast<int>(finishPoints.size())) finishPointCounter = wrapTo;
}

}  // namespace WaterSlide
