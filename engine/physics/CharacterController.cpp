#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace wm {

WM_REGISTER_COMPONENT(CharacterController)

namespace {

constexpr int kSlides = 4;           // walls met in one move
constexpr int kPushOuts = 4;         // overlaps resolved in one move
constexpr float kOverlap = 1e-3f;    // depth of an overlap worth resolving
constexpr float kTiny = 1e-6f;
constexpr float kMaxFallSpeed = 50;  // metres per second

struct Hit {
    bool found = false;
    float distance = 0;
    glm::vec3 normal{0};
    glm::vec3 point{0};
};

// What stops the capsule: a solid collider of another object, on a layer that collides with it.
bool Blocks(const ColliderSlot* s, const Transform* self, int layer) {
    return s && !s->trigger && !s->collider->transform()->IsChildOf(self) &&
           !Physics::GetIgnoreLayerCollision(layer, s->layer);
}

// Whether a Bullet object holds something that blocks: asked before the shapes are tested, so
// that what the capsule stands in (its own body, triggers) costs no penetration test.
bool MayBlock(const BulletWorld& world, const btBroadphaseProxy* proxy, const Transform* self, int layer) {
    return world.AnyColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject),
                               [&](const ColliderSlot* s) { return Blocks(s, self, layer); });
}

class SweepHit final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepHit(BulletWorld& world, const Transform* self, int layer, const glm::vec3& dir)
        : world_(world), self_(self), layer_(layer), dir_(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayBlock(world_, proxy, self_, layer_); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!Blocks(world_.ColliderOf(r.m_hitCollisionObject, child), self_, layer_)) return m_closestHitFraction;
        const glm::vec3 n = ToGlm(normalInWorldSpace
                                      ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        // A surface the move leaves, or slides along, does not stop it.
        if (glm::dot(n, dir_) >= -kTiny) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction || !hit.found) {
            m_closestHitFraction = r.m_hitFraction;
            hit = {true, 0, glm::normalize(n), ToGlm(r.m_hitPointLocal)};  // a world point, despite the name
        }
        return m_closestHitFraction;
    }
    Hit hit;

private:
    BulletWorld& world_;
    const Transform* self_;
    int layer_;
    glm::vec3 dir_;
};

class RayHit final : public btCollisionWorld::RayResultCallback {
public:
    RayHit(BulletWorld& world, const Transform* self, int layer) : world_(world), self_(self), layer_(layer) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayBlock(world_, proxy, self_, layer_); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!Blocks(world_.ColliderOf(r.m_collisionObject, child), self_, layer_)) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction || !m_collisionObject) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = ToGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        }
        return m_closestHitFraction;
    }
    glm::vec3 normal{0};

private:
    BulletWorld& world_;
    const Transform* self_;
    int layer_;
};

// The deepest overlap of the capsule with what blocks it.
class OverlapHit final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapHit(BulletWorld& world, const btCollisionObject* probe, const Transform* self, int layer)
        : world_(world), probe_(probe), self_(self), layer_(layer) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayBlock(world_, proxy, self_, layer_); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const bool probeFirst = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        if (!Blocks(world_.ColliderOf(other, probeFirst ? index1 : index0), self_, layer_)) return 0;
        const float depth = -cp.getDistance();
        if (depth <= deepest) return 0;
        deepest = depth;
        // Bullet's normal points from the second object to the first.
        out = ToGlm(cp.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
        return 0;
    }
    float deepest = 0;
    glm::vec3 out{0};

private:
    BulletWorld& world_;
    const btCollisionObject* probe_;
    const Transform* self_;
    int layer_;
};

