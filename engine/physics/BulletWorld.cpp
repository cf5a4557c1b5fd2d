/*
 * Mirrors the game's colliders and rigid bodies in a Bullet world, steps it and carries the
 * results back. Add and Remove keep one slot per component; Sync then brings Bullet up to date
 * with the transforms and settings, Step simulates, WriteBack moves the game objects, and the
 * contact report is collected and delivered. A collider without a body becomes a static object, a
 * trigger on a body becomes a ghost that follows it, and a solid one becomes a child of the body's
 * compound shape. Bullet holds raw pointers to slots and shapes, so the order of removal and
 * release matters throughout.
 */
#include "engine/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PairDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

namespace {

constexpr float kFriction = 0.6f;
constexpr float kMinExtent = 1e-3f;     // shapes never shrink below a millimetre
constexpr float kSleepSpeed = 0.1f;     // m/s and rad/s under which a body may fall asleep
constexpr float kFlatThickness = 1e-3f;  // half thickness of a flat mesh made solid
// Contacts and pair algorithms kept ready in pools: Bullet writes its whole pools when the
// world is made, and a scene has a few dozen pairs, not thousands; past a pool, it allocates.
constexpr int kPooledPairs = 256;

std::unique_ptr<BulletWorld>& Instance() {
    static std::unique_ptr<BulletWorld> world;
    return world;
}

// The distance is compared squared, so the tolerance is 1e-5 in length. The dot product is taken
// without its sign because q and -q are the same rotation.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

// What the pair filter needs to know of one Bullet object.
struct Side {
    // Stays false for an object that carries none of this world's user indexes; the filter then
    // refuses its pairs.
    bool known = false;
    const BodySlot* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    bool placeholder = false;
    int layer = 0;
};

// Reads the slot behind the user pointer, whose type depends on the user index. A static object's
// slot has a null body, and a body is never a trigger itself, since triggers are kept out of
// compounds.
Side Describe(const btCollisionObject* o) {
    Side s;
    switch (o->getUserIndex()) {
        case BulletWorld::kStaticObject:
        case BulletWorld::kGhostObject: {
            auto* slot = static_cast<const ColliderSlot*>(o->getUserPointer());
            s = {true, slot->body, slot->trigger, false, false, slot->layer};
            break;
        }
        case BulletWorld::kBodyObject: {
            auto* body = static_cast<const BodySlot*>(o->getUserPointer());
            s = {true, body, false, !body->applied.isKinematic, !body->solid, body->layer};
            break;
        }
        default: break;
    }
    return s;
}

// Which pairs Bullet examines: never two static objects, nor two colliders of one body,
// nor layers that ignore each other; solids only when one of them is a moving body.
class PairFilter final : public btOverlapFilterCallback {
public:
    // Bullet keeps the pairs let through here, so a change of layer has no effect on them until
    // Refilter. A kinematic body and a solid static one are refused, while a static trigger and a
    // kinematic body pass.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Side a = Describe(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Side b = Describe(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a.known || !b.known || a.placeholder || b.placeholder) return false;
        if (!a.body && !b.body) return false;
        if (a.body && a.body == b.body) return false;
        if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
        return a.trigger || b.trigger || a.dynamic || b.dynamic;
    }
};

// The margin must stay small beside the shape: a smallest half extent of 0.05 gives 0.01, while
// 0.5 would give 0.1 and is held to 0.04.
float Margin(const btVector3& half) {
    const float smallest = std::min({half.x(), half.y(), half.z()});
    return std::clamp(0.2f * smallest, 1e-4f, 0.04f);
}

std::unique_ptr<btCollisionShape> MakeBox(const btVector3& half) {
    const btVector3 h(std::max(half.x(), kMinExtent), std::max(half.y(), kMinExtent), std::max(half.z(), kMinExtent));
    auto box = std::make_unique<btBoxShape>(h);
    box->setMargin(Margin(h));
    return box;
}

