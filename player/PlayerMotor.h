#pragma once
// Drives a rigid body: each physics step it moves by the stored velocity and turns by the
// stored rotation; the camera turns only when asked.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

class PlayerMotor : public wm::MonoBehaviour {
    WM_COMPONENT(PlayerMotor, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("cam", cam); }

    glm::vec3 velocity{0}, rotation{0}, camera_rotation{0};
    wm::Ref<wm::Camera> cam;
    wm::Ref<wm::Rigidbody> rb;

    void Start() override { rb = GetComponent<wm::Rigidbody>(); }
    void FixedUpdate() override;
    void Move(glm::vec3 _velociy) { velocity = _velociy; }
    void Rotate(glm::vec3 _rotation) { rotation = _rotation; }
    void RotateCamera(glm::vec3 _cam_rotation) { camera_rotation = _cam_rotation; }
    // Turns the camera by the stored camera rotation, in its own frame.
    void RotateCamera();

    // Squared lengths below this count as no motion.
    static constexpr float kStill = 1e-10f;
};
