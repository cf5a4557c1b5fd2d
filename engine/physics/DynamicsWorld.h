#pragma once
// Inside the physics module only: Bullet's dynamics world, less its passes over every object
// in each step. Our static colliders sleep from the start and nothing wakes them (Bullet wakes a
// static object only when forced, and we force only bodies), so the boxes to refresh and the
// kinematic poses to save are found among the bodies and the triggers that follow them; a
// kinematic body that stood still through its last save is not saved again while nothing about
// it changes (its velocities would come out the same); and while no body is dynamic, there are
// no islands to build nor contacts to solve.

#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace wm {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;
    void solveConstraints(btContactSolverInfo& info) override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;

private:
    // Whether anything is simulated rather than placed: a dynamic body, awake or not, or a
    // constraint between bodies.
    bool AnyDynamic() const;
    void Forget(const btCollisionObject* object);
    void SaveKinematic(btRigidBody& body, btScalar timeStep);
    // A kinematic body's last save, made with it standing where it stood at the one before.
    struct StillSave {
        int revision = 0;  // the body's, after the save: it moves on with any pose or velocity set
        btScalar timeStep = 0;
        btVector3 linear, angular;
        bool Holds(const btRigidBody& body, btScalar step) const;
    };
    // The objects that may be awake, in the world's order, as Bullet visits them.
    const std::vector<btCollisionObject*>& Wakeful();

    std::vector<btCollisionObject*> wakeful_;  // all but the static colliders
    bool ordered_ = true;  // a removal moves the world's last object into the gap
    std::unordered_map<const btRigidBody*, StillSave> stillSaves_;
};

}  // namespace wm
