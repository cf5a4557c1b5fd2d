/*
 * Sets both parts from one value, so that showing one hides the other.
 */
#include "chapters/house/LightSwitcher.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(LightSwitcher)

void LightSwitcher::BindMethods(wm::MethodTable& t) { t.Add("OnLightSwitch", &LightSwitcher::OnLightSwitch); }

void LightSwitcher::visit(wm::FieldVisitor& v) {
    v.field("oldPart", oldPart);
    v.field("newPart", newPart);
}

void LightSwitcher::OnLightSwitch(int val) {
    // A value such as 2 is ignored and leaves both parts as they are.
    if (val != 0 && val != 1) return;
    if (newPart) newPart->SetActive(val == 1);
    if (oldPart) oldPart->SetActive(val == 0);
}
