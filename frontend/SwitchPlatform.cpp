/*
 * Shows one button group and hides the other, at Start and when SwitchLayout is called by its
 * bound name.
 */
#include "frontend/SwitchPlatform.h"

#include "core/SetShown.h"

WM_REGISTER_COMPONENT(SwitchPlatform)

void SwitchPlatform::BindMethods(wm::MethodTable& t) { t.Add("SwitchLayout", &SwitchPlatform::SwitchLayout); }

void SwitchPlatform::visit(wm::FieldVisitor& v) {
    v.field("btns_android", btns_android);
    v.field("btn_ios", btn_ios);
}

void SwitchPlatform::SwitchLayout() {
    SetShown(btns_android, true);
    SetShown(btn_ios, false);
}
