/*
 * Passes the calls made on an agent component on to the shared NavWorld, which holds the agent's
 * moving state in an AgentSlot; the component keeps only its tuning fields. Enabling adds the
 * agent to that world and disabling removes it. Calls about the path or the motion look the slot
 * up first, and without one they answer neutrally: false, zero, an empty list, PathInvalid or the
 * transform's own position.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"

namespace wm {

WM_REGISTER_COMPONENT(NavMeshAgent)

namespace {
// Asked for anew on each call, since the component keeps no slot pointer of its own; the result
// can be null and has to be tested.
AgentSlot* Slot(const NavMeshAgent* a) { return NavWorld::Get().Ready(a); }
}  // namespace

// Tuning only: the destination, the path and the stop live in the slot and are not visited.
void NavMeshAgent::visit(FieldVisitor& v) {
    v.field("speed", speed);
    v.field("angularSpeed", angularSpeed);
    v.field("acceleration", acceleration);
    v.field("stoppingDistance", stoppingDistance);
    v.field("radius", radius);
    v.field("height", height);
    v.field("baseOffset", baseOffset);
    v.field("updatePosition", updatePosition);
    v.field("updateRotation", updateRotation);
}

void NavMeshAgent::EngineEnable() { NavWorld::Get().Add(this); }
void NavMeshAgent::EngineDisable() { NavWorld::Get().Remove(this); }

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    AgentSlot* s = Slot(this);
    if (!s) {
        Log::Error("SetDestination can only be called on an active agent (" + GetName() + ")");
        return false;
    }
    return NavWorld::Get().SetDestination(*s, target);
}

glm::vec3 NavMeshAgent::destination() const {
    const AgentSlot* s = Slot(this);
    // Falling back to the agent's own position makes the distance to its destination zero when it
    // has none.
    return s && s->hasDestination ? s->destination : transform()->position();
}

bool NavMeshAgent::isStopped() const {
    const AgentSlot* s = Slot(this);
    return s && s->stopped;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (AgentSlot* s = Slot(this))
        NavWorld::Get().SetStopped(*s, stopped);
    else
        Log::Error("isStopped can only be set on an active agent (" + GetName() + ")");
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    AgentSlot* s = Slot(this);
    return s && NavWorld::Get().Warp(*s, position);
}

void NavMeshAgent::ResetPath() {
    if (AgentSlot* s = Slot(this)) NavWorld::Get().ResetPath(*s);
}

bool NavMeshAgent::isOnNavMesh() const {
    const AgentSlot* s = Slot(this);
    // Having a slot is not enough: one with a negative index is known to the world but stands on
    // no mesh.
    return s && s->index >= 0;
}

bool NavMeshAgent::pathPending() const {
    const AgentSlot* s = Slot(this);
    return s && s->pending;
}

bool NavMeshAgent::hasPath() const {
    const AgentSlot* s = Slot(this);
    return s && s->hasPath;
}

float NavMeshAgent::remainingDistance() const {
    const AgentSlot* s = Slot(this);
    return s ? NavWorld::Get().Remaining(*s) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
    const AgentSlot* s = Slot(this);
    const dtCrowdAgent* ag = s ? NavWorld::Get().CrowdAgent(*s) : nullptr;
    return ag ? glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : glm::vec3(0);
}

std::vector<glm::vec3> NavMeshAgent::pathCorners() const {
    const AgentSlot* s = Slot(this);
    return s ? NavWorld::Get().Corners(*s) : std::vector<glm::vec3>{};
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const AgentSlot* s = Slot(this);
    const dtCrowdAgent* ag = s ? NavWorld::Get().CrowdAgent(*s) : nullptr;
    // A non-null ag implies a non-null s, so the test of ag must come first.
    if (!ag || !s->hasPath) return NavMeshPathStatus::PathInvalid;
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

}  // namespace wm