// One move's view of the world: the capsule's core (the capsule less its skin) swept and
// tested from its centre. It takes the controller's place (local to world) and world scale
// as the move read them.
class Walk {
public:
    Walk(BulletWorld& world, const CharacterController& cc, const CapsuleCollider& capsule, const glm::mat4& place,
         const glm::vec3& scale)
        : world_(world), self_(cc.transform()), layer_(cc.gameObject()->layer()), skin_(std::max(cc.skinWidth, 1e-3f)),
          step_(std::max(cc.stepOffset, 0.0f)),
          minGroundY_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 89.0f))) - 1e-3f) {
        const glm::vec3 k = glm::abs(scale);
        const float radius = std::max(std::abs(capsule.radius) * std::max(k.x, k.z), 2 * skin_);
        const float height = std::max(std::abs(capsule.height) * k.y, 2 * radius);
        core_ = std::make_unique<btCapsuleShape>(radius - skin_, height - 2 * radius);
        halfHeight_ = height / 2;
        probe_.setCollisionShape(core_.get());
        centre = glm::vec3(place * glm::vec4(glm::vec3(capsule.center), 1));  // as TransformPoint works it out
    }

    glm::vec3 centre;
    int flags = CollidedNone;
    bool grounded = false;

    // Back to `from`, as if nothing had moved yet.
    void Restart(const glm::vec3& from) {
        centre = from;
        flags = CollidedNone;
        grounded = false;
    }

    // Pushes the capsule out of what it overlaps.
    void PushOut() {
        for (int i = 0; i < kPushOuts; ++i) {
            probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
            OverlapHit overlap(world_, &probe_, self_, layer_);
            world_.dynamics().contactTest(&probe_, overlap);
            if (overlap.deepest < kOverlap || glm::length(overlap.out) < 0.5f) return;
            centre += glm::normalize(overlap.out) * (overlap.deepest + skin_);
        }
    }

    // Up by `rise` (a step or the move's climb), across by `flat`, down by what it rose
    // plus `fall`; `snap` keeps it on ground up to a step below. False when a step up
    // landed it on ground too steep, or too high, to stand on.
    bool Go(glm::vec3 flat, float rise, float stepUp, float fall, bool snap) {
        foot_ = centre.y - halfHeight_;
        const float risen = Up(rise + stepUp);
        Across(flat);
        return Down(std::max(risen - rise, 0.0f) + fall, snap) || stepUp == 0;
    }

private:
    Hit Sweep(const glm::vec3& dir, float distance) {
        SweepHit cast(world_, self_, layer_, dir);
        const btTransform from(btQuaternion::getIdentity(), ToBt(centre));
        const btTransform to(btQuaternion::getIdentity(), ToBt(centre + dir * distance));
        world_.dynamics().convexSweepTest(core_.get(), from, to, cast);
        Hit hit = cast.hit;
        hit.distance = cast.m_closestHitFraction * distance;
        return hit;
    }

    bool Walkable(const glm::vec3& n) const { return n.y >= minGroundY_; }

    // A capsule coming down on an edge meets it with a slanted normal: the face beyond the
    // contact, away from the capsule's axis, tells whether it is ground.
    bool OnGround(const Hit& hit) {
        if (Walkable(hit.normal)) return true;
        glm::vec3 out(hit.point.x - centre.x, 0, hit.point.z - centre.z);
        if (glm::length(out) > kTiny) out = glm::normalize(out) * 0.02f;
        const glm::vec3 from = hit.point + out + glm::vec3(0, 0.05f, 0);
        const glm::vec3 to = from - glm::vec3(0, 0.1f, 0);
        RayHit ray(world_, self_, layer_);
        world_.dynamics().rayTest(ToBt(from), ToBt(to), ray);
        return ray.hasHit() && Walkable(ray.normal);
    }

    float Up(float rise) {
        if (rise <= 0) return 0;
        const Hit hit = Sweep({0, 1, 0}, rise + skin_);
        if (!hit.found || hit.distance - skin_ >= rise) {
            centre.y += rise;
            return rise;
        }
        flags |= CollidedAbove;
        const float risen = std::max(hit.distance - skin_, 0.0f);
        centre.y += risen;
        return risen;
    }

    void Across(const glm::vec3& flat) {
        glm::vec3 left = flat;
        for (int i = 0; i < kSlides; ++i) {
            const float length = glm::length(left);
            if (length < kTiny) return;
            const glm::vec3 dir = left / length;
            const Hit hit = Sweep(dir, length + skin_);
            const float travel = hit.found ? std::clamp(hit.distance - skin_, 0.0f, length) : length;
            centre += dir * travel;
            if (!hit.found || travel >= length) return;
            flags |= CollidedSides;
            glm::vec3 n = hit.normal;
            if (!Walkable(n)) {  // a wall: slide along it, never up it
                n.y = 0;
                if (glm::length(n) < kTiny) return;
                n = glm::normalize(n);
            }
            const glm::vec3 rest = dir * (length - travel);
            left = rest - n * glm::dot(rest, n);
            if (glm::dot(left, flat) <= 0) return;  // into a corner
        }
    }

    bool Down(float want, bool snap) {
        const float reach = want + (snap ? step_ : 0) + 2 * skin_;
        const Hit hit = Sweep({0, -1, 0}, reach);
        if (!hit.found) {
            centre.y -= want;
            return true;
        }
        const float gap = std::max(hit.distance - skin_, 0.0f);
        // A round foot may catch the edge of what is too high to step onto.
        const bool ground = hit.point.y <= foot_ + step_ + skin_ && OnGround(hit);
        const float travel = snap && ground ? gap : std::min(gap, want);
        centre.y -= travel;
        const bool landed = gap <= travel + skin_;
        grounded = ground && landed;
        if (grounded) flags |= CollidedBelow;
        return ground || !landed;
    }

    BulletWorld& world_;
    const Transform* self_;
    int layer_;
    float skin_, step_, minGroundY_;
    float halfHeight_ = 0;
    float foot_ = 0;  // the capsule's lowest point when the move began
    std::unique_ptr<btCapsuleShape> core_;
    btCollisionObject probe_;
};

