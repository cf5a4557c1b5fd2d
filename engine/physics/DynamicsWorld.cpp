#include "engine/physics/DynamicsWorld.h"

#include <algorithm>
#include <cstring>

namespace wm {

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    // A body may be made static and dynamic again in the world; a static collider never is.
    if (btRigidBody::upcast(object) || !object->isStaticObject()) wakeful_.push_back(object);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    // Bullet hands a body on to removeRigidBody.
    if (!btRigidBody::upcast(object)) Forget(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    Forget(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::Forget(const btCollisionObject* object) {
    std::erase(wakeful_, object);
    ordered_ = false;
    if (const btRigidBody* body = btRigidBody::upcast(object)) stillSaves_.erase(body);
}

namespace {

// Bit for bit, as a sum of zero and minus zero tells them apart.
bool Same(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0; }

bool Same(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row)
        if (!Same(a.getBasis()[row], b.getBasis()[row])) return false;
    return Same(a.getOrigin(), b.getOrigin());
}

}  // namespace

bool DynamicsWorld::StillSave::Holds(const btRigidBody& body, btScalar step) const {
    return revision == body.getUpdateRevisionInternal() && timeStep == step && Same(linear, body.getLinearVelocity()) &&
           Same(angular, body.getAngularVelocity());
}

// A save works the velocities out from the pose it saved last and the pose now, and saves the
// pose now; with both the same as at a save before, it would only write that save again.
void DynamicsWorld::SaveKinematic(btRigidBody& body, btScalar timeStep) {
    auto it = stillSaves_.find(&body);
    if (it != stillSaves_.end() && it->second.Holds(body, timeStep)) return;
    const bool still = Same(body.getInterpolationWorldTransform(), body.getWorldTransform());
    body.saveKinematicState(timeStep);
    if (still)
        stillSaves_[&body] = {body.getUpdateRevisionInternal(), timeStep, body.getLinearVelocity(),
                              body.getAngularVelocity()};
    else if (it != stillSaves_.end())
        stillSaves_.erase(it);
}

const std::vector<btCollisionObject*>& DynamicsWorld::Wakeful() {
    if (!ordered_) {
        std::sort(wakeful_.begin(), wakeful_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        ordered_ = true;
    }
    return wakeful_;
}

void DynamicsWorld::updateAabbs() {
    if (getForceUpdateAllAabbs()) return btDiscreteDynamicsWorld::updateAabbs();
    for (btCollisionObject* object : Wakeful())
        if (object->isActive()) updateSingleAabb(object);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* object : Wakeful()) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            SaveKinematic(*body, timeStep);
    }
}

bool DynamicsWorld::AnyDynamic() const {
    return m_nonStaticRigidBodies.size() > 0 || m_constraints.size() > 0 || m_predictiveManifolds.size() > 0;
}

// Islands join dynamic bodies only, and the solver moves nothing else.
void DynamicsWorld::calculateSimulationIslands() {
    if (AnyDynamic()) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    if (AnyDynamic()) btDiscreteDynamicsWorld::solveConstraints(info);
}

}  // namespace wm
