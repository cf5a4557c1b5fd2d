#pragma once
// Pins the right hand, the left hand and the gaze of a humanoid to target objects in its
// animator's inverse-kinematics pass.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
class Transform;
}  // namespace wm

class IKControl : public wm::MonoBehaviour {
    WM_COMPONENT(IKControl, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Update() override;
    void OnAnimatorIK(int layer);

    void set_lookAt_target(wm::Transform* target) { lookObj = target; }

    wm::Ref<wm::Animator> animator;
    bool ikActive = false;
    bool In_Update = false;
    wm::Ref<wm::Transform> rightHandObj;
    wm::Ref<wm::Transform> LeftHandObj;
    wm::Ref<wm::Transform> lookObj;
    float range = 0;  // kept for scene files; the weights do not use it
    bool Is_DistanceBasedWeight = false;  // kept for scene files; the weights do not use it

private:
    void Pin(int goal, wm::Transform* target);
    void Release(int goal);
};
