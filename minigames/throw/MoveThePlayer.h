#pragma once
// The player rig's walker: whether the rig is walking (throws wait while it does), and a
// straight walk towards a point when one is given.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class MoveThePlayer : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MoveThePlayer, wm::MonoBehaviour, "MoveThePlayer")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> target;
    float walkSpeed = 10;
    float lookSpeed = 0.2f;
    bool move = true;
    glm::quat initialRotation{1, 0, 0, 0};
    glm::vec3 initialPosition{0};

    // The rig's walker, or null when the rig has none.
    static MoveThePlayer* OfRig();

    void Start() override;
    void Update() override;
};

}  // namespace ThrowGame
