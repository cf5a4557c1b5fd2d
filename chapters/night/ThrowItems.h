#pragma once
// The third-person throw: the projectile flies a ballistic arc to its target, then falls freely
// and reports its item number (its object's name) to the night manager.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ThrowItems : public wm::MonoBehaviour {
    WM_COMPONENT(ThrowItems, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // The launch for a target `distance` away: speeds along the aim and up, and the time aloft.
    struct Flight {
        float v = 0, vx = 0, vy = 0, time = 0;
    };
    static constexpr float kDefaultAngle = 45;
    static constexpr float kMaxFlightTime = 5;
    // An angle outside (0, 90) has no arc to the target: 45 is flown instead (logged).
    static float UsableAngle(float firingAngle);
    static Flight Plan(float distance, float firingAngle, float gravity);
    // The item number a landed projectile reports: its name as a whole number, else 0.
    static int ItemNumber(const std::string& name);

    wm::Ref<wm::GameObject> Target, Projectile;
    float firingAngle = 90;
    float gravity = 9.8f;

    void SetTarget(wm::GameObject* throwTagrat) { Target = throwTagrat; }
    void ThrowObject();

private:
    wm::Coroutine Fly();
};
