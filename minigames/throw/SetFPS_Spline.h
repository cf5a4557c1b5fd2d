#pragma once
// On a level's path: the player rig walks this path while the level is played.

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class SetFPS_Spline : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(SetFPS_Spline, wm::MonoBehaviour, "SetFPS_Spline")
public:
    void Awake() override;
};

}  // namespace ThrowGame
