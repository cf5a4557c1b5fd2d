#pragma once
// Marks the runner's finish panel, the one that holds the mystery box.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class FinishPanel : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(FinishPanel, wm::MonoBehaviour, "RunnerGame.FinishPanel")
};

}  // namespace RunnerGame
