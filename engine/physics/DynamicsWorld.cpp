#include "engine/physics/DynamicsWorld.h"

#include <algorithm>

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
            body->saveKinematicState(timeStep);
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
