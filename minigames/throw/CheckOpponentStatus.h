#pragma once
// On the player rig: what the rig's trigger meets along the path. An opponent that reaches
// it stops; a group's marker stops the walk and sets the group's opponents going, one a
// second; a stop marker stops the walk; the path's exit jumps the rig to the next group,
// which it turns to face.

#include <glm/vec3.hpp>

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

namespace wm {
class Collider;
}

namespace ThrowGame {

class ThrowWeaponController;

class CheckOpponentStatus : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(CheckOpponentStatus, wm::MonoBehaviour, "CheckOpponentStatus")
public:
    static constexpr int kStopMarkerLayer = 12;
    static constexpr float kDetectGap = 1;  // seconds between two opponents set going

    bool rotateTowardsTarget = false;
    glm::vec3 target{0};  // the point the rig turns to face

    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;
    // One frame's turn about the upright axis towards `target`.
    void FaceTarget(float dt);

private:
    void JumpToNextGroup(ThrowWeaponController* weapon);
    wm::Coroutine Meet(wm::Ref<wm::Collider> marker);
};

}  // namespace ThrowGame
