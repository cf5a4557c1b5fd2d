#pragma once
// A body that physics moves: mass, gravity, drag, velocities, forces and impulses, frozen
// axes, kinematic control and sleep. It owns the colliders on its object and on children
// that have no rigid body of their own; after every physics step its transform is written
// from the simulation, and a transform moved by the game teleports the body.
//
// A rigid body collides as the layer of its own object. Its centre of mass is its object's
// origin.

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wm {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Frozen axes, as flags; the rotation axes are world axes.
enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Continuous modes sweep fast bodies so that they do not pass through thin walls.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody final : public Component {
    WM_COMPONENT(Rigidbody, Component)
public:
    float mass = 1;            // kilograms; values below 1e-7 count as 1e-7
    float drag = 0;            // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = RigidbodyConstraintsNone;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);

    // Forces act during the next physics step; impulses and velocity changes at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    glm::vec3 position() const;
    glm::quat rotation() const;
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void visit(FieldVisitor& v) override;

protected:
    bool WantsEnableCalls() const override { return true; }
    void EngineEnable() override;
    void EngineDisable() override;

private:
    // Kept while the body is not in the simulation (inactive object), given to it on entry.
    glm::vec3 velocity_{0}, angularVelocity_{0};
};

}  // namespace wm
