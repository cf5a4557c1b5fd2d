#pragma once
// A floating pickup: it swings about its vertical axis and bobs up and down.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "minigames/arcade/runner/LegLerp.h"

namespace RunnerGame {

class CollectibleMovement : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CollectibleMovement, wm::MonoBehaviour, "RunnerGame.CollectibleMovement")
public:
    void visit(wm::FieldVisitor& v) override;

    float turningSpeed = 50;
    glm::vec3 startPos{0}, endPos{0};
    bool repeatable = true;
    float speed = 1, duration = 3;
    float rotationRange = 40, maxangle = 130, minangle = 50;
    float multiplyer = 1;  // the swing's direction
    float currentRotationVal = 0;
    glm::vec3 rotation{0, 1, 0};

    void Start() override;
    void Update() override;

private:
    void Swing();
    void Bob();
    LegLerp leg_;
    bool rising_ = true;
};

}  // namespace RunnerGame
