#pragma once
// A jump pad: the runner jumps over what follows, steering off for the jump.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class JumpButtonController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(JumpButtonController, wm::MonoBehaviour, "RunnerGame.JumpButtonController")
public:
    void OnTriggerEnter(wm::Collider* other) override;
};

}  // namespace RunnerGame
