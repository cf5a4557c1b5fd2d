#pragma once
// A throw-game pop-up that grows and rises out of the way when shown, then hides back at
// its place.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class AnimateObject : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(AnimateObject, wm::MonoBehaviour, "AnimateObject")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    glm::vec3 initialPosition{0};
    float duration = 1;

    void Awake() override;
    void OnEnable() override;
    void TurnOff();
};

}  // namespace ThrowGame
