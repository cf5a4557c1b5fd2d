#pragma once
// An obstacle on the track: it knocks one diamond off the bar and shakes the camera.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class ObstacleController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(ObstacleController, wm::MonoBehaviour, "RunnerGame.ObstacleController")
public:
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;
};

}  // namespace RunnerGame
