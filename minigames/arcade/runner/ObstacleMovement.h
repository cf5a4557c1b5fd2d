#pragma once
// A moving obstacle: it spins, and unless it flies it crosses the track to one side and back.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "minigames/arcade/runner/LegLerp.h"

namespace RunnerGame {

class ObstacleMovement : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(ObstacleMovement, wm::MonoBehaviour, "RunnerGame.ObstacleMovement")
public:
    void visit(wm::FieldVisitor& v) override;

    float turningSpeed = 90;
    bool isMovingRight = false;
    glm::vec3 startPos{0}, endPos{0};
    bool repeatable = true;
    float speed = 1, duration = 3;
    bool isFlying = false;

    void Start() override;
    void Update() override;

private:
    void BeginLeg();
    LegLerp leg_;
    bool outward_ = true, moving_ = false;
};

}  // namespace RunnerGame
