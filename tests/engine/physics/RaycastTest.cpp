// Ray, sphere and overlap queries against a known static scene.

#include <functional>

#include <gmock/gmock.h>

#include "engine/core/ObjectSerializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;

// Looking down +Z from the origin: a trigger pane at z 2, a ball at z 4, a wall whose front
// face is at z 6, a box on the ray-ignoring layer behind it; a 20 x 20 floor plane at y -1
// and a quad facing -Z to the right; a unit box turned 45 degrees about Y at (-5, 0, 4).
constexpr const char* kScene = R"([
  {"name": "Pane", "position": [0, 0, 2],
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 0.2]}}]},
  {"name": "Ball", "position": [0, 0, 4],
   "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}}]},
  {"name": "Wall", "position": [0, 0, 6.5], "scale": [1, 2, 1],
   "components": [{"type": "BoxCollider", "fields": {"size": [4, 2, 1]}}]},
  {"name": "Hidden", "layer": 2, "position": [0, 0, 9],
   "components": [{"type": "BoxCollider"}]},
  {"name": "Floor", "position": [0, -1, 0], "scale": [2, 1, 2],
   "components": [{"type": "MeshCollider", "fields": {"mesh": "plane"}}]},
  {"name": "Screen", "position": [5, 0, 3], "scale": [2, 2, 1],
   "components": [{"type": "MeshCollider", "fields": {"mesh": "quad"}}]},
  {"name": "Turned", "position": [-5, 0, 4], "rotation": [0, 45, 0],
   "components": [{"type": "BoxCollider"}]}
])";

// Loads the scene afresh for every test, so a test may move, disable or destroy its objects
// without affecting the next. Queries are compared by object name, which keeps failures readable
// and needs no pointers into the loaded scene.
class Raycasts : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // No frame runs after loading, so a test that queries at once relies on the query itself
        // to pick up the new colliders.
        ObjectSerializer::Load(ObjectSerializer::Parse(kScene, "raycast scene"), nullptr, World::activeScene(),
                               "raycast scene");
    }
    // A hit without a collider reads as "-", so a miss shows up as a name mismatch instead of a
    // null dereference.
    static std::string NameOf(const RaycastHit& h) { return h.collider ? h.collider->gameObject()->name() : "-"; }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(NameOf(h));
        return names;
    }
};

