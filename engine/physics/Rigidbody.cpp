/*
 * Bridges the component to its Bullet body, which exists only while the component is in the
 * simulation. Velocities live in the body during that time and in the component's own fields
 * otherwise; EngineEnable and EngineDisable carry them across. Reads go through Body, while forces
 * and velocity changes go through Driven, which refuses kinematic bodies, brings settings up to
 * date and wakes the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"

namespace wm {

WM_REGISTER_COMPONENT(Rigidbody)

namespace {

// The Bullet body while the component is in the simulation.
btRigidBody* Body(const Rigidbody* rb) {
    BodySlot* slot = BulletWorld::Get().Find(rb);
    return slot ? slot->body.get() : nullptr;
}

// Forces only move a body that physics drives; its mass and frozen axes are the latest.
btRigidBody* Driven(const Rigidbody* rb) {
    BodySlot* slot = BulletWorld::Get().Find(rb);
    if (!slot || rb->isKinematic) return nullptr;
    // Mass and constraints are plain public fields that can change without notice, so they are
    // applied before the force that depends on them.
    BulletWorld::Get().ApplySettings(*slot);
    // Bullet does not move a sleeping body, so without waking it a new force or velocity would
    // show no effect.
    slot->body->activate(true);
    return slot->body.get();
}

}  // namespace

void Rigidbody::visit(FieldVisitor& v) {
    v.field("mass", mass);
    v.field("drag", drag);
    v.field("angularDrag", angularDrag);
    v.field("useGravity", useGravity);
    v.field("isKinematic", isKinematic);
    v.field("constraints", constraints);
    v.field("collisionDetectionMode", collisionDetectionMode);
    // Checked only when reading, since a number from a file can be cast to a value the enum does
    // not have.
    if (v.reading() && (static_cast<int>(collisionDetectionMode) < 0 || static_cast<int>(collisionDetectionMode) > 3))
        throw FieldError("field 'collisionDetectionMode': must be 0 to 3");
}

void Rigidbody::EngineEnable() {
    BulletWorld& world = BulletWorld::Get();
    // Must come first: Body finds the slot that Add makes, and its result is used below without a
    // null check.
    world.Add(this);
    btRigidBody* body = Body(this);
    body->setLinearVelocity(ToBt(velocity_));
    body->setAngularVelocity(ToBt(angularVelocity_));
}

void Rigidbody::EngineDisable() {
    // Saved before Remove, after which the body can no longer be found; the next EngineEnable
    // hands these values back.
    if (btRigidBody* body = Body(this)) {
        velocity_ = ToGlm(body->getLinearVelocity());
        angularVelocity_ = ToGlm(body->getAngularVelocity());
    }
    BulletWorld::Get().Remove(this);
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* body = Body(this);
    return body ? ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    // Kept even when no body takes it, so a velocity set on an inactive object is applied on
    // entry.
    velocity_ = v;
    if (btRigidBody* body = Driven(this)) body->setLinearVelocity(ToBt(v));
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = Body(this);
    return body ? ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* body = Driven(this)) body->setAngularVelocity(ToBt(w));
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = Driven(this);
    if (!body) return;
    const btVector3 f = ToBt(force);
    // Bullet divides by mass, so multiplying by it first cancels it out: an acceleration of 3 on a
    // mass of 2 is applied as a force of 6. The floor is the same 1e-7 that the mass field
    // promises.
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        case ForceMode::Acceleration: body->applyCentralForce(f * m); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->applyCentralImpulse(f * m); break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* body = Driven(this);
    if (!body) return;
    const btVector3 f = ToBt(force);
    // Bullet wants the offset from the centre of mass along world axes, not a world point. With
    // the centre at (1, 0, 0), a force (3, 0, 0) at (1, 2, 0) has the arm (0, 2, 0) and adds a
    // torque of (0, 0, -6).
    const btVector3 arm = ToBt(worldPoint) - body->getCenterOfMassPosition();
    const float m = std::max(mass, 1e-7f);
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, arm); break;
        case ForceMode::Acceleration: body->applyForce(f * m, arm); break;
        case ForceMode::Impulse: body->applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: body->applyImpulse(f * m, arm); break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = Driven(this);
    if (!body) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        // Per unit of inertia: an angular acceleration or velocity change whatever the shape.
        case ForceMode::Acceleration: body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t); break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses the angular factor that Bullet's torque calls
            // apply, so it is multiplied in by hand; a factor of (1, 0, 1) turns a change of (1,
            // 2, 0) into (1, 0, 0).
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }
glm::quat Rigidbody::rotation() const { return transform()->rotation(); }
// This and MoveRotation change only the transform; the Bullet body is not touched here.
void Rigidbody::MovePosition(const glm::vec3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const glm::quat& q) { transform()->SetRotation(q); }

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Body(this);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* body = Body(this);
    if (!body || isKinematic) return;
    // Velocities are cleared before the state changes, so a later WakeUp starts from rest instead
    // of resuming the old motion.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Uses Body and not Driven, so kinematic bodies can be woken too and no settings are applied.
    if (btRigidBody* body = Body(this)) body->activate(true);
}

}  // namespace wm
