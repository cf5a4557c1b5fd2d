#pragma once
// The camera's sway as the player walks: pitch and yaw follow the distance travelled, and
// stay still while the player stands.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class Wobble : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(Wobble, wm::MonoBehaviour, "Wobble")
public:
    void visit(wm::FieldVisitor& v) override;

    float amount = 10;
    float speed = 1;
    glm::vec3 lastPos{0};
    float dist = 0;
    glm::vec3 rotation{0};

    void Start() override;
    void Update() override;
};

}  // namespace ThrowGame