TEST_F(Raycasts, NearestHitFollowsDistanceMaskAndTriggerRules) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float distance;
        glm::vec3 normal;
    };
    // UseGlobal follows the switch set by SetQueriesHitTriggers, while Ignore leaves triggers out
    // for this one call whatever that switch says.
    const auto global = QueryTriggerInteraction::UseGlobal, ignore = QueryTriggerInteraction::Ignore;
    const int all = Physics::DefaultRaycastLayers;
    // Distances run from the origin to the near face: the pane at 2 - 0.1, the ball at 4 - 0.5,
    // and the wall's top at 2 because its height of 2 is scaled by 2. The turned box reaches
    // 0.7071 from its centre along x and z, so a ray 0.2 off centre meets it at 4 - (0.7071 - 0.2)
    // = 3.4929, and one 0.8 off passes by.
    const Case cases[] = {
        {"triggers are hit by default", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, all, global, "Pane", 1.9f, {0, 0, -1}},
        {"ignoring triggers finds the ball", {0, 0, 0}, {0, 0, 1}, Physics::Infinity, all, ignore, "Ball", 3.5f, {0, 0, -1}},
        {"the direction need not be unit", {0, 0, 0}, {0, 0, 7}, Physics::Infinity, all, ignore, "Ball", 3.5f, {0, 0, -1}},
        {"too short to reach", {0, 0, 0}, {0, 0, 1}, 3.4f, all, ignore, nullptr, 0, {}},
        {"a mask without layer 0 passes the ball and wall", {0, 0, 3}, {0, 0, 1}, Physics::Infinity, 1 << 2, ignore, "Hidden", 5.5f, {0, 0, -1}},
        {"from inside the ball it is not hit", {0, 0, 4}, {0, 0, 1}, Physics::Infinity, all, ignore, "Wall", 2, {0, 0, -1}},
        {"from inside the wall it is not hit", {0, 0, 6.5f}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers, ignore, "Hidden", 2, {0, 0, -1}},
        {"scaled wall, hit from above", {1, 5, 6.5f}, {0, -1, 0}, Physics::Infinity, all, ignore, "Wall", 3, {0, 1, 0}},
        {"layer 2 is left out by default", {0, 0, 8}, {0, 0, 1}, Physics::Infinity, all, ignore, nullptr, 0, {}},
        {"unless the mask names it", {0, 0, 8}, {0, 0, 1}, Physics::Infinity, 1 << 2, ignore, "Hidden", 0.5f, {0, 0, -1}},
        {"the floor from above", {3, 2, -3}, {0, -1, 0}, Physics::Infinity, all, ignore, "Floor", 3, {0, 1, 0}},
        {"the floor from below lets the ray through", {3, -3, -3}, {0, 1, 0}, Physics::Infinity, all, ignore, nullptr, 0, {}},
        {"the quad from its front", {5, 0, 0}, {0, 0, 1}, Physics::Infinity, all, ignore, "Screen", 3, {0, 0, -1}},
        {"the quad from behind", {5, 0, 5}, {0, 0, -1}, Physics::Infinity, all, ignore, nullptr, 0, {}},
        {"no direction, no hit", {0, 0, 0}, {0, 0, 0}, Physics::Infinity, all, global, nullptr, 0, {}},
        {"a turned box on a slanted face", {-4.8f, 0, 0}, {0, 0, 1}, Physics::Infinity, all, ignore, "Turned", 3.4929f, {0.7071f, 0, -0.7071f}},
        {"a turned box from its side", {-8, 0, 4.2f}, {1, 0, 0}, Physics::Infinity, all, ignore, "Turned", 2.4929f, {-0.7071f, 0, 0.7071f}},
        {"a turned box passed beside its corner", {-4.2f, 0, 0}, {0, 0, 1}, Physics::Infinity, all, ignore, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != nullptr) << c.what;
        // The overload without a hit record must agree with the one that fills it, for misses as
        // well as hits.
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), found) << c.what;
        // A miss has no hit to compare, and leaving here also keeps the case with a zero direction
        // away from the normalize below.
        if (!found || !c.expected) continue;
        EXPECT_EQ(NameOf(hit), c.expected) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.what;
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-3) << c.what;
        // Distance is measured in world units along the normalized direction. For the direction
        // (0, 0, 7) the ball is still 3.5 away, not 0.5.
        const glm::vec3 along = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::distance(hit.point, along), 0, 1e-3) << c.what;
    }
}

TEST_F(Raycasts, AllHitsComeNearestFirstAndHonourTheMaskAndTriggers) {
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), ElementsAre("Pane", "Ball", "Wall"));
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::AllLayers)),
                ElementsAre("Pane", "Ball", "Wall", "Hidden"));
    // The wall's front at 6 lies beyond the limit of 5, while the ball's at 3.5 is within it.
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 5)), ElementsAre("Pane", "Ball"));
    // From here on UseGlobal leaves triggers out, so the pane disappears from the plain call. The
    // Collide argument below brings it back for a single call without touching the switch.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), ElementsAre("Ball", "Wall"));
    EXPECT_THAT(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, Physics::Infinity, Physics::DefaultRaycastLayers,
                                          QueryTriggerInteraction::Collide)),
                ElementsAre("Pane", "Ball", "Wall"));
    // The global switch is still off here, so the hits are the ball at 13.5 and the wall at 16,
    // and each must be strictly farther than the one before.
    const auto hits = Physics::RaycastAll({0, 0, -10}, {0, 0, 1});
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(Raycasts, TextureCoordinatesOnPlanesQuadsAndBoxFaces) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        const char* expected;
        glm::vec2 uv;
    };
    // Coordinates run from 0 to 1 across the scaled face. On the 20 m floor, x 5 gives 0.5 + 5/20
    // = 0.75 and z -5 gives 0.25. The wall's front is 4 by 4, so x 1 and y 1 both give 0.75. On
    // its top, v follows z, and 6.75 between 6 and 7 gives 0.75.
    const Case cases[] = {
        {"floor centre", {0, 1, 0}, {0, -1, 0}, "Floor", {0.5f, 0.5f}},
        {"floor toward +X and -Z", {5, 1, -5}, {0, -1, 0}, "Floor", {0.75f, 0.25f}},
        {"quad lower left quarter", {4.5f, -0.5f, 0}, {0, 0, 1}, "Screen", {0.25f, 0.25f}},
        {"wall front face, right half, top quarter", {1, 1, 0}, {0, 0, 1}, "Wall", {0.75f, 0.75f}},
        {"wall top face, seen from above", {-1, 5, 6.75f}, {0, -1, 0}, "Wall", {0.25f, 0.75f}},
        {"a sphere has none", {0, 0, 3}, {0, 0, 1}, "Ball", {0, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // Triggers are ignored because the ray to the wall's front at (1, 1) runs along the very
        // edge of the pane. The assert ends the test on a miss, as the checks below read the hit.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore))
            << c.what;
        EXPECT_EQ(NameOf(hit), c.expected) << c.what;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-3) << c.what;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-3) << c.what;
    }
}

