#pragma once
// The aim drag: turns the aim pivot (which carries the camera and the aim point) by the
// drag axes times the sensitivity, within fixed pitch and yaw limits; frozen while the
// diaper is out.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class TouchCtrl : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(TouchCtrl, wm::MonoBehaviour, "TouchCtrl")
public:
    void visit(wm::FieldVisitor& v) override;

    float sensitivity = 50;  // degrees a second per unit of drag axis
    float x = 0, y = 0;
    float xRotation = 0, yRotation = 0;
    float timeCount = 1;
    float minX = -30, maxX = 30, minY = -30, maxY = 30;
    glm::quat targetRotation{1, 0, 0, 0};
    glm::quat initialRotation{1, 0, 0, 0};
    glm::vec3 initialPosition{0};
    bool isMoving = false;

    // An angle in degrees brought into -180..180 (350 reads as -10).
    static float Wrap(float degrees);
    // The aim finger (or, on a desktop, the left mouse button): pressed, held and lifted
    // this frame.
    static bool Pressed();
    static bool Held();
    static bool Lifted();
    // The aim control on the aim pivot, or null.
    static TouchCtrl* OnAimPivot();

    void Awake() override;
    void Start() override;
    void Update() override;
    // One frame's turn by the drag axes over `dt` seconds.
    void Turn(float axisX, float axisY, float dt);
};

}  // namespace ThrowGame
