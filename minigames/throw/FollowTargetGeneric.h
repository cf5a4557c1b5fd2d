#pragma once
// Keeps a throw-game object at the offset it had from its target when it was switched on.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class FollowTargetGeneric : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FollowTargetGeneric, wm::MonoBehaviour, "FollowTargetGeneric")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> target;
    glm::vec3 offset{0};

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace ThrowGame
