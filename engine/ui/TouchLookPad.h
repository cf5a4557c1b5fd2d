#pragma once
// The drag-to-look area: every drag movement on it, in pixels times the sensitivity,
// becomes the next frame's look delta ("Mouse X", "Mouse Y").

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace wm {

class TouchLookPad : public MonoBehaviour, public IInitializePotentialDragHandler, public IDragHandler {
    WM_COMPONENT(TouchLookPad, MonoBehaviour)
public:
    float sensitivity = 1;

    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;
    void visit(FieldVisitor& v) override;
};

}  // namespace wm
