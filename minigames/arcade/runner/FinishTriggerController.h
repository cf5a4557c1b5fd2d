#pragma once
// The finish line: steering and running stop, the runner walks to the first finish point and
// dances, and the finish panel follows.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class MainPlayer;

class FinishTriggerController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(FinishTriggerController, wm::MonoBehaviour, "RunnerGame.FinishTriggerController")
public:
    void OnTriggerEnter(wm::Collider* other) override;

private:
    static void Arrive(MainPlayer& runner);
    bool crossed_ = false;
};

}  // namespace RunnerGame
