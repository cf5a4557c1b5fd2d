#pragma once
// Inside the physics module only: the Bullet world and what ties it to our components.
// Each static collider is a Bullet object of its own; each rigid body is a Bullet body
// whose compound shape holds its solid colliders, while its trigger colliders are separate
// kinematic objects that follow it. Game code never includes this header.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/TransformWatch.h"

namespace wm {

class Collider;
class Rigidbody;
class Transform;
class ContactReport;
struct BodySlot;
struct ColliderGroup;

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
// A transform's world position and rotation (its scale goes into the shapes).
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    static Pose Of(const Transform* t);
    btTransform Bt() const { return btTransform(ToBt(rotation), ToBt(position)); }
    friend bool operator==(const Pose&, const Pose&) = default;
};

// How a collider sits in the Bullet world.
enum class Placement { None, Static, Ghost, Child };

struct ColliderSlot {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, kept at hand for the syncs
    uint64_t order = 0;                    // when it joined: syncs keep that order
    ColliderGroup* group = nullptr;        // those under its hierarchy's root, as of the last sync
    size_t groupIndex = 0;                 // its place among them
    Placement placement = Placement::None;
    BodySlot* body = nullptr;  // Ghost and Child
    int child = -1;            // index in the body's compound
    ColliderShape shape;       // what the Bullet shape was built from
    glm::vec3 scale{1};
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btTriangleMesh> triangles;    // one-sided flat meshes
    std::unique_ptr<btCollisionObject> object;    // Static and Ghost
    btTransform offset = btTransform::getIdentity();  // the shape's centre in its object
    btTransform pose = btTransform::getIdentity();  // world (Static, Ghost) or in the body (Child)
    Pose world;          // its transform at the last sync
    bool moved = false;  // by the sync under way
    BodySlot* attached = nullptr;  // the body it belongs to, as of the last sync
    TransformWatch watch;          // its transform as of the last sync
    int layer = 0;
    bool trigger = false;
};

// The colliders under one hierarchy root: while nothing under the root changed, none of them
// moved, and one look passes over them all.
struct ColliderGroup {
    uint64_t key = 0;  // the root's
    Ref<const Transform> root;
    uint64_t seen = 0;  // the transforms' change count when its colliders were last looked at
    std::vector<ColliderSlot*> members;
};

struct BodySettings {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    int constraints = 0;
    int detection = 0;
    glm::vec3 gravity{0};
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct BodySlot {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;  // stands in while no solid collider is attached
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderSlot*> children;  // by child index; null for the placeholder
    bool membershipDirty = true;
    bool solid = false;
    bool settingsApplied = false;
    BodySettings applied;
    Pose written;  // the transform's pose as the simulation last took or gave it
    TransformWatch watch;
    glm::vec3 preStepVelocity{0};
    int layer = 0;
};

class BulletWorld {
public:
    // Kinds of Bullet objects, in their user index.
    enum ObjectKind { kStaticObject = 1, kGhostObject = 2, kBodyObject = 3 };

    static BulletWorld& Get();
    static void Destroy();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);

    // Brings Bullet up to date with the components: shapes, attachments, poses, settings, as
    // every query and step needs. It looks at the colliders under hierarchies that moved since
    // the last sync, and at every collider after one joined or left, a body came or went, or a
    // collider or object was edited (a trigger flag, a shape field, a layer).
    void Sync();
    void Step(float dt);
    // A body's mass, drag, frozen axes and the like, as its component now says.
    void ApplySettings(BodySlot& b);

    BodySlot* Find(const Rigidbody* rb);
    ColliderSlot* Find(const Collider* c);
    // The collider behind a Bullet object and, for a body, the index of its compound child.
    ColliderSlot* ColliderOf(const btCollisionObject* object, int child) const;
    BodySlot* BodyOf(const btCollisionObject* object) const;
    // Whether a collider behind a Bullet object passes `test`: its own, or any of a body's.
    // Queries ask it before the shapes are tested, to pass over what they would reject.
    template <class Test>
    bool AnyColliderOf(const btCollisionObject* object, Test test) const {
        const BodySlot* body = BodyOf(object);
        if (!body) return test(ColliderOf(object, -1));
        for (const ColliderSlot* child : body->children)
            if (test(child)) return true;
        return false;
    }

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    // Changes whenever what a query sees may have changed: a collider or body joined, left,
    // moved, was reshaped or refiltered. Unique across worlds, so a new world never repeats one.
    uint64_t version() const { return version_; }
    // Every pair is filtered again at the next sync (the layer matrix changed).
    void RefilterAll() {
        refilterAll_ = true;
        Changed();
    }

    BulletWorld();
    ~BulletWorld();

private:
    void SyncColliders();
    // Every collider; a moved one has its pose worked out again.
    void SyncAll();
    // Only the colliders whose transforms changed, found by their groups.
    void SyncMoved();
    // Puts a collider in the group of its hierarchy's root, out of any other.
    void Regroup(ColliderSlot& s);
    void Ungroup(ColliderSlot& s);
    void KeepMoving();
    void SyncCollider(ColliderSlot& s, bool moved);
    void SyncBodies();
    void Place(ColliderSlot& s, Placement placement, BodySlot* body);
    void Unplace(ColliderSlot& s);
    void BuildShape(ColliderSlot& s);
    void RebuildCompound(BodySlot& b);
    void PlaceBody(BodySlot& b);
    void UpdateChildren(BodySlot& b);
    void UpdateObjectPose(ColliderSlot& s);
    void Refilter(btCollisionObject* object);
    void Readd(BodySlot& b);
    // Bodies resting on something that goes away must not stay asleep in the air.
    void WakeTouching(const btCollisionObject* object);
    void WriteBack();
    // Whether a dynamic body is awake, and so moves in a step.
    bool AnyBodyAwake() const;
    void Changed() { version_ = ++versions_; }

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<ContactReport> report_;

    // In the order they joined, so that a run repeats exactly.
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::map<const Collider*, ColliderSlot*> colliderIndex_;
    std::map<const Rigidbody*, BodySlot*> bodyIndex_;
    // Shapes a compound may still point at until it is rebuilt.
    std::vector<std::unique_ptr<btCollisionShape>> retired_;
    std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes_;
    inline static uint64_t versions_ = 0;
    uint64_t version_ = ++versions_;
    bool refilterAll_ = false;
    bool membershipChanged_ = true;  // a collider or body joined or left since the last sync
    bool bodiesChanged_ = true;      // which body a collider belongs to may have changed
    bool placementsChanged_ = true;  // a collider was placed or unplaced since the last sync
    uint64_t syncedCount_ = 0;       // the transforms' change count at the last sync
    uint64_t syncedEdits_ = 0;       // the colliders' edit count at the last sync
    uint64_t syncedLayers_ = 0;      // the objects' layer change count at the last sync
    uint64_t joined_ = 0;            // colliders that joined so far
    std::unordered_map<uint64_t, ColliderGroup> groups_;  // by their root's key
    std::vector<ColliderSlot*> moving_;  // those on bodies, as of the last sync
    std::vector<ColliderSlot*> moved_;   // found moved by the sync under way
    std::vector<ColliderSlot*> found_;   // found changed by the sync under way
};

}  // namespace wm
