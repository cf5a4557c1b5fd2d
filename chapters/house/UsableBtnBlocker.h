#pragma once
// A timed blocker on an image of the use button: each time it is enabled it schedules
// HideBlocker after `timetoHide` seconds, which switches that image off.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UsableBtnBlocker : public wm::MonoBehaviour {
    WM_COMPONENT(UsableBtnBlocker, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("timetoHide", timetoHide); }
    void Start() override;
    void OnEnable() override { Invoke("HideBlocker", timetoHide); }
    void HideBlocker();

    float timetoHide = 0.6f;
    wm::Ref<wm::Image> imgtoDisable;
};
