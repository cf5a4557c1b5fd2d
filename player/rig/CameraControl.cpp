/*
 * Registers the component and names its serialized fields; it runs no behaviour of its own.
 */
#include "player/rig/CameraControl.h"

WM_REGISTER_COMPONENT(CameraControl)

void CameraControl::visit(wm::FieldVisitor& v) {
    v.field("thirdPersonActive", thirdPersonActive);
    v.field("zoomDistance", zoomDistance);
    v.field("currentDistance", currentDistance);
    v.field("weaponObj", weaponObj);
}
