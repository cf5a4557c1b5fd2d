/*
 * Feeds each drag movement, scaled by the sensitivity, to Input, but only while the component is
 * active and enabled.
 */
#include "engine/ui/TouchLookPad.h"

#include "engine/input/Input.h"

namespace wm {

WM_REGISTER_COMPONENT(TouchLookPad)

void TouchLookPad::OnDrag(PointerEventData& data) {
    if (isActiveAndEnabled()) Input::FeedLook(data.delta * sensitivity);
}

void TouchLookPad::visit(FieldVisitor& v) { v.field("sensitivity", sensitivity); }

}  // namespace wm
