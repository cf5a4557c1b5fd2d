#pragma once
// Hands a fixed set of targets to an IKControl and switches it on while this object is on.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IKControl.h"

class Ik_Updater : public wm::MonoBehaviour {
    WM_COMPONENT(Ik_Updater, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    wm::Ref<IKControl> _IK_Control;
    wm::Ref<wm::Transform> RH;
    wm::Ref<wm::Transform> LH;
    wm::Ref<wm::Transform> LookAt;
};
