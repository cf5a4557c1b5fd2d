#pragma once
// A simple mover: the horizontal axis turns the object about its up axis and the vertical
// axis pushes it along its forward direction.

#include "engine/core/MonoBehaviour.h"

class Movement : public wm::MonoBehaviour {
    WM_COMPONENT(Movement, wm::MonoBehaviour)
public:
    float inputX = 0, inputZ = 0;

    static constexpr float kTurnRate = 50, kMoveRate = 25;  // degrees and units per second at full tilt

    void Update() override;
};
