/*
 * Alternates two hand images with an endless coroutine. Awake applies the initial flag so that the
 * right hand shows before the first flip, and Start launches the blinking.
 */
#include "core/OLV_Cursor.h"

namespace Quendax::Orlivane::Components {

WM_REGISTER_COMPONENT(OLV_Cursor)

void OLV_Cursor::BindMethods(wm::MethodTable& t) { t.Add("InitHandGrab", &OLV_Cursor::InitHandGrab); }

void OLV_Cursor::visit(wm::FieldVisitor& v) {
    v.field("Hand_Grab_Open_Image", Hand_Grab_Open_Image);
    v.field("Hand_Grab_Close_Image", Hand_Grab_Close_Image);
    v.field("isHandGrabToggle", isHandGrabToggle);
}

void OLV_Cursor::Start() { StartCoroutine(Blink()); }

void OLV_Cursor::TogglehHandGrab(bool open) {
    if (!Hand_Grab_Open_Image || !Hand_Grab_Close_Image) return;
    Hand_Grab_Open_Image->gameObject()->SetActive(open);
    Hand_Grab_Close_Image->gameObject()->SetActive(!open);
}

wm::Coroutine OLV_Cursor::Blink() {
    for (;;) {
        // The wait precedes the flip, so a cursor that starts open closes at about 0.5 seconds and
        // opens again at about 1.
        co_await wm::WaitForSeconds{kHalfPeriod};
        isHandGrabToggle = !isHandGrabToggle;
        TogglehHandGrab(isHandGrabToggle);
    }
}

}  // namespace Quendax::Orlivane::Components