TEST_F(Raycasts, QueriesSeeTransformsMovedSinceTheLastStep) {
    // The ball now stands in front of the pane, with its near side at z 0.5. No step or explicit
    // sync comes between the move and the query.
    World::FindByPath("Ball")->transform()->SetPosition({0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Ball");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3);
    // Removing the nearest object each time uncovers the next: with the ball's collider off the
    // pane is hit, and with the pane's whole object inactive the wall is.
    World::FindByPath("Ball")->GetComponent<SphereCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Pane");
    World::FindByPath("Pane")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Wall");
}

// The first query of a frame syncs every collider; later ones in the same frame look again
// only at what moved since, and an explicit sync at all.
TEST_F(Raycasts, QueriesLaterInAFrameSeeWhatMoves) {
    // The cart works in its own lane at x 1. Its box spans x 0.5 to 1.5, so it stays off the
    // ball's ray at x 0, and the ball, reaching only to 0.5, stays off the cart's.
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({1, 0, 5});
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* side = GameObject::Create("Side", cart->transform());
    side->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
    Transform* ball = World::FindByPath("Ball")->transform();
    Transform* wall = World::FindByPath("Wall")->transform();
    // When frameFirst is set, a new frame begins and the checked query is its first. Otherwise
    // another query is spent beforehand, so the checked one comes later in the same frame.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool frameFirst;
        glm::vec3 origin;
        const char* expected;
        float distance;
    };
    // The steps build on one another and must keep their order: each starts from the positions the
    // earlier ones left. The side box is 0.2 thick, so a cart at z 3 is hit at 2.9. The wall's
    // front is 0.5 before its centre, so centres at 8 and 10 seen from 7.4 give 0.1 and 2.1.
    const Step steps[] = {
        {"a move before the frame's first query", [&] { ball->SetPosition({0, 0, 1}); }, true, {0, 0, 0}, "Ball", 0.5f},
        {"the same object moved again in the frame", [&] { ball->SetPosition({0, 0, 2.5f}); }, false, {0, 0, 0},
         "Ball", 2},
        {"a body's collider moved in the frame", [&] { cart->transform()->SetPosition({1, 0, 3}); }, false,
         {1, 0, 0}, "Side", 2.9f},
        {"a parent moved before the frame's first query", [&] { cart->transform()->SetPosition({1, 0, 4}); }, true,
         {1, 0, 0}, "Side", 3.9f},
        {"an object still since the scene loaded, with an explicit sync",
         [&] { wall->SetPosition({1.5f, 0, 8}), Physics::SyncTransforms(); }, false, {1.5f, 0, 7.4f}, "Wall", 0.1f},
        {"the wall back, seen by the next frame", [&] { wall->SetPosition({1.5f, 0, 10}); }, true, {1.5f, 0, 7.4f},
         "Wall", 2.1f},
    };
    RaycastHit hit;
    for (const Step& step : steps) {
        if (step.frameFirst)
            Frames(1);
        else
            Physics::Raycast({-3, -0.9f, 0}, {0, 0, 1}, hit);  // an earlier query in the same frame
        step.change();
        // The earlier query writes to the same record, and so did the previous step. Clearing it
        // makes a miss read as "-" instead of as an old name.
        hit = {};
        // The ray reaches 2.6 past the expected hit. In the first step that is 3.1, short of the
        // ball's old near side at 3.5, so a ball still seen at its old place would count as a
        // miss.
        Physics::Raycast(step.origin, {0, 0, 1}, hit, 2.6f + step.distance, Physics::DefaultRaycastLayers,
                         QueryTriggerInteraction::Ignore);
        EXPECT_EQ(NameOf(hit), step.expected) << step.what;
        if (hit.collider) {
            EXPECT_NEAR(hit.distance, step.distance, 1e-3) << step.what;
        }
    }
}

// A collider still for long (the scene's furniture) and then moved after the frame's first
// query is seen by the next query of the same frame, however its world pose changed.
TEST_F(Raycasts, AStillColliderMovedAfterTheFramesFirstQueryIsSeenByTheNext) {
    // Beside the scene, looking down +Z from x 10.8: a plank turned edge-on to the ray at z 3,
    // so that the ray passes it by, and an empty shelf further on.
    struct Case {
        // The move gets all three transforms, so a case can change the plank itself, the parent
        // above it, or which parent it has.
        const char* what;
        std::function<void(Transform* holder, Transform* plank, Transform* shelf)> move;
        float distance;
    };
    // Edge-on, the plank reaches 1 m along z and only 0.1 m along x, so moving it onto the ray at
    // z 3 gives 2, and at z 5 gives 4. Turned broadside it covers x 9 to 11 and is hit at 3 - 0.1
    // = 2.9. Under the shelf it keeps its local pose, so it stands edge-on around z 6 and is hit
    // at 5.
    const Case cases[] = {
        {"moved by its position", [](Transform*, Transform* p, Transform*) { p->SetLocalPosition({0.8f, 0, 0}); }, 2},
        {"turned by its rotation", [](Transform*, Transform* p, Transform*) { p->SetLocalRotation({1, 0, 0, 0}); },
         2.9f},
        {"moved by its parent", [](Transform* h, Transform*, Transform*) { h->SetPosition({10.8f, 0, 5}); }, 4},
        {"turned by its parent", [](Transform* h, Transform*, Transform*) { h->SetEulerAngles({0, 90, 0}); }, 2.9f},
        {"given another parent", [](Transform*, Transform* p, Transform* s) { p->SetParent(s, false); }, 5},
    };
    const glm::vec3 origin{10.8f, 0, 0};
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("Holder");
        holder->transform()->SetPosition({10, 0, 3});
        GameObject* plank = GameObject::Create("Plank", holder->transform());
        plank->transform()->SetLocalEulerAngles({0, 90, 0});
        plank->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
        GameObject* shelf = GameObject::Create("Shelf");
        shelf->transform()->SetPosition({10.8f, 0, 6});
        // The long run of frames leaves the plank still for a good while before it moves; a
        // freshly made collider would not test that state.
        Frames(200);
        RaycastHit hit;
        // The plank reaches only to x 10.1, so the ray at 10.8 must miss. This query also uses up
        // the frame's first one, with the plank still at its old pose.
        EXPECT_FALSE(Physics::Raycast(origin, {0, 0, 1}, hit, 10)) << c.what;  // the frame's first query
        c.move(holder->transform(), plank->transform(), shelf->transform());
        ASSERT_TRUE(Physics::Raycast(origin, {0, 0, 1}, hit, 10)) << c.what;
        EXPECT_EQ(NameOf(hit), "Plank") << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.what;
        // The small sphere sits 5 cm behind the new near face, inside the plank even where it is
        // only 0.2 thick, so the overlap query must have seen the move as well. Exactly one
        // collider may be there.
        EXPECT_EQ(Physics::OverlapSphere({origin.x, 0, c.distance + 0.05f}, 0.02f).size(), 1u) << c.what;
        // The plank goes with whichever parent it has by now, the holder or, in the last case, the
        // shelf. Both must go so that the next case's first ray finds the lane empty.
        DestroyImmediate(holder);
        DestroyImmediate(shelf);
    }
}

