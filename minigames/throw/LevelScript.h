#pragma once
// On a normal (not boss) level object: the weapon plays a normal level, the rig walks, and
// time runs.

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class LevelScript : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LevelScript, wm::MonoBehaviour, "LevelScript")
public:
    void Start() override;
};

}  // namespace ThrowGame
