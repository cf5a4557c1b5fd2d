#pragma once
// The third-person throw: the projectile flies the game's ballistic arc to its target, then
// falls freely and reports its item number (its object's name) to the night manager.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ThrowItems : public wm::MonoBehaviour {
    WM_COMPONENT(ThrowItems, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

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
