#pragma once
// A key on the track: a key icon flies to the counter; no keys while every reward is unlocked.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class KeyController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(KeyController, wm::MonoBehaviour, "RunnerGame.KeyController")
public:
    void OnEnable() override;
    void OnTriggerEnter(wm::Collider* other) override;
};

}  // namespace RunnerGame
