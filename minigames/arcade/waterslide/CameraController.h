#pragma once
// A plain follow camera: it keeps the offset from its target it had at the start, and never turns.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace WaterSlide {

class CameraController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CameraController, wm::MonoBehaviour, "WaterSlide.CameraController")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    wm::Ref<wm::GameObject> target;
    glm::vec3 initialOffset{0};
};

}  // namespace WaterSlide
