#pragma once
// A scrolling water surface: its own material's main texture slides a little each physics step.

#include <glm/vec2.hpp>

#include "engine/core/MonoBehaviour.h"

namespace WaterSlide {

class animatedwater : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(animatedwater, wm::MonoBehaviour, "WaterSlide.animatedwater")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

    float speedX = 0.1f, speedY = 0.1f;  // texture units a second
    float curX = 0, curY = 0;
};

}  // namespace WaterSlide
