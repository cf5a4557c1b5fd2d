#pragma once
// Marks the child of an opponent group that holds its opponents.

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class EnemiesHere : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(EnemiesHere, wm::MonoBehaviour, "EnemiesHere")
};

}  // namespace ThrowGame
