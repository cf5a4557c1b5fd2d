/*
 * Answers ray, sphere-cast and overlap queries against the Bullet world, and keeps the global
 * settings those queries and the layer filter read. A query first gets the world through Ready,
 * which syncs it if automatic syncing is on, then runs Bullet's test with a collector that filters
 * by layer and trigger and gathers raw hits. Finish turns those into sorted results with one hit
 * per collider. Sweeps run an overlap test first, to set apart what the sphere touches at its
 * start. Settings and the last remembered ray are shared static state without locking, cleared
 * together with the world by Reset.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

struct Settings {
    glm::vec3 gravity{0, -9.81f, 0};
    bool hitTriggers = true;
    bool autoSync = true;
    uint32_t ignored[32] = {};  // bit j of entry i: layers i and j ignore each other
};

Settings& S() {
    static Settings settings;
    return settings;
}

// The last nearest-hit ray and what it met: a player looking at the same spot, in a world
// that did not change, asks the same each frame. Only with the world synced before each query,
// as then its version tells of every change the answer depends on.
struct LastRay {
    uint64_t world = 0;  // the world's version; none yet while 0
    glm::vec3 origin{0}, direction{0};
    float maxDistance = 0;
    int mask = 0;
    bool triggers = false;
    std::vector<RaycastHit> hits;
    // Floats are compared exactly, so the slightest change of origin or direction casts anew. The
    // trigger choice is stored already resolved, so switching the global setting also misses when
    // it alters the answer.
    bool Asks(uint64_t w, const glm::vec3& o, const glm::vec3& d, float m, int k, bool t) const {
        return world == w && origin == o && direction == d && maxDistance == m && mask == k && triggers == t;
    }
};

LastRay& Last() {
    static LastRay last;
    return last;
}

// The global setting counts only for UseGlobal; Collide takes triggers whatever it says, and any
// other value leaves them out.
bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && S().hitTriggers);
}

// A null slot is refused first, so collectors may pass on whatever ColliderOf gave them. The mask
// is shifted as unsigned, which keeps layer 31 clear of the sign bit: mask 32 takes layer 5 alone,
// as 32 >> 5 is 1, and mask -1 takes layers 0 to 31.
bool Accepts(const ColliderSlot* s, int layerMask, bool triggers) {
    if (!s) return false;
    if (s->trigger && !triggers) return false;
    const int layer = s->collider->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(layerMask) >> layer & 1u);
}

// Whether a Bullet object holds a collider the query takes, asked before its shapes are tested.
bool MayAccept(const BulletWorld& world, const btBroadphaseProxy* proxy, int layerMask, bool triggers) {
    // This is a coarse test: one object may hold several colliders on different layers, so the
    // collectors ask Accepts again for the collider that was really hit.
    return world.AnyColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                               [&](const ColliderSlot* s) { return Accepts(s, layerMask, triggers); });
}

// Where the segment from `from` to `to` enters the box, as a fraction of its length; above 1
// when it misses.
float EntryFraction(const glm::vec3& from, const glm::vec3& to, const btVector3& lo, const btVector3& hi) {
    // Starting at 0 and 1 clips to the segment itself: a start inside the box gives 0, and a box
    // beyond the end is a miss.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        // Nearly parallel to this pair of faces, so dividing by d would blow up. The segment
        // either lies between them all along, and the axis sets no limit, or misses the box.
        if (std::abs(d) < 1e-12f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return 2;
            continue;
        }
        // From x = 0 to 10 with a box from 4 to 6, these are 0.4 and 0.6; in the opposite
        // direction they come out reversed, hence the swap.
        float t0 = (lo[axis] - from[axis]) / d, t1 = (hi[axis] - from[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return 2;
    }
    return enter;
}

// A cast's direction as a unit vector; false when it has none.
bool Unit(const glm::vec3& direction, glm::vec3& unit) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length fails too.
    if (!(length > 1e-12f) || !std::isfinite(length)) return false;
    unit = direction / length;
    return true;
}

// With automatic syncing off, a query sees the world as it was last synced, until SyncTransforms
// is called.
BulletWorld& Ready() {
    BulletWorld& world = BulletWorld::Get();
    if (S().autoSync) world.Sync();
    return world;
}

// Bullet needs an end point: an endless cast stops just past the farthest collider.
float Reach(BulletWorld& world, const glm::vec3& origin, float maxDistance) {
    if (std::isfinite(maxDistance)) return maxDistance;
    btVector3 lo, hi;
    world.dynamics().getBroadphase()->getBroadphaseAabb(lo, hi);
    // Takes the farther side on each axis, so the length covers the box's farthest corner from the
    // origin. From the origin 0, with corners (-3, 0, 0) and (4, 0, 3), that is (4, 0, 3), length
    // 5, and the reach is 6.
    const glm::vec3 far = glm::max(glm::abs(ToGlm(lo) - origin), glm::abs(ToGlm(hi) - origin));
    return glm::length(far) + 1;
}

struct RawHit {
    ColliderSlot* slot;
    float fraction;
    glm::vec3 normal;
    glm::vec3 point;
};

// The slot must not be null; the collectors store only hits that passed Accepts.
RaycastHit MakeHit(const RawHit& raw, float reach) {
    RaycastHit hit;
    hit.point = raw.point;
    hit.normal = glm::length(raw.normal) > 0 ? glm::normalize(raw.normal) : raw.normal;
    // The cast's direction is a unit vector, so a fraction of the reach is a distance: 0.25 of a
    // reach of 20 is 5.
    hit.distance = raw.fraction * reach;
    Collider* c = raw.slot->collider;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    if (auto uv = c->shape().TextureCoord(c->transform()->InverseTransformPoint(hit.point))) hit.textureCoord = *uv;
    return hit;
}

// Nearest first; one hit per collider.
std::vector<RaycastHit> Finish(std::vector<RawHit>& raw, float reach) {
    // Equal fractions are ordered by collider key, so ties do not depend on the order in which
    // Bullet reported them.
    std::sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.slot->collider->key() < b.slot->collider->key();
    });
    std::vector<RaycastHit> hits;
    // A collider can be reported more than once, for example by several triangles. As the hits are
    // sorted, the first one inserted is its nearest.
    std::set<const ColliderSlot*> seen;
    for (const RawHit& r : raw)
        if (seen.insert(r.slot).second) hits.push_back(MakeHit(r, reach));
    return hits;
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(BulletWorld& world, const glm::vec3& from, const glm::vec3& to, int mask, bool triggers, bool nearest)
        : world_(world), from_(from), to_(to), mask_(mask), triggers_(triggers), nearest_(nearest) {
        // Back faces are filtered so that a ray passes through a triangle from behind.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Bullet tests every object whose box the whole ray crosses; for the nearest hit, one whose
    // box begins past the nearest hit so far cannot come nearer.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // A box that begins at 0.4 is passed over once a hit at 0.3 is known. A box the ray misses
        // gives 2 and is dropped as well.
        if (nearest_ && EntryFraction(from_, to_, proxy->m_aabbMin, proxy->m_aabbMax) > m_closestHitFraction)
            return false;
        // Bullet asks through a const call; the collector is this cast's own.
        return MayAccept(world_, proxy, mask_, triggers_) && !const_cast<RayCollector*>(this)->CastOnBox(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in the triangle index; -1 stands
        // for no part information.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Take(world_.ColliderOf(r.m_collisionObject, child), r.m_collisionObject, r.m_hitFraction, ToGlm(n));
        // When all hits are wanted this stays at 1, so an earlier hit does not cut off those
        // behind it.
        return m_closestHitFraction;
    }
    std::vector<RawHit> hits;

private:
    void Take(ColliderSlot* s, const btCollisionObject* object, float fraction, const glm::vec3& normal) {
        if (!Accepts(s, mask_, triggers_)) return;
        // A ray that starts inside a solid meets its surface from within: no hit.
        if (fraction <= 0 || glm::dot(normal, to_ - from_) >= 0) return;
        // Refused hits return before this point and leave the closest fraction alone, so an
        // unwanted surface does not hide a wanted one behind it.
        hits.push_back({s, fraction, normal, from_ + (to_ - from_) * fraction});
        m_collisionObject = object;
        if (nearest_) m_closestHitFraction = fraction;
    }

    // A collider that is a lone box is met in its own frame by the slab test, which is exact
    // and far cheaper than Bullet's general convex cast; true when it was dealt with so.
    bool CastOnBox(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* box = object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE
                              ? static_cast<const btBoxShape*>(object->getCollisionShape())
                              : nullptr;
        // Other shapes, and boxes that belong to a body, are left to Bullet's own test.
        if (!box || world_.BodyOf(object)) return false;
        const btTransform& pose = object->getWorldTransform();
        // The pose only rotates and moves, so a fraction along the segment in the box's frame is
        // the same fraction along the world ray.
        const glm::vec3 from = ToGlm(pose.invXform(ToBt(from_))), to = ToGlm(pose.invXform(ToBt(to_)));
        const btVector3 half = box->getHalfExtentsWithMargin();
        // Only nearer than the nearest so far, as Bullet reports its own.
        const float fraction = EntryFraction(from, to, -half, half);
        // A miss gives 2 and the closest fraction is at most 1, so misses end here too. Returning
        // true still counts as dealt with, and keeps Bullet from testing the box again.
        if (fraction >= m_closestHitFraction) return true;
        // The face it enters by: the axis whose slab it entered last.
        const glm::vec3 at = from + (to - from) * fraction;
        int axis = 0;
        float best = -1;
        // On the face it entered by, the point lies a full half extent from the centre. With half
        // extents (1, 2, 1) and the point (-1, 0.5, 0), the ratios are 1, 0.25 and 0, so the axis
        // is x and the local normal (-1, 0, 0).
        for (int a = 0; a < 3; ++a) {
            const float nearness = std::abs(at[a]) / half[a];
            if (nearness > best) best = nearness, axis = a;
        }
        btVector3 local(0, 0, 0);
        local[axis] = at[axis] < 0 ? -1.0f : 1.0f;
        Take(world_.ColliderOf(object, -1), object, fraction, ToGlm(pose.getBasis() * local));
        return true;
    }

    BulletWorld& world_;
    glm::vec3 from_, to_;
    int mask_;
    bool triggers_, nearest_;
};

// Gathers every accepted hit along the sweep: the closest fraction is never lowered here, and
// Finish does the sorting. Colliders in skip_ were touched at the start, and Sweep reports or
// drops those itself.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(BulletWorld& world, int mask, bool triggers, const std::vector<Collider*>& skip)
        : world_(world), mask_(mask), triggers_(triggers), skip_(skip.begin(), skip.end()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(world_, proxy, mask_, triggers_); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* s = world_.ColliderOf(r.m_hitCollisionObject, child);
        if (!Accepts(s, mask_, triggers_) || skip_.contains(s->collider)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives the point on the hit surface in world space, under a local name.
        hits.push_back({s, r.m_hitFraction, ToGlm(n), ToGlm(r.m_hitPointLocal)});
        return m_closestHitFraction;
    }
    std::vector<RawHit> hits;

private:
    BulletWorld& world_;
    int mask_;
    bool triggers_;
    std::set<const Collider*> skip_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(BulletWorld& world, const btCollisionObject* probe, int mask, bool triggers)
        : world_(world), probe_(probe), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(world_, proxy, mask_, triggers_); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // The probe may come as either of the two objects, so the other one and its part index are
        // picked by comparison.
        const bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderSlot* s = world_.ColliderOf(other, probeFirst ? index1 : index0);
        // Bullet can also report points that are close but still apart, with a positive distance;
        // only touching or overlapping ones count. The set keeps a collider with many contact
        // points to one entry.
        if (cp.getDistance() <= 0 && Accepts(s, mask_, triggers_)) found.insert(s->collider);
        return 0;
    }
    std::set<Collider*> found;

private:
    BulletWorld& world_;
    const btCollisionObject* probe_;
    int mask_;
    bool triggers_;
};

// Lists the colliders a sphere touches, ordered by the distance from its centre to the centre of
// their bounds, with ties broken by key. The set they come from is ordered by address, which can
// differ between runs.
std::vector<Collider*> Overlaps(BulletWorld& world, const glm::vec3& position, float radius, int mask,
                                bool triggers) {
    if (!(radius >= 0) || !std::isfinite(radius)) return {};
    // A radius of 0 is allowed and tested as a tiny sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCollector collector(world, &probe, mask, triggers);
    world.dynamics().contactTest(&probe, collector);
    std::vector<std::pair<float, Collider*>> near;
    for (Collider* c : collector.found) near.emplace_back(glm::distance(c->bounds().center, position), c);
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->key() < b.second->key();
    });
    std::vector<Collider*> found;
    for (const auto& [d, c] : near) found.push_back(c);
    return found;
}

std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int mask,
                             QueryTriggerInteraction q, bool nearest) {
    glm::vec3 dir;
    // A zero, negative or NaN distance gives no hits; infinity passes and is made finite by Reach.
    if (!Unit(direction, dir) || !(maxDistance > 0)) return {};
    BulletWorld& world = Ready();
    const bool triggers = HitsTriggers(q);
    LastRay& last = Last();
    // Ready must have run before the version is compared, as its sync brings in changes made since
    // the last query. A remembered miss is an empty list and is recalled like a hit.
    const bool recall = nearest && S().autoSync;
    if (recall && last.Asks(world.version(), origin, dir, maxDistance, mask, triggers)) return last.hits;
    const float reach = Reach(world, origin, maxDistance);
    const glm::vec3 to = origin + dir * reach;
    RayCollector collector(world, origin, to, mask, triggers, nearest);
    world.dynamics().rayTest(ToBt(origin), ToBt(to), collector);
    auto hits = Finish(collector.hits, reach);
    // Bullet may report a far hit before a nearer one, so several can be collected even for a
    // nearest cast; after sorting, the first is the answer.
    if (nearest && hits.size() > 1) hits.resize(1);
    if (recall) last = {world.version(), origin, dir, maxDistance, mask, triggers, hits};
    return hits;
}

std::vector<RaycastHit> Sweep(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              int mask, QueryTriggerInteraction q, bool withStartOverlaps) {
    glm::vec3 dir;
    if (!Unit(direction, dir) || !(radius > 0) || !(maxDistance > 0)) return {};
    BulletWorld& world = Ready();
    const bool triggers = HitsTriggers(q);
    // Found before the sweep so the collector can leave them out; otherwise a collider could
    // appear both as a start overlap and as a sweep hit.
    const std::vector<Collider*> start = Overlaps(world, origin, radius, mask, triggers);
    const float reach = Reach(world, origin, maxDistance);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
    SweepCollector collector(world, mask, triggers, start);
    world.dynamics().convexSweepTest(&sphere, from, to, collector);
    std::vector<RaycastHit> hits;
    if (withStartOverlaps)
        for (Collider* c : start) {
            // There is no point of first contact to give, so the normal simply faces back along
            // the cast, and point and distance keep their defaults.
            RaycastHit h;
            h.collider = c;
            h.rigidbody = c->attachedRigidbody();
            h.normal = -dir;
            hits.push_back(h);
        }
    // Appended after the start overlaps, so what the sphere already touches comes first and the
    // rest follow nearest first.
    for (auto& h : Finish(collector.hits, reach)) hits.push_back(h);
    return hits;
}

}  // namespace

glm::vec3 Physics::gravity() { return S().gravity; }

void Physics::SetGravity(const glm::vec3& g) {
    // Kept here as well as in Bullet, since gravity() answers from the settings.
    S().gravity = g;
    BulletWorld::Get().dynamics().setGravity(ToBt(g));
}

bool Physics::queriesHitTriggers() { return S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { S().hitTriggers = value; }
bool Physics::autoSyncTransforms() { return S().autoSync; }
void Physics::SetAutoSyncTransforms(bool value) { S().autoSync = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31, not " + std::to_string(layer1) + " and " +
                   std::to_string(layer2));
        return;
    }
    // Both entries are written so the table stays symmetric: ignoring layers 3 and 8 sets bit 8 of
    // entry 3 and bit 3 of entry 8. With two equal layers both passes write the same bit.
    for (auto [a, b] : {std::pair{layer1, layer2}, std::pair{layer2, layer1}}) {
        if (ignore)
            S().ignored[a] |= 1u << b;
        else
            S().ignored[a] &= ~(1u << b);
    }
    // Must follow the table's update, so that filtering anew sees the changed bits.
    BulletWorld::Get().RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    // One lookup is enough, as the table is symmetric.
    return S().ignored[layer1] >> layer2 & 1u;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    // Written only on a hit; on a miss the caller's value stays as it was.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !Cast(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, layerMask, triggers, false);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Colliders the sphere touches at its start are left out altogether, so this can return
    // something behind them; SphereCastAll lists them.
    auto hits = Sweep(origin, radius, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Overlaps(Ready(), position, radius, layerMask, HitsTriggers(triggers));
}

void Physics::SyncTransforms() { BulletWorld::Get().Sync(); }

void Physics::Install() {
    // Scene files name these classes; touching them keeps their registration linked in.
    Collider::StaticType();
    BoxCollider::StaticType();
    SphereCollider::StaticType();
    CapsuleCollider::StaticType();
    MeshCollider::StaticType();
    Rigidbody::StaticType();
    CharacterController::StaticType();
    // The world is fetched anew on each fixed step, so the hook holds no reference to one that
    // Reset has destroyed.
    FrameHooks::Add(FramePhase::FixedStep, [] { BulletWorld::Get().Step(Time::fixedDeltaTime()); });
}

void Physics::Reset() {
    BulletWorld::Destroy();
    S() = Settings{};
    // The remembered hits point at colliders of the old world, so they must go along with it.
    Last() = LastRay{};
}

}  // namespace wm
