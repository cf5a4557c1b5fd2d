#pragma once
// Shows one of two versions of a fixture: 1 the new part, 0 the old part.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class LightSwitcher : public wm::MonoBehaviour {
    WM_COMPONENT(LightSwitcher, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnLightSwitch(int val);

    wm::Ref<wm::GameObject> oldPart, newPart;
};
