#pragma once
// The physics scene as a whole: gravity, the layer-pair collision switches, ray casts,
// sphere casts and sphere overlaps. The world steps every fixed step (0.02 s by default,
// from the accumulator of scaled time, so a time scale of 0 stops it); trigger and
// collision messages follow each step (see TriggerReceiver, CollisionReceiver).
//
// Queries see the scene as it stands: transforms moved since the last step are taken into
// account first, unless autoSyncTransforms is off (then call SyncTransforms). A ray never
// hits a collider it starts inside, nor a plane or quad from behind. Layer masks have bit n
// set for layer n; layer 2 is the one ray casts leave out by default.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

namespace wm {

class Collider;

// Whether a query may hit triggers: as queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    // Layers 0..31; colliders on two ignoring layers neither collide nor trigger.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit along the ray, if any within maxDistance.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray crosses, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere swept along the ray; colliders it overlaps at the start are not hit.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first; colliders overlapped at the start come first, with distance 0, point
    // zero and the normal against the direction.
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                 float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, the nearest centres first.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Hands every collider's and body's current transform to the simulation.
    static void SyncTransforms();

    // Plugs physics into the frame (Runtime::Init) and back to its start (Runtime::ResetAll).
    static void Install();
    static void Reset();
};

}  // namespace wm
