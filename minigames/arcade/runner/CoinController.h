#pragma once
// A coin on the track: touched by the runner, it sends a coin icon flying to the counter.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class CoinController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(CoinController, wm::MonoBehaviour, "RunnerGame.CoinController")
public:
    void OnTriggerEnter(wm::Collider* other) override;
};

}  // namespace RunnerGame
