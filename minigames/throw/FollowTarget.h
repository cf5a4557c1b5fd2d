#pragma once
// Keeps a throw-game object at the offset it had from its target when told to start, and
// puts it back at its own place when told to stop.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class FollowTarget : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FollowTarget, wm::MonoBehaviour, "ThrowGame.FollowTarget")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> target;
    glm::vec3 offset{0}, initialOffset{0}, pos{0}, vel{0};
    bool initialCamOff = false, initialMovement = false, move = false;
    glm::quat initalRotation{1, 0, 0, 0};

    void OnEnable() override;
    void LateUpdate() override;
    void StartMove();
    void StopMove();
    void ResetOffset();
    void AfterDelay() { initialCamOff = true; }
};

}  // namespace ThrowGame