// The radius takes the larger scale of the two axes across and the height takes the scale along
// the axis: with axis 1 and scale (2, 1, 3) the radius is tripled and the height unchanged. The
// scale comes in without signs.
std::unique_ptr<btCollisionShape> MakeRound(const ColliderShape& shape, const glm::vec3& scale) {
    const int axis = std::clamp(shape.axis, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    const float r = std::max(std::abs(shape.radius) * across, kMinExtent);
    const float h = std::abs(shape.height) * scale[axis];
    if (shape.kind == ColliderShape::Kind::Cylinder) {
        btVector3 half(r, r, r);
        half[axis] = std::max(h * 0.5f, kMinExtent);
        if (axis == 0) return std::make_unique<btCylinderShapeX>(half);
        if (axis == 2) return std::make_unique<btCylinderShapeZ>(half);
        return std::make_unique<btCylinderShape>(half);
    }
    // A capsule's height includes its two caps, while Bullet wants the straight part alone: height
    // 2 and radius 0.5 leave 1. A height under twice the radius leaves 0, which is a ball.
    const float cylinder = std::max(h - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace

// Scale is left out because a Bullet transform has none; BuildShape puts it into the shapes.
Pose Pose::Of(const Transform* t) { return {t->position(), t->rotation()}; }

// ---- life ---------------------------------------------------------------------------------

BulletWorld& BulletWorld::Get() {
    if (!Instance()) Instance() = std::make_unique<BulletWorld>();
    return *Instance();
}

// The next Get makes an empty world, which knows no collider or body until it is added again.
void BulletWorld::Destroy() { Instance().reset(); }

BulletWorld::BulletWorld() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<PairDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    filter_ = std::make_unique<PairFilter>();
    // The filter has to be in place before the first object joins, as pairs are judged when they
    // are found.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    dynamics_->setGravity(ToBt(Physics::gravity()));
    dynamics_->setForceUpdateAllAabbs(false);  // static objects are updated when they move
    report_ = std::make_unique<ContactReport>();
}

BulletWorld::~BulletWorld() {
    // Objects leave the world before the world goes.
    for (auto& s : colliders_)
        if (s->object) dynamics_->removeCollisionObject(s->object.get());
    for (auto& b : bodies_) dynamics_->removeRigidBody(b->body.get());
}

// ---- membership ---------------------------------------------------------------------------

void BulletWorld::Add(Collider* c) {
    // This only records the collider. Its shape and Bullet object are made by the next Sync, which
    // the membership flag sends through every collider.
    if (colliderIndex_.contains(c)) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = c;
    slot->transform = c->transform();
    // Grows with each collider added, so sorting by it gives the order of colliders_, whichever
    // way the slots were gathered.
    slot->order = joined_++;
    colliderIndex_[c] = slot.get();
    colliders_.push_back(std::move(slot));
    membershipChanged_ = true;
    Changed();
}

void BulletWorld::Remove(Collider* c) {
    auto it = colliderIndex_.find(c);
    if (it == colliderIndex_.end()) return;
    // The slot is known by raw pointer to its body's children, its group, the index and moving_.
    // All of them must let go before the erase below frees it.
    Unplace(*it->second);
    Ungroup(*it->second);
    ColliderSlot* doomed = it->second;
    colliderIndex_.erase(it);
    std::erase(moving_, doomed);
    std::erase_if(colliders_, [&](const auto& s) { return s.get() == doomed; });
    membershipChanged_ = true;
    Changed();
}

void BulletWorld::Add(Rigidbody* rb) {
    // The slot lives on the heap, so the pointer handed to Bullet stays good when bodies_ grows.
    if (bodyIndex_.contains(rb)) return;
    auto slot = std::make_unique<BodySlot>();
    BodySlot& b = *slot;
    b.rigidbody = rb;
    b.layer = rb->gameObject()->layer();
    b.placeholder = std::make_unique<btSphereShape>(0.05f);
    b.compound = std::make_unique<btCompoundShape>(false);
    b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    // Matches the compound child for child, so that a child index from Bullet finds its collider;
    // the null stands for the placeholder.
    b.children = {nullptr};
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
    info.m_friction = kFriction;
    b.written = Pose::Of(rb->transform());
    info.m_startWorldTransform = b.written.Bt();
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    b.body->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    bodyIndex_[rb] = &b;
    bodies_.push_back(std::move(slot));
    // Mass and kinematic flag must be set before the body is added, because the world sorts it
    // into its lists by them.
    ApplySettings(b);
    dynamics_->addRigidBody(b.body.get());
    b.settingsApplied = false;  // adding sets the world's gravity; apply ours again
    ApplySettings(b);
    membershipChanged_ = bodiesChanged_ = true;
    Changed();
}

void BulletWorld::Remove(Rigidbody* rb) {
    auto it = bodyIndex_.find(rb);
    if (it == bodyIndex_.end()) return;
    BodySlot* doomed = it->second;
    // Its colliders lose their place but stay known. The next Sync finds them unplaced and settles
    // them again, as static ones if no other body takes them.
    for (auto& s : colliders_)
        if (s->body == doomed) Unplace(*s);
    // Must come before the removal, which throws away the contacts that tell which bodies were
    // touching.
    WakeTouching(doomed->body.get());
    dynamics_->removeRigidBody(doomed->body.get());
    bodyIndex_.erase(it);
    std::erase_if(bodies_, [&](const auto& b) { return b.get() == doomed; });
    // `attached` is remembered between syncs, so a pointer left here would outlive the body.
    for (auto& s : colliders_)
        if (s->attached == doomed) s->attached = nullptr;
    membershipChanged_ = bodiesChanged_ = true;
    Changed();
}

BodySlot* BulletWorld::Find(const Rigidbody* rb) {
    auto it = bodyIndex_.find(rb);
    return it == bodyIndex_.end() ? nullptr : it->second;
}

ColliderSlot* BulletWorld::Find(const Collider* c) {
    auto it = colliderIndex_.find(c);
    return it == colliderIndex_.end() ? nullptr : it->second;
}

// For a body, the child index picks the collider. Without a usable index there is an answer only
// if the compound has a single child, and the placeholder gives null.
ColliderSlot* BulletWorld::ColliderOf(const btCollisionObject* o, int child) const {
    switch (o->getUserIndex()) {
        case kStaticObject:
        case kGhostObject: return static_cast<ColliderSlot*>(o->getUserPointer());
        case kBodyObject: {
            auto* b = static_cast<BodySlot*>(o->getUserPointer());
            if (child >= 0 && child < static_cast<int>(b->children.size())) return b->children[child];
            return b->children.size() == 1 ? b->children[0] : nullptr;
        }
        default: return nullptr;
    }
}

// A ghost gives null here even though its slot names a body, since the Bullet object is not that
// body.
BodySlot* BulletWorld::BodyOf(const btCollisionObject* o) const {
    return o->getUserIndex() == kBodyObject ? static_cast<BodySlot*>(o->getUserPointer()) : nullptr;
}

// ---- placing colliders --------------------------------------------------------------------

void BulletWorld::BuildShape(ColliderSlot& s) {
    using Kind = ColliderShape::Kind;
    const glm::vec3 k = s.scale;
    const ColliderShape& shape = s.shape;
    // The offset is applied after the collider's pose, which has no scale, so the centre is scaled
    // here.
    s.offset = btTransform(btQuaternion::getIdentity(), ToBt(shape.center * k));
    switch (shape.kind) {
        case Kind::Box: s.btShape = MakeBox(ToBt(glm::abs(shape.size) * k * 0.5f)); return;
        case Kind::Sphere:
            // A ball cannot be stretched, so the largest scale wins: radius 0.5 under scale (1, 2,
            // 1) becomes 1.
            s.btShape = std::make_unique<btSphereShape>(
                std::max(std::abs(shape.radius) * std::max({k.x, k.y, k.z}), kMinExtent));
            return;
        case Kind::Capsule:
        case Kind::Cylinder: s.btShape = MakeRound(shape, k); return;
        case Kind::Plane:
        case Kind::Quad: break;
    }
    glm::vec3 lo, hi;
    shape.LocalBox(lo, hi);
    lo *= k;
    hi *= k;
    // Bullet's triangle mesh with a tree is for objects that do not move; on a body, or when
    // marked convex, the flat shape becomes a thin box instead.
    if (s.placement == Placement::Static && !shape.convex) {
        // A one-sided face, so that rays from behind pass through.
        std::vector<glm::vec3> corners;
        shape.AppendTriangles(glm::scale(glm::mat4(1), k), corners);
        s.triangles = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            s.triangles->addTriangle(ToBt(corners[i]), ToBt(corners[i + 1]), ToBt(corners[i + 2]));
        s.btShape = std::make_unique<btBvhTriangleMeshShape>(s.triangles.get(), true);
        s.offset = btTransform::getIdentity();
        return;
    }
    btVector3 half = ToBt((hi - lo) * 0.5f);
    // A plane is flat along Y and a quad along Z, so that is the axis that gets the thickness.
    half[shape.kind == Kind::Plane ? 1 : 2] = kFlatThickness;
    s.btShape = MakeBox(half);
}

void BulletWorld::Place(ColliderSlot& s, Placement placement, BodySlot* body) {
    Changed();
    placementsChanged_ = true;
    // Set before BuildShape, which chooses between a triangle mesh and a box by it.
    s.placement = placement;
    s.trigger = s.collider->isTrigger();
    s.layer = s.collider->gameObject()->layer();
    BuildShape(s);
    // A child gets no Bullet object of its own. Marking the body is enough, as SyncBodies rebuilds
    // its compound later in the same Sync.
    if (placement == Placement::Child) {
        s.body = body;
        body->membershipDirty = true;
        return;
    }
    s.body = placement == Placement::Ghost ? body : nullptr;
    s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.btShape.get());
    o.setFriction(kFriction);
    o.setUserIndex(placement == Placement::Ghost ? kGhostObject : kStaticObject);
    o.setUserPointer(&s);
    int flags = placement == Placement::Ghost ? btCollisionObject::CF_KINEMATIC_OBJECT
                                               : btCollisionObject::CF_STATIC_OBJECT;
    // Contacts with a trigger are still found and can be reported, but they push nothing.
    if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Static objects sleep, as static bodies do; a trigger that follows a body never does.
    o.setActivationState(placement == Placement::Ghost ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.world = Pose::Of(s.collider->transform());
    s.pose = s.world.Bt() * s.offset;
    o.setWorldTransform(s.pose);
    o.setInterpolationWorldTransform(s.pose);
    // The masks let everything through because PairFilter decides about pairs.
    dynamics_->addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// A sleeping body that rests on something would stay hanging in the air once that goes. The
// neighbours are found through the current contacts, so call this while the object is still in the
// world.
void BulletWorld::WakeTouching(const btCollisionObject* object) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == object ? m->getBody1()
                                         : m->getBody1() == object ? m->getBody0()
                                                                   : nullptr;
        if (other && other->getUserIndex() == kBodyObject) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// Undoes Place for any placement; on a slot with none it only resets fields. The caller must keep
// the body pointer if it still needs it, because s.body is cleared.
void BulletWorld::Unplace(ColliderSlot& s) {
    Changed();
    placementsChanged_ = true;
    if (s.object) {
        WakeTouching(s.object.get());
        dynamics_->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    if (s.placement == Placement::Child && s.body) {
        WakeTouching(s.body->body.get());
        // The entry is emptied and not erased, so the indexes of the other children still match
        // the compound until RebuildCompound renumbers them.
        if (s.child >= 0 && s.child < static_cast<int>(s.body->children.size())) s.body->children[s.child] = nullptr;
        s.body->membershipDirty = true;
    }
    // A compound may still point at the shape until its body is rebuilt.
    if (s.btShape) retired_.push_back(std::move(s.btShape));
    // The mesh shape reads these triangles through a raw pointer, so they are kept as long as it
    // is; Sync frees the shapes first and the meshes after.
    if (s.triangles) retiredMeshes_.push_back(std::move(s.triangles));
    s.placement = Placement::None;
    s.body = nullptr;
    s.child = -1;
}

void BulletWorld::UpdateObjectPose(ColliderSlot& s) {
    const btTransform pose = s.world.Bt() * s.offset;
    s.pose = pose;
    s.object->setWorldTransform(pose);
    if (s.placement == Placement::Ghost) s.object->setInterpolationWorldTransform(pose);
    // The world does not refresh the bounds of sleeping static objects by itself, so without this
    // the broadphase would go on looking for the object at its old place.
    dynamics_->updateSingleAabb(s.object.get());
    Changed();
}

// Making the broadphase entry anew drops the object's old pairs, and the filter is asked again
// with the current layer.
void BulletWorld::Refilter(btCollisionObject* object) {
    if (object->getBroadphaseHandle()) dynamics_->refreshBroadphaseProxy(object);
    Changed();
}

// ---- bodies -------------------------------------------------------------------------------

void BulletWorld::RebuildCompound(BodySlot& b) {
    // Child poses are relative to the body: with no rotation, a body at x = 10 and a collider at x
    // = 12 give a child at x = 2.
    const btTransform toBody = Pose::Of(b.rigidbody->transform()).Bt().inverse();
    auto compound = std::make_unique<btCompoundShape>(false);
    b.children.clear();
    for (auto& s : colliders_) {
        if (s->placement != Placement::Child || s->body != &b) continue;
        // The child's number is its place in both the compound and b.children; ColliderOf and
        // UpdateChildren depend on the two running side by side.
        s->child = static_cast<int>(b.children.size());
        s->pose = toBody * s->world.Bt() * s->offset;
        compound->addChildShape(s->pose, s->btShape.get());
        b.children.push_back(s.get());
    }
    b.solid = !b.children.empty();
    if (!b.solid) {
        compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
        b.children.push_back(nullptr);
    }
    // The body leaves the world while its shape is exchanged, so that no contact or bound of the
    // old shape remains. It points at the new compound before the move below frees the old one.
    dynamics_->removeRigidBody(b.body.get());
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    dynamics_->addRigidBody(b.body.get());
    b.membershipDirty = false;
    b.settingsApplied = false;  // mass properties and sweeps follow the new shape
    Changed();
}

// Brings the Bullet body in line with the component's fields. These are plain values that can
// change at any time, so each Sync compares them with what was last applied, and an unchanged body
// costs one comparison.
void BulletWorld::ApplySettings(BodySlot& b) {
    const Rigidbody& rb = *b.rigidbody;
    // The mass is kept above 0 because Bullet takes a mass of 0 to mean a body that cannot be
    // moved.
    const BodySettings want{std::max(rb.mass, 1e-7f), std::max(rb.drag, 0.0f), std::max(rb.angularDrag, 0.0f),
                            rb.useGravity, rb.isKinematic, rb.constraints,
                            static_cast<int>(rb.collisionDetectionMode), Physics::gravity()};
    if (b.settingsApplied && want == b.applied) return;
    const bool kinematicChanged = b.settingsApplied && want.isKinematic != b.applied.isKinematic;
    Changed();
    btRigidBody& body = *b.body;

    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (want.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    if (want.isKinematic) {
        // A kinematic body is moved by the game, so it must not fall asleep in between.
        body.setActivationState(DISABLE_DEACTIVATION);
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        // Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION, hence the forced one;
        // without it a body turned dynamic could not sleep again.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }

    btVector3 inertia(0, 0, 0);
    if (!want.isKinematic) {
        // The placeholder's own radius of 0.05 would give a hundredth of the inertia used here,
        // and the body would spin wildly at a slight torque. A mass of 10 gives 1 on each axis.
        if (b.solid)
            b.compound->calculateLocalInertia(want.mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.4f * want.mass * 0.25f);  // a ball of half a metre
    }
    body.setMassProps(want.isKinematic ? 0 : want.mass, inertia);
    body.updateInertiaTensor();
    // Bullet multiplies velocity by (1 - damping) to the power dt, so this form makes it fall by
    // exp(-drag * dt) whatever the step. A drag of 1 gives damping 0.632 and leaves 37% of the
    // speed after a second.
    body.setDamping(1 - std::exp(-want.drag), 1 - std::exp(-want.angularDrag));
    const int c = want.constraints;
    const btVector3 linear(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1);
    const btVector3 angular(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    // A frozen axis stops at once.
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    // The flag keeps Bullet from giving the body the world's gravity when it is added or when that
    // gravity changes.
    const int gravityFlags = want.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                             : body.getFlags() | BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(gravityFlags);
    body.setGravity(want.useGravity ? ToBt(want.gravity) : btVector3(0, 0, 0));

    // A sweep of 0 turns continuous detection off. Otherwise a movement in one step longer than
    // the smallest half extent is swept: a solid of 1 x 1 x 0.2 has a threshold of about 0.1 and a
    // swept radius of about 0.09.
    float sweep = 0;
    if (want.detection != static_cast<int>(CollisionDetectionMode::Discrete)) {
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        sweep = std::min({half.x(), half.y(), half.z()});
    }
    body.setCcdMotionThreshold(sweep);
    body.setCcdSweptSphereRadius(sweep * 0.9f);

    // Recorded before Readd, which takes gravity and the kinematic state from it.
    b.applied = want;
    b.settingsApplied = true;
    if (kinematicChanged) Readd(b);
}

// The world lists the bodies it integrates when they are added (a mass of 0 counts as
// static), so a body turned dynamic or kinematic goes out and back in.
void BulletWorld::Readd(BodySlot& b) {
    btRigidBody& body = *b.body;
    if (!body.isInWorld()) return;
    dynamics_->removeRigidBody(&body);
    dynamics_->addRigidBody(&body);
    // Adding the body gave it the world's gravity, so its own is set again.
    body.setGravity(b.applied.useGravity ? ToBt(b.applied.gravity) : btVector3(0, 0, 0));
    if (!b.applied.isKinematic) body.activate(true);
}

// Carries a move made by the game into Bullet. WriteBack changes the transform as well, but
// records the pose it left in b.written, so the simulation's own result compares equal here and is
// not taken for a teleport.
void BulletWorld::PlaceBody(BodySlot& b) {
    btRigidBody& body = *b.body;
    const Pose now = Pose::Of(b.rigidbody->transform());
    if (now == b.written) return;
    b.written = now;
    const btTransform pose = now.Bt();
    body.setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from its last two poses; a dynamic one
    // moved by the game is teleported, keeping its velocity.
    if (!b.applied.isKinematic) {
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
    }
    dynamics_->updateSingleAabb(&body);
    Changed();
}

// Follows colliders that moved relative to their body, without rebuilding the compound. PlaceBody
// has to run first, since b.written is used as the body's current pose.
void BulletWorld::UpdateChildren(BodySlot& b) {
    if (!b.solid) return;
    const btTransform inverse = b.written.Bt().inverse();
    bool changed = false;
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderSlot* s = b.children[i];
        if (!s || !s->moved) continue;
        const btTransform pose = inverse * s->world.Bt() * s->offset;
        // When the whole body moves, its colliders count as moved although they keep their place
        // on it. The tolerance lets such rounding differences pass without touching the shape.
        if (SamePose(pose, s->pose)) continue;
        s->pose = pose;
        // The false puts off the compound's bounds, which are worked out once after the loop.
        b.compound->updateChildTransform(static_cast<int>(i), pose, false);
        changed = true;
    }
    if (!changed) return;
    b.compound->recalculateLocalAabb();
    // Placed where it is: a shape changed in place moves the body's revision on only so, and
    // the pair tests go by it.
    b.body->setWorldTransform(b.body->getWorldTransform());
    dynamics_->updateSingleAabb(b.body.get());
    Changed();
}

// ---- the step -----------------------------------------------------------------------------

void BulletWorld::Sync() {
    // Colliders go first because they decide which compounds must be rebuilt. The moved_ flags are
    // cleared after SyncBodies, which still reads them.
    SyncColliders();
    SyncBodies();
    for (ColliderSlot* s : moved_) {
        if (s->object) UpdateObjectPose(*s);
        s->moved = false;
    }
    moved_.clear();
    // By now every body marked dirty has a new compound, so nothing points at the retired shapes
    // any more.
    retired_.clear();
    retiredMeshes_.clear();
    if (refilterAll_) {
        refilterAll_ = false;
        for (auto& s : colliders_)
            if (s->object) Refilter(s->object.get());
        for (auto& b : bodies_) Refilter(b->body.get());
    }
    if (placementsChanged_) KeepMoving();
}

// Lists the colliders that belong to a body, so that Step need not walk through the static ones,
// usually the larger part of a scene.
void BulletWorld::KeepMoving() {
    moving_.clear();
    for (auto& s : colliders_)
        if (s->body) moving_.push_back(s.get());
    placementsChanged_ = false;
}

void BulletWorld::SyncColliders() {
    // Edits have no stamps of their own: after one, every collider is looked at.
    if (membershipChanged_ || bodiesChanged_ || syncedEdits_ != Collider::editCount() ||
        syncedLayers_ != GameObject::layerChangeCount())
        SyncAll();
    else
        SyncMoved();
}

void BulletWorld::SyncAll() {
    // Taken before the walk, so a transform changed afterwards has a later count and is found by
    // the next sync.
    syncedCount_ = Transform::changeCount();
    for (auto& up : colliders_) {
        ColliderSlot& s = *up;
        // The watch looks first, so that it always holds what this sync saw.
        const bool moved = s.watch.Changed(s.transform) || s.placement == Placement::None || bodiesChanged_;
        SyncCollider(s, moved);
        if (moved) Regroup(s);
        if (s.moved) moved_.push_back(&s);
    }
    // Every collider has just been looked at, so no group has anything older left to report.
    for (auto& [key, group] : groups_) group.seen = syncedCount_;
    membershipChanged_ = bodiesChanged_ = false;
    syncedEdits_ = Collider::editCount();
    syncedLayers_ = GameObject::layerChangeCount();
}

void BulletWorld::SyncMoved() {
    // Nothing at all to look at if no transform changed.
    const uint64_t now = Transform::changeCount();
    if (now == syncedCount_) return;
    syncedCount_ = now;
    found_.clear();
    for (auto& [key, group] : groups_) {
        const Transform* root = group.root.get();
        // The stamp covers everything under the root, so one comparison passes over a whole
        // hierarchy in which nothing changed.
        if (root && root->subtreeStamp() <= group.seen) continue;
        group.seen = now;
        // A root that went took none of these with it: each was moved out first.
        for (ColliderSlot* s : group.members)
            if (s->watch.Changed(s->transform) || !root) found_.push_back(s);
    }
    // The groups are walked in the order of their container; sorting brings back the order of
    // joining, so this path treats colliders in the same order as SyncAll.
    std::sort(found_.begin(), found_.end(),
              [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
    // Done after the search because Regroup adds and removes groups and members, which must not
    // happen while they are being walked.
    for (ColliderSlot* s : found_) {
        SyncCollider(*s, true);
        Regroup(*s);
        if (s->moved) moved_.push_back(s);
    }
}

// Files the collider under the topmost transform above it. Slots keep a pointer to their group, so
// groups_ has to be a container whose elements stay in place when others come and go.
void BulletWorld::Regroup(ColliderSlot& s) {
    const Transform* root = s.transform;
    while (root->parent()) root = root->parent();
    if (s.group && s.group->root.get() == root) return;
    Ungroup(s);
    auto [it, added] = groups_.try_emplace(root->key());
    ColliderGroup& group = it->second;
    if (added) {
        group.key = root->key();
        group.root = root;
        // The member being filed was synced just now, so the new group starts as seen up to this
        // sync.
        group.seen = syncedCount_;
    }
    s.group = &group;
    s.groupIndex = group.members.size();
    group.members.push_back(&s);
}

// Removes in constant time by putting the last member into the gap: taking A from [A, B, C] leaves
// [C, B], and C's index becomes 0. A group left empty is erased, so the pointer to it is dead
// after this.
void BulletWorld::Ungroup(ColliderSlot& s) {
    ColliderGroup* group = s.group;
    if (!group) return;
    std::vector<ColliderSlot*>& members = group->members;
    members[s.groupIndex] = members.back();
    members[s.groupIndex]->groupIndex = s.groupIndex;
    members.pop_back();
    s.group = nullptr;
    if (members.empty()) groups_.erase(group->key);
}

// `moved` says that something in the transform chain may have changed. Only then are the body,
// scale and pose read again, since each needs a walk up the hierarchy; otherwise the remembered
// values serve.
void BulletWorld::SyncCollider(ColliderSlot& s, bool moved) {
    Collider* c = s.collider;
    glm::vec3 scale = s.scale;
    if (moved) {
        Changed();  // its chain changed: even at the same pose, what it is a child of may have
        Rigidbody* rb = c->attachedRigidbody();
        s.attached = rb ? Find(rb) : nullptr;
        scale = glm::abs(c->transform()->lossyScale());
        const Pose world = Pose::Of(c->transform());
        // A changed chain does not have to mean a new pose: a parent may have been swapped with
        // the collider left where it was.
        s.moved = !(world == s.world);
        s.world = world;
    }
    BodySlot* body = s.attached;
    const Placement want = !body ? Placement::Static : (c->isTrigger() ? Placement::Ghost : Placement::Child);
    const ColliderShape shape = c->shape();
    // Any of these differences needs a new shape or another kind of object, so the collider is
    // taken out and placed afresh. Turning a body's solid collider into a trigger, for instance,
    // goes from Child to Ghost.
    if (want != s.placement || body != s.body || shape != s.shape || scale != s.scale || c->isTrigger() != s.trigger) {
        Unplace(s);
        s.shape = shape;
        s.scale = scale;
        Place(s, want, body);
        return;
    }
    const int layer = c->gameObject()->layer();
    if (layer != s.layer) {
        s.layer = layer;
        // A layer change needs new pairs but no new shape. A child has no object to refilter,
        // because its body's pairs go by the layer of the body's object.
        if (s.object) Refilter(s.object.get());
    }
}

void BulletWorld::SyncBodies() {
    for (auto& up : bodies_) {
        BodySlot& b = *up;
        // The rebuild comes before the settings, which work out inertia and sweep from the new
        // compound, and the placing comes before the children, which are measured from the body's
        // pose.
        if (b.membershipDirty) RebuildCompound(b);
        ApplySettings(b);
        if (b.watch.Changed(b.rigidbody->transform())) PlaceBody(b);
        if (!moved_.empty()) UpdateChildren(b);  // it looks only at colliders this sync moved
        const int layer = b.rigidbody->gameObject()->layer();
        if (layer != b.layer) {
            b.layer = layer;
            Refilter(b.body.get());
        }
    }
}

void BulletWorld::WriteBack() {
    for (auto& up : bodies_) {
        BodySlot& b = *up;
        // Kinematic bodies are moved by the game, and writing to the transform of a sleeping one
        // would mark it as changed at every step.
        if (b.applied.isKinematic || !b.body->isActive()) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform* t = b.rigidbody->transform();
        t->SetPosition(ToGlm(pose.getOrigin()));
        t->SetRotation(ToGlm(pose.getRotation()));
        // Read back from the transform and not copied from Bullet: the way through a parent's
        // space may round, and PlaceBody compares with what the transform returns.
        b.written = Pose::Of(t);
        Changed();
    }
}

bool BulletWorld::AnyBodyAwake() const {
    for (const auto& b : bodies_)
        if (!b->applied.isKinematic && b->body->isActive()) return true;
    return false;
}

void BulletWorld::Step(float dt) {
    Sync();
    // Kept from before the step, because resolving the contacts changes the velocity.
    for (auto& b : bodies_) b->preStepVelocity = ToGlm(b->body->getLinearVelocity());
    // Only awake bodies move in the step: kinematic ones were placed before it.
    const bool awake = AnyBodyAwake();
    // With 0 substeps Bullet makes a single step of exactly dt and carries no remainder over to
    // the next call.
    dynamics_->stepSimulation(dt, 0, dt);
    // Asked on both sides of the step, since a body may fall asleep during it and another may be
    // woken by a contact. If none was awake, nothing moved and the second look is saved.
    if (awake || AnyBodyAwake()) {
        WriteBack();
        // Bullet finds contacts before it moves the bodies; the messages tell of where they
        // are now, so look again.
        for (ColliderSlot* s : moving_) {
            // Children move with their body's compound; a ghost is an object of its own and has to
            // be brought after the transform that WriteBack has just moved.
            if (s->placement != Placement::Ghost) continue;
            const Pose now = Pose::Of(s->transform);
            if (now == s->world) continue;
            s->world = now;
            UpdateObjectPose(*s);
        }
        dynamics_->performDiscreteCollisionDetection();
    }
    report_->Collect(*this);
    report_->Deliver();
}

}  // namespace wm