// An edit without a move (a shape field, the trigger flag, the layer, the mesh) made after
// the frame's first query is seen by the next query of the same frame.
TEST_F(Raycasts, AnEditAfterTheFramesFirstQueryIsSeenByTheNext) {
    // Beside the scene, looking down +Z from x 20: a unit box around z 3, on the ray or a
    // metre to its side. Distances of the hits before and after the edit; none below zero.
    struct Case {
        const char* what;
        float side;
        std::function<void(GameObject* box)> edit;
        float before, after;
    };
    // At side 1 the unit box spans x 20.5 to 21.5 and the ray at 20 misses it. Widened to 3 it
    // begins at 19.5, and shifted by -1 it is centred on the ray; either way its front is at 2.5.
    // The trigger and layer cases turn a hit into a miss, because the cast ignores triggers and
    // uses the default mask.
    const Case cases[] = {
        {"its box widened onto the ray", 1, [](GameObject* b) { b->GetComponent<BoxCollider>()->size = {3, 1, 1}; },
         -1, 2.5f},
        {"its box shifted onto the ray", 1,
         [](GameObject* b) { b->GetComponent<BoxCollider>()->center = {-1, 0, 0}; }, -1, 2.5f},
        {"made a trigger", 0, [](GameObject* b) { b->GetComponent<BoxCollider>()->SetIsTrigger(true); }, 2.5f, -1},
        {"moved to the layer rays pass", 0, [](GameObject* b) { b->SetLayer(Physics::IgnoreRaycastLayer); }, 2.5f,
         -1},
        {"its mesh collider's box made a quad", 0,
         [](GameObject* b) {
             // With the box collider off, a hit can only come from the mesh collider added next.
             b->GetComponent<BoxCollider>()->SetEnabled(false);
             auto* mesh = b->AddComponent<MeshCollider>();
             // This query places the collider with its first mesh, so the change that follows has
             // to replace a shape already in use. The quad is flat and lies in the object's own
             // plane, so the hit moves from 2.5 to 3.
             EXPECT_TRUE(Physics::Raycast({20, 0, 0}, {0, 0, 1}, 10));  // the box mesh, placed
             mesh->SetMesh("quad");
         },
         2.5f, 3},
    };
    const glm::vec3 origin{20, 0, 0};
    auto cast = [&] {
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, {0, 0, 1}, hit, 10, Physics::DefaultRaycastLayers,
                                            QueryTriggerInteraction::Ignore);
        // A miss becomes -1, a value no real distance can have, so one comparison covers both hits
        // and misses.
        return found ? hit.distance : -1.0f;
    };
    for (const Case& c : cases) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition({origin.x + c.side, 0, 3});
        box->AddComponent<BoxCollider>();
        Frames(1);
        EXPECT_NEAR(cast(), c.before, 1e-3) << c.what;  // the frame's first query
        c.edit(box);
        EXPECT_NEAR(cast(), c.after, 1e-3) << c.what;
        DestroyImmediate(box);
    }
}

