#pragma once
// The puppy chapter's thrower: flies its object along the one ballistic arc onto its target
// and tells the level controller, by the object's name, what has landed. In the chapter's
// namespace: its name is also the test framework's.

#include <string_view>

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace puppy {

class testing : public wm::MonoBehaviour {
    WM_COMPONENT(testing, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override { StopAllCoroutines(); }

    wm::Ref<wm::Transform> Target;
    float firingAngle = 45;
    float gravity = 9.8f;
    wm::Ref<wm::Transform> Projectile;
    wm::Ref<wm::Transform> myTransform;

    void SimulateProjectile();
    void StartThrow() { SimulateProjectile(); }
    // What landing the object named `name` tells the controller.
    static void Landed(std::string_view name);

private:
    wm::Coroutine Flight();
};

}  // namespace puppy