BulletWorld& Ready() {
    BulletWorld& world = BulletWorld::Get();
    if (Physics::autoSyncTransforms()) world.Sync();
    return world;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// By the engine's type records rather than a cast on every component: it is asked at every move.
CapsuleCollider* CharacterController::capsule() const {
    return static_cast<CapsuleCollider*>(gameObject()->GetComponent(CapsuleCollider::StaticType()));
}

int CharacterController::Move(const glm::vec3& motion) {
    flags_ = CollidedNone;
    CapsuleCollider* shape = capsule();
    if (!shape || !Finite(motion)) return flags_;
    BulletWorld& world = Ready();
    const MoveInput input = InputOf(world.version(), motion, *shape);
    // Without the sync, the world may lag what the move reads of the objects themselves.
    if (remembered_ && Physics::autoSyncTransforms() && input == lastInput_) {
        transform()->SetPosition(transform()->position() + lastShift_);
        grounded_ = lastGrounded_;
        flags_ = lastFlags_;
        return flags_;
    }
    Walk walk(world, *this, *shape, input.place, input.scale);
    const glm::vec3 before = walk.centre;
    walk.PushOut();
    const glm::vec3 from = walk.centre;
    const glm::vec3 flat(motion.x, 0, motion.z);
    const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
    const bool stepping = grounded_ && glm::length(flat) > kTiny;
    if (!walk.Go(flat, rise, stepping ? stepOffset : 0, fall, grounded_)) {
        walk.Restart(from);  // the step up led onto what it cannot stand on: walk without it
        walk.Go(flat, rise, 0, fall, grounded_);
    }
    lastShift_ = walk.centre - before;
    transform()->SetPosition(transform()->position() + lastShift_);
    grounded_ = lastGrounded_ = walk.grounded;
    flags_ = lastFlags_ = walk.flags;
    lastInput_ = input;
    remembered_ = true;
    return flags_;
}

// Read again only when the transform or a parent changed since it was last read.
const CharacterController::Place& CharacterController::PlaceNow() {
    return place_.Get(*transform(), [](const Transform& t) { return Place{t.localToWorldMatrix(), t.lossyScale()}; });
}

CharacterController::MoveInput CharacterController::InputOf(uint64_t world, const glm::vec3& motion,
                                                            const CapsuleCollider& shape) {
    const Place& place = PlaceNow();
    return {world,        place.toWorld, place.scale, motion,    shape.center,          shape.radius,
            shape.height, stepOffset,    slopeLimit,  skinWidth, gameObject()->layer(), grounded_};
}

int CharacterController::SimpleMove(const glm::vec3& velocity) {
    const float dt = Time::deltaTime();
    if (!(dt > 0)) return flags_ = CollidedNone;
    const float pull = -Physics::gravity().y;
    fallSpeed_ = grounded_ ? 0 : std::clamp(fallSpeed_ + pull * dt, -kMaxFallSpeed, kMaxFallSpeed);
    return Move(glm::vec3(velocity.x, 0, velocity.z) * dt - glm::vec3(0, fallSpeed_ * dt, 0));
}

void CharacterController::Warp(const glm::vec3& position) {
    transform()->SetPosition(position);
    grounded_ = false;
    fallSpeed_ = 0;
    CapsuleCollider* shape = capsule();
    if (!shape) return;
    BulletWorld& world = Ready();
    const Place& place = PlaceNow();
    Walk walk(world, *this, *shape, place.toWorld, place.scale);
    const glm::vec3 before = walk.centre;
    walk.PushOut();
    transform()->SetPosition(position + (walk.centre - before));
}

void CharacterController::visit(FieldVisitor& v) {
    v.field("stepOffset", stepOffset);
    v.field("slopeLimit", slopeLimit);
    v.field("skinWidth", skinWidth);
}

}  // namespace wm
