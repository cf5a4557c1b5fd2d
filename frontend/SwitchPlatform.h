#pragma once
// Shows the Android layout of a menu's buttons and hides the other platform's.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class SwitchPlatform : public wm::MonoBehaviour {
    WM_COMPONENT(SwitchPlatform, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> btns_android, btn_ios;

    void Start() override { SwitchLayout(); }
    void SwitchLayout();
};
