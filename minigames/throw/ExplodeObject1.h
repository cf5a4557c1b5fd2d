#pragma once
// A crate of a throw-game level: when enabled its whole model gives way to its pieces, which
// are thrown up and away from the diaper.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class ExplodeObject1 : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(ExplodeObject1, wm::MonoBehaviour, "ExplodeObject1")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::GameObject>> objectParts;
    float force = 0.2f;

    void OnEnable() override;
    void SetVelocityToZero();

private:
    bool burst_ = false;
};

}  // namespace ThrowGame
