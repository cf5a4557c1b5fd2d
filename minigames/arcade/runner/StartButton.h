#pragma once
// The tap-to-play control: the tap starts the run.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class StartButton : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(StartButton, wm::MonoBehaviour, "RunnerGame.StartButton")
public:
    static void BindMethods(wm::MethodTable& t);
    void GameStart();
};

}  // namespace RunnerGame
