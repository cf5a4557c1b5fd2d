/*
 * Answers script questions about the physical world: a verb checks its arguments, queries physics
 * or a navigation agent, and writes what it finds into the JSON answer passed to it. Each
 * ScriptError thrown here comes before the first write to that answer, so a refused request leaves
 * it untouched. The functions keep no state between calls.
 */
#include "app/WorldVerbs.h"

#include <cmath>

#include "app/ScriptDriver.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

Json Vec(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

// Infinity has no JSON spelling: null stands for it.
Json Distance(float d) { return std::isfinite(d) ? Json(d) : Json(nullptr); }

void Raycast(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 6, 7, "raycast X Y Z DX DY DZ [MAXDIST]");
    const char* names[] = {"X", "Y", "Z", "DX", "DY", "DZ"};
    float v[6];
    // Names and values share an index: 0 to 2 are the origin, 3 to 5 the direction.
    for (int i = 0; i < 6; ++i) v[i] = static_cast<float>(ScriptDriver::Number(line.arg(i), names[i]));
    const glm::vec3 direction(v[3], v[4], v[5]);
    // A zero vector points nowhere. Any other length is accepted and passed on without
    // normalising.
    if (glm::length(direction) == 0) throw ScriptError("the direction DX DY DZ must not be zero");
    // Stays unbounded unless the seventh argument is given.
    float maxDistance = Physics::Infinity;
    if (line.argCount() == 7) {
        maxDistance = static_cast<float>(ScriptDriver::Number(line.arg(6), "MAXDIST"));
        if (maxDistance <= 0) throw ScriptError("MAXDIST must be above 0");
    }
    // Starts as an empty array, so a ray that meets nothing answers [] and not null.
    Json hits = Json::array();
    for (const RaycastHit& h : Physics::RaycastAll({v[0], v[1], v[2]}, direction, maxDistance)) {
        Collider* c = h.collider.get();
        // A collider may have no rigidbody; the key is then still written, with null.
        Rigidbody* rb = h.rigidbody.get();
        hits.push_back({{"path", c->gameObject()->path()},
                        {"collider", c->GetType().name},
                        {"trigger", c->isTrigger()},
                        {"distance", h.distance},
                        {"point", Vec(h.point)},
                        {"normal", Vec(h.normal)},
                        {"textureCoord", Json::array({h.textureCoord.x, h.textureCoord.y})},
                        {"rigidbody", rb ? Json(rb->gameObject()->path()) : Json(nullptr)}});
    }
    answer["hits"] = hits;
}

// The invalid case leaves the switch for the last return, which also catches a value outside the
// enumeration.
const char* StatusName(NavMeshPathStatus s) {
    switch (s) {
        case NavMeshPathStatus::PathComplete: return "complete";
        case NavMeshPathStatus::PathPartial: return "partial";
        case NavMeshPathStatus::PathInvalid: break;
    }
    return "invalid";
}

void Agent(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "agent PATH");
    GameObject* object = World::FindByPath(line.arg(0));
    if (!object) throw ScriptError("no object at '" + line.arg(0) + "'");
    auto* agent = object->GetComponent<NavMeshAgent>();
    if (!agent) throw ScriptError("'" + object->path() + "' has no NavMeshAgent");
    // The path comes from the object found, not from the argument as typed.
    answer["path"] = object->path();
    answer["enabled"] = agent->isActiveAndEnabled();
    answer["onNavMesh"] = agent->isOnNavMesh();
    answer["position"] = Vec(object->transform()->position());
    answer["destination"] = Vec(agent->destination());
    answer["pathPending"] = agent->pathPending();
    answer["hasPath"] = agent->hasPath();
    answer["pathStatus"] = StatusName(agent->pathStatus());
    answer["remainingDistance"] = Distance(agent->remainingDistance());
    answer["stoppingDistance"] = agent->stoppingDistance;
    answer["isStopped"] = agent->isStopped();
    answer["speed"] = agent->speed;
    answer["velocity"] = Vec(agent->velocity());
}

}  // namespace

void WorldVerbs::Register(ScriptDriver& d) {
    d.Add("raycast", Raycast);
    d.Add("agent", Agent);
}

}  // namespace wm
