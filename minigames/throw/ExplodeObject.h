#pragma once
// A breakable of a throw-game level: when enabled it bursts into its parts, which fly apart,
// settle after a moment and vanish when the level calls for it.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Rigidbody;
}

namespace ThrowGame {

class ExplodeObject : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(ExplodeObject, wm::MonoBehaviour, "ExplodeObject")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::GameObject>> objectParts;
    float force = 200;
    bool MonsterLev = false;  // every child is a part; else child 0 is the whole model

    void OnEnable() override;
    void SetVelocityToZero();
    void MakeAllObjectsFall();

    // Gives a part a body of its own and shows it.
    static wm::Rigidbody* Loosen(wm::GameObject& part);
    // Stops parts 1 to count − 2; the first and the last keep flying.
    static void StopMiddleParts(const std::vector<wm::Ref<wm::GameObject>>& parts, int count);
    // The fall-on-ground burst, where a breakable breaks.
    static void PlayBurst(const glm::vec3& at);

private:
    bool burst_ = false;
};

}  // namespace ThrowGame
