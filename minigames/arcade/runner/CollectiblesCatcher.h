#pragma once
// Marks the runner's catcher of pickups.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class CollectiblesCatcher : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CollectiblesCatcher, wm::MonoBehaviour, "RunnerGame.CollectiblesCatcher")
};

}  // namespace RunnerGame
