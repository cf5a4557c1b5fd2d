#pragma once
// Moves its object sideways by the drag of the first finger, scaled by a multiplier (0 turns
// steering off), within lateral limits in its parent's space.

#include "engine/core/MonoBehaviour.h"

namespace wm {

class DragTranslate : public MonoBehaviour {
    WM_COMPONENT(DragTranslate, MonoBehaviour)
public:
    void visit(FieldVisitor& v) override;

    float multiplier = 1;  // metres per screen height of drag
    float minX = -4, maxX = 4;
    float screenHeight = 2340;  // pixels the drag is measured against

    void Update() override;
    // The sideways step for a drag of `pixels`, from local x `x`, within the limits.
    float Step(float x, float pixels) const;
};

}  // namespace wm
