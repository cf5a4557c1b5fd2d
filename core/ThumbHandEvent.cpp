/*
 * Passes a call made by method name, such as one from an animation event, on to FrontendCalls.
 */
#include "core/ThumbHandEvent.h"

#include "core/FrontendCalls.h"


WM_REGISTER_COMPONENT(ThumbHandEvent)

void ThumbHandEvent::BindMethods(wm::MethodTable& t) { t.Add("HideThumbHands", &ThumbHandEvent::HideThumbHands); }

void ThumbHandEvent::HideThumbHands() {
    FrontendCalls::HideThumbHands();
}
