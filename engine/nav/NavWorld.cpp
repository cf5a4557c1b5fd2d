/*
 * Turns the colliders and obstacles of the loaded scenes into a navigation mesh and moves a Detour
 * crowd over it, copying positions between crowd and transforms. A rebuild throws mesh, query and
 * crowd away together, so agents live on in their slots, which hold the destination as a point and
 * are placed again afterwards. Agent calls start with Ready and the frame with Update; both
 * rebuild if needed and place before anything else. A set crowd_ means mesh and query are usable
 * too, and a slot index of -1 means the agent is not in the crowd.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/physics/Collider.h"

namespace wm {

namespace {

constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 1.0f;
constexpr int kMaxCorners = 256;
constexpr float kArriveSlack = 0.05f;  // closer than this is there
constexpr float kCarveMove = 0.1f;     // an obstacle that moves further carves again
constexpr unsigned short kWalkFlag = 1;
const float kPlaceReach[3] = {2, 2, 2};   // how far from the mesh an agent may stand
const float kTargetReach[3] = {5, 5, 5};  // how far from the mesh a destination may lie

// Created on first use by Get. After Destroy the next Get makes a world with no agents that is
// marked for building.
std::unique_ptr<NavWorld>& Instance() {
    static std::unique_ptr<NavWorld> world;
    return world;
}

glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

// Takes the short way round: the remainder puts the difference in -180 to 180. From 350 to 10 it
// is fmod(200, 360) - 180 = 20, so a step of 5 gives 355 rather than turning back through 180.
float MoveTowardsAngle(float current, float target, float step) {
    float delta = std::fmod(target - current + 540.0f, 360.0f) - 180.0f;
    if (std::abs(delta) <= step) return target;
    return current + (delta > 0 ? step : -step);
}

}  // namespace

NavWorld& NavWorld::Get() {
    if (!Instance()) Instance() = std::make_unique<NavWorld>();
    return *Instance();
}

void NavWorld::Destroy() { Instance().reset(); }

NavWorld::NavWorld() {
    filter_.setIncludeFlags(kWalkFlag);
    filter_.setExcludeFlags(0);
}

NavWorld::~NavWorld() = default;

// ---- the mesh -----------------------------------------------------------------------------

void NavWorld::Rebuild() {
    dirty_ = false;
    // The indices belong to the crowd dropped below, so they are cleared here without removing
    // agents one by one. Destination and stop flags stay, which lets Place resume the walk on the
    // new mesh.
    for (auto& s : agents_) {
        s->index = -1;
        s->placed = false;
    }
    // Crowd and query point into the mesh and so go before it. The watch starts over as well,
    // because a new crowd's queue numbers its requests from the beginning.
    crowd_.reset();
    crowdUsed_ = false;
    paths_ = PathQueueWatch{};
    query_.reset();
    mesh_.reset();

    NavGeometry g;
    std::set<const Collider*> seen;
    for (NavMeshStatic* source : World::FindObjectsOfType<NavMeshStatic>()) {
        for (Collider* c : source->gameObject()->GetComponentsInChildren<Collider>()) {
            // A collider under two nested sources is found from both; the set lets it in once.
            if (c->isTrigger() || !seen.insert(c).second) continue;
            // The area is looked up from the collider, not taken from the source being visited, so
            // the order in which sources are found does not decide it.
            const bool walkable = c->GetComponentInParent<NavMeshStatic>()->area == NavMeshStatic::Walkable;
            c->shape().AppendTriangles(c->transform()->localToWorldMatrix(), g.corners);
            // Only the entries added by this resize get the flag. With 36 corners already in and 6
            // new ones, the list grows from 12 to 14 and the first 12 keep their values.
            g.walkable.resize(g.corners.size() / 3, walkable);
        }
    }
    carved_.clear();
    for (NavMeshObstacle* o : World::FindObjectsOfType<NavMeshObstacle>()) {
        if (!o->isActiveAndEnabled()) continue;
        NavGeometry::Carve carve;
        o->Footprint(carve.outline, carve.bottom, carve.top);
        g.carves.push_back(std::move(carve));
        const Transform* t = o->transform();
        // The pose as carved, which ObstaclesMoved compares with later.
        carved_[o] = {t->position(), t->rotation(), t->lossyScale()};
    }
    mesh_ = NavMeshBuilder::Build(g);
    // With nothing walkable there is no query or crowd either; agents then stay off the mesh until
    // a later build.
    if (!mesh_) return;
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    if (dtStatusFailed(query_->init(mesh_.get(), 2048)) || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get())) {
        Log::Error("The navigation mesh could not be prepared for queries");
        // Dropping the crowd is what marks the failure: the other methods test crowd_ or the
        // slot's index before they touch the query.
        crowd_.reset();
        return;
    }
    // The crowd plans with its own filter, number 0, which Params selects. It must accept the same
    // polygons as filter_, or agents could be placed or sent where the crowd finds no way.
    crowd_->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
}

// Compares with the pose at the last build, not the last frame, so slow drift adds up: at 0.03 m a
// frame the fourth frame reaches 0.12 m and calls for a new mesh.
bool NavWorld::ObstaclesMoved() const {
    for (const auto& [obstacle, then] : carved_) {
        const Transform* t = obstacle->transform();
        if (glm::distance(t->position(), then.position) > kCarveMove) return true;
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between them.
        if (std::abs(glm::dot(t->rotation(), then.rotation)) < 0.99985f) return true;  // about 2 degrees
        if (glm::distance(t->lossyScale(), then.scale) > 1e-4f) return true;
    }
    return false;
}

// ---- agents -------------------------------------------------------------------------------

void NavWorld::Add(NavMeshAgent* agent) {
    if (index_.contains(agent)) return;
    // Slots are allocated singly so that the pointers in index_ stay valid while the vector grows
    // or shrinks.
    auto slot = std::make_unique<AgentSlot>();
    slot->agent = agent;
    index_[agent] = slot.get();
    agents_.push_back(std::move(slot));
}

void NavWorld::Remove(NavMeshAgent* agent) {
    auto it = index_.find(agent);
    if (it == index_.end()) return;
    AgentSlot* doomed = it->second;
    Unplace(*doomed);
    index_.erase(it);
    std::erase_if(agents_, [&](const auto& s) { return s.get() == doomed; });
}

// Null for an agent that was not added. A slot that is returned may still have index -1, so
// callers have to allow for an agent off the mesh.
AgentSlot* NavWorld::Ready(const NavMeshAgent* agent) {
    if (dirty_) Rebuild();
    auto it = index_.find(agent);
    if (it == index_.end()) return nullptr;
    if (!it->second->placed) Place(*it->second);
    return it->second;
}

dtCrowdAgentParams NavWorld::Params(const AgentSlot& slot) const {
    const NavMeshAgent& a = *slot.agent;
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    // A stopped or arrived agent keeps its path but has nowhere to go at any speed.
    p.maxSpeed = slot.stopped || slot.arrived ? 0.0f : std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

void NavWorld::Place(AgentSlot& slot) {
    // Set before the attempt can fail: an agent with no mesh nearby is not tried again every
    // frame, only after a rebuild or through Warp.
    slot.placed = true;
    slot.index = -1;
    if (!crowd_) return;
    NavMeshAgent& a = *slot.agent;
    const glm::vec3 at = a.transform()->position() - glm::vec3(0, a.baseOffset, 0);
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&at.x, kPlaceReach, &filter_, &ref, nearest);
    if (!ref) return;
    const dtCrowdAgentParams params = Params(slot);
    slot.index = crowd_->addAgent(nearest, &params);
    if (slot.index < 0) {
        Log::Once("nav-agents", "Too many navigation agents; " + a.GetName() + " stays off the mesh");
        return;
    }
    crowdUsed_ = true;
    // Update takes a transform that differs from this as moved by the game, so it holds the mesh
    // point without baseOffset. With a point at height 0.2 and an offset of 1 the transform stands
    // at 1.2, and Update gets 0.2 back.
    slot.written = Vec(nearest);
    if (a.updatePosition) a.transform()->SetPosition(slot.written + glm::vec3(0, a.baseOffset, 0));
    if (slot.hasDestination && !slot.arrived) RequestTarget(slot);
}

void NavWorld::Unplace(AgentSlot& slot) {
    if (crowd_ && slot.index >= 0) crowd_->removeAgent(slot.index);
    slot.index = -1;
}

// Needs an agent in the crowd. The polygon is looked up afresh from the stored point because
// references from an earlier mesh mean nothing in a new one.
void NavWorld::RequestTarget(AgentSlot& slot) {
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&slot.destination.x, kTargetReach, &filter_, &ref, nearest);
    if (!ref || !crowd_->requestMoveTarget(slot.index, ref, nearest)) {
        slot.pending = slot.hasPath = false;
        return;
    }
    slot.pending = true;
}

bool NavWorld::SetDestination(AgentSlot& slot, const glm::vec3& target) {
    if (slot.index < 0) {
        Log::Error("SetDestination can only be called on an active agent that has been placed on a NavMesh (" +
                   slot.agent->GetName() + ")");
        return false;
    }
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&target.x, kTargetReach, &filter_, &ref, nearest);
    // Nothing has been changed yet, so a target out of reach leaves the present path and
    // destination as they were.
    if (!ref) return false;
    slot.destination = Vec(nearest);
    slot.hasDestination = true;
    slot.arrived = false;
    RequestTarget(slot);
    // Must come after arrived is cleared: Params gives an arrived agent a top speed of 0, and it
    // would not set off again.
    const dtCrowdAgentParams params = Params(slot);
    crowd_->updateAgentParameters(slot.index, &params);
    return slot.pending;
}

void NavWorld::SetStopped(AgentSlot& slot, bool stopped) {
    // Kept even off the mesh; Place passes it on through Params.
    slot.stopped = stopped;
    if (slot.index < 0) return;
    const dtCrowdAgentParams params = Params(slot);
    crowd_->updateAgentParameters(slot.index, &params);
}

bool NavWorld::Warp(AgentSlot& slot, const glm::vec3& position) {
    if (!crowd_) return false;
    NavMeshAgent& a = *slot.agent;
    const glm::vec3 at = position - glm::vec3(0, a.baseOffset, 0);
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&at.x, kPlaceReach, &filter_, &ref, nearest);
    if (!ref) return false;
    // The point was found first, so a failed warp leaves the agent where it was. The flags are
    // cleared and the transform moved before Place, which reads the position from the transform
    // and would otherwise request the old destination again.
    Unplace(slot);
    slot.hasDestination = slot.pending = slot.hasPath = slot.arrived = false;
    a.transform()->SetPosition(Vec(nearest) + glm::vec3(0, a.baseOffset, 0));
    Place(slot);
    return slot.index >= 0;
}

void NavWorld::ResetPath(AgentSlot& slot) {
    slot.hasDestination = slot.pending = slot.hasPath = slot.arrived = false;
    if (slot.index < 0) return;
    crowd_->resetMoveTarget(slot.index);
    const dtCrowdAgentParams params = Params(slot);
    crowd_->updateAgentParameters(slot.index, &params);
}

const dtCrowdAgent* NavWorld::CrowdAgent(const AgentSlot& slot) const {
    return crowd_ && slot.index >= 0 ? crowd_->getAgent(slot.index) : nullptr;
}

std::vector<glm::vec3> NavWorld::Corners(const AgentSlot& slot) const {
    const dtCrowdAgent* ag = CrowdAgent(slot);
    if (!ag || !slot.hasPath) return {};
    const dtPathCorridor& corridor = ag->corridor;
    if (corridor.getPathCount() == 0) return {Vec(ag->npos)};
    float points[kMaxCorners * 3];
    int count = 0;
    query_->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), points,
                             nullptr, nullptr, &count, kMaxCorners);
    std::vector<glm::vec3> corners;
    for (int i = 0; i < count; ++i) corners.push_back(Vec(points + 3 * i));
    if (corners.empty()) corners.push_back(Vec(ag->npos));
    return corners;
}

float NavWorld::Remaining(const AgentSlot& slot) const {
    // Tested first because a slot may still have its former path while a new one is pending;
    // measuring that could pass for an arrival. Otherwise the legs are summed: corners (0,0,0),
    // (3,0,0), (3,0,4) give 3 + 4 = 7, and no corners give 0.
    if (slot.pending) return std::numeric_limits<float>::infinity();
    const auto corners = Corners(slot);
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// ---- the frame ----------------------------------------------------------------------------

void NavWorld::Update(float dt) {
    // While dirty_ is set the obstacle pointers in carved_ are not followed; the rebuild replaces
    // them.
    if (dirty_ || ObstaclesMoved()) Rebuild();
    for (auto& s : agents_)
        if (!s->placed) Place(*s);
    if (!crowd_) return;
    for (auto& up : agents_) {
        AgentSlot& s = *up;
        if (s.index < 0) continue;
        const NavMeshAgent& a = *s.agent;
        // The game moved the transform: the agent goes there, keeping its destination.
        if (a.updatePosition &&
            glm::distance(a.transform()->position() - glm::vec3(0, a.baseOffset, 0), s.written) > 1e-3f) {
            Unplace(s);
            Place(s);
            if (s.index < 0) continue;
        }
        // Picks up fields the game changed since the last frame. The four values compared are
        // enough, since the other parameters are constants or multiples of the radius.
        const dtCrowdAgentParams want = Params(s);
        const dtCrowdAgentParams& have = crowd_->getAgent(s.index)->params;
        if (want.radius != have.radius || want.height != have.height || want.maxSpeed != have.maxSpeed ||
            want.maxAcceleration != have.maxAcceleration)
            crowd_->updateAgentParameters(s.index, &want);
    }
    // A crowd no agent ever joined has no agent and no path request to work on.
    if (dt <= 0 || !crowdUsed_) return;
    // Reached only when time passes; with a dt of 0, moved transforms and changed fields have
    // still been taken over above.
    StepCrowd(dt);
    for (auto& s : agents_)
        if (s->index >= 0) Follow(*s, dt);
}

// The mesh has no off-mesh links, so an empty crowd's step moves nothing but its path queue.
void NavWorld::StepCrowd(float dt) {
    const dtPathQueue& queue = *crowd_->getPathQueue();
    const auto holds = [&](uint32_t request) { return !dtStatusFailed(queue.getRequestStatus(request)); };
    // The watch may be asked only with no agent in the crowd, which the order of this test
    // ensures. Once no request is found held, it allows three more steps and then stops them.
    if (!AnyInCrowd() && !paths_.Busy(holds)) return;
    // Counted before the step, which is what puts requests in. An agent that adds none still
    // counts: the bound may be too high but not too low.
    paths_.Stepping(Askers());
    crowd_->update(dt, nullptr);
    for (auto& s : agents_)
        if (const dtCrowdAgent* ag = CrowdAgent(*s)) paths_.Saw(ag->targetPathqRef);
}

bool NavWorld::AnyInCrowd() const {
    return std::any_of(agents_.begin(), agents_.end(), [](const auto& s) { return s->index >= 0; });
}

// Agents with a target: only they put path requests in.
int NavWorld::Askers() const {
    int askers = 0;
    for (const auto& s : agents_) {
        const dtCrowdAgent* ag = CrowdAgent(*s);
        if (ag && ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->targetState != DT_CROWDAGENT_TARGET_VELOCITY)
            ++askers;
    }
    return askers;
}

void NavWorld::Follow(AgentSlot& slot, float dt) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot.index);
    NavMeshAgent& a = *slot.agent;
    if (slot.pending && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        slot.pending = false;
        slot.hasPath = true;
    } else if (slot.pending && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        slot.pending = slot.hasPath = false;
    }
    if (slot.hasPath && !slot.pending && !slot.arrived) {
        const float stop = std::max(a.stoppingDistance, 0.0f);
        // With a stoppingDistance of 0 the agent arrives at 0.05 m or less and is set on the end
        // point; with 2 it arrives at 2 m and is left to brake from there.
        if (Remaining(slot) <= std::max(stop, kArriveSlack)) {
            slot.arrived = true;
            if (stop <= kArriveSlack) {
                // On the spot: exactly at the end of the path, at rest.
                const auto corners = Corners(slot);
                if (!corners.empty()) {
                    ag->npos[0] = corners.back().x;
                    ag->npos[1] = corners.back().y;
                    ag->npos[2] = corners.back().z;
                }
                for (float* v : {ag->vel, ag->nvel, ag->dvel}) v[0] = v[1] = v[2] = 0;
            }
            // Now that arrived is set this brings the top speed to 0, so the next step does not
            // drive the agent on.
            const dtCrowdAgentParams params = Params(slot);
            crowd_->updateAgentParameters(slot.index, &params);
        }
    }
    // Read after the arrival step, so the transform gets the exact end point. It is recorded even
    // when updatePosition is off.
    slot.written = Vec(ag->npos);
    Transform* t = a.transform();
    if (a.updatePosition) t->SetPosition(slot.written + glm::vec3(0, a.baseOffset, 0));
    const glm::vec2 flat(ag->vel[0], ag->vel[2]);
    // At a crawl the direction of the velocity says little, so the agent keeps its facing.
    if (a.updateRotation && glm::length(flat) > 0.1f) {
        // The x component goes first because yaw 0 faces along +Z: a velocity along +X gives 90
        // degrees. At 120 degrees a second and a dt of 0.02 the turn is at most 2.4 degrees.
        const float target = glm::degrees(std::atan2(flat.x, flat.y));
        const float yaw = MoveTowardsAngle(t->eulerAngles().y, target, std::max(a.angularSpeed, 0.0f) * dt);
        // Replaces the whole rotation, so any pitch or roll of the transform is dropped.
        t->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    }
}

}  // namespace wm