TEST_F(Raycasts, HitReportsTheRigidBodyOfAChildCollider) {
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 0, 1});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* handle = GameObject::Create("Handle", cart->transform());
    handle->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Handle");
    EXPECT_EQ(hit.rigidbody.get(), rb);
    // The hit's transform is that of the body, the cart, while its collider still names the child
    // that was struck.
    EXPECT_EQ(hit.transform(), cart->transform());
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3);
}

TEST_F(Raycasts, SphereCastsAndOverlaps) {
    RaycastHit hit;
    // A sphere of radius 0.5 swept along x = 0.8 grazes the ball (radius 0.5) at x 0.8 - 0.5.
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, hit, Physics::Infinity,
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "Ball");
    // The radii add up to 1 and the centres pass 0.8 apart, so they touch when the sweep is sqrt(1
    // - 0.64) = 0.6 short of the ball's centre, at 3.4. With equal radii the contact lies midway
    // between the centres, at x 0.4.
    EXPECT_NEAR(hit.distance, 4 - std::sqrt(1.0f - 0.8f * 0.8f), 2e-2);
    EXPECT_NEAR(hit.point.x, 0.4f, 2e-2);
    // A sweep that starts inside the ball does not report it; the all-hits form does, at 0.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 4}, 0.2f, {0, 0, 1}, hit, Physics::Infinity,
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit), "Wall");
    const auto all = Physics::SphereCastAll({0, 0, 4}, 0.2f, {0, 0, 1}, Physics::Infinity,
                                            Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    ASSERT_THAT(Names(all), ElementsAre("Ball", "Wall"));
    // An overlap at the start has no surface crossing to measure, so it is reported at distance 0
    // with a normal pointing straight back along the sweep.
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(all[0].normal, glm::vec3(0, 0, -1));

    std::vector<std::string> touching;
    // The pane's back at 2.1 is 0.8 from the centre and the ball's front at 3.5 is 0.6 away, both
    // within 0.85. The floor, 1 m below, is just out of reach.
    for (Collider* c : Physics::OverlapSphere({0, 0, 2.9f}, 0.85f)) touching.push_back(c->gameObject()->name());
    EXPECT_THAT(touching, ElementsAre("Pane", "Ball"));
    touching.clear();
    for (Collider* c : Physics::OverlapSphere({0, 0, 2.9f}, 0.85f, Physics::AllLayers, QueryTriggerInteraction::Ignore))
        touching.push_back(c->gameObject()->name());
    EXPECT_THAT(touching, ElementsAre("Ball"));
    // The sphere covers z 2.7 to 3.3, in the gap between the pane's back at 2.1 and the ball's
    // front at 3.5, so an empty result is expected even with triggers counted.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.3f).empty());
}

}  // namespace
}  // namespace wm::test
