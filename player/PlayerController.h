#pragma once
// Reads the input axes each frame and hands the motor a world-space velocity (not along the
// body's facing, and no faster on a diagonal) and the turns of the look drag.

#include "engine/core/MonoBehaviour.h"
#include "player/PlayerMotor.h"

class PlayerController : public wm::MonoBehaviour {
    WM_COMPONENT(PlayerController, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    float speed = 5, senstivity = 3;
    wm::Ref<PlayerMotor> motor;

    void Start() override { motor = GetComponent<PlayerMotor>(); }
    void Update() override;
};
