// Agents on a navigation mesh built from the scene: paths around obstacles, arrival,
// stop and resume, warp, and what an agent forgets when it is switched off.

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// A 20 x 20 floor whose top is at y 0 and a wall 6 m wide and 1 m deep across the middle,
// given as a carving obstacle or as a solid that is not walkable.
constexpr const char* kFloor = R"([
  {"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}, {"type": "NavMeshStatic"}]}
])";
constexpr const char* kCarvedWall = R"([
  {"name": "Wall", "position": [0, 1, 0],
   "components": [{"type": "NavMeshObstacle", "fields": {"shape": 1, "size": [6, 2, 1]}}]}
])";
constexpr const char* kSolidWall = R"([
  {"name": "Wall", "position": [0, 1, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [6, 2, 1]}},
                  {"type": "NavMeshStatic", "fields": {"area": 1}}]}
])";

// SetUp puts the floor down, so a test starts with a walkable mesh and loads a wall on top where
// it needs one. A test that resets the runtime has to load the floor again.
class Agents : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Load(kFloor);
    }
    // Adds the objects to the active scene beside what is there, so floor and wall can come in by
    // separate calls. Parse and load errors pass through as exceptions, which
    // BadSceneValuesAreRejected counts on.
    static void Load(const char* json) {
        ObjectSerializer::Load(ObjectSerializer::Parse(json, "nav scene"), nullptr, World::activeScene(), "nav scene");
    }
    // The position is set before the component is added, because the agent looks for the mesh from
    // where its object stands: a walker created at y 30 is off the mesh at once, with no frame in
    // between.
    static NavMeshAgent* Agent(glm::vec3 at, float stoppingDistance = 0) {
        GameObject* o = GameObject::Create("Walker");
        o->transform()->SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->stoppingDistance = stoppingDistance;
        return agent;
    }
    // Runs frames until the agent has arrived by the usual test, or the time is up.
    static bool WalkUntilArrived(NavMeshAgent* a, float seconds, const std::function<void()>& eachFrame = {}) {
        // Frames last a sixtieth of a second, so 10 seconds allow 600 of them. The callback runs
        // before the arrival test and so also sees the frame of arrival.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (eachFrame) eachFrame();
            // Distance alone is not enough: with a stopping distance of 0.5 the agent can be
            // inside it and still braking, so one that has a path must also stand still. An agent
            // without a path reports 0 left and would count as arrived, so a destination has to be
            // set first.
            if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
                (!a->hasPath() || a->velocity() == glm::vec3(0)))
                return true;
        }
        return false;
    }
    // Leaves height out, since baseOffset lifts the transform off the mesh: from (4, 1, -4) to (4,
    // 0, -4) it gives 0.
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
};

TEST_F(Agents, WalksAroundAnObstacleAndArrivesWithinItsStoppingDistance) {
    for (const char* wall : {kCarvedWall, kSolidWall}) {
        SCOPED_TRACE(wall == kCarvedWall ? "carved obstacle" : "solid that is not walkable");
        // Clears the first round's wall and agent, and with them the floor from SetUp, so that
        // each wall is tested by itself.
        Runtime::ResetAll();
        Load(kFloor);
        Load(wall);
        NavMeshAgent* agent = Agent({0, 0, -5}, 0.5f);
        const glm::vec3 goal(0, 0, 5);
        ASSERT_TRUE(agent->SetDestination(goal));
        // No frame has run since the request, so the path is still unknown; the infinite distance
        // keeps a caller's arrival test from passing too early.
        EXPECT_TRUE(agent->pathPending());
        EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());

        float closest = 100;
        bool sawCornerBeyondTheWall = false;
        const bool arrived = WalkUntilArrived(agent, 10, [&] {
            const glm::vec3 p = agent->transform()->position();
            // Distance from the wall's footprint, which the agent's radius must keep clear.
            const float dx = std::max(std::abs(p.x) - 3, 0.0f), dz = std::max(std::abs(p.z) - 0.5f, 0.0f);
            // Beside an end of the wall, at (3.5, 0, 0), dx is 0.5 and dz 0, so the distance is
            // 0.5; at the start (0, 0, -5) it is 4.5. Inside the footprint it would be 0.
            closest = std::min(closest, std::sqrt(dx * dx + dz * dz));
            for (const auto& c : agent->pathCorners())
                if (std::abs(c.x) >= 3 && std::abs(c.z) < 1.5f) sawCornerBeyondTheWall = true;
            EXPECT_LE(glm::length(agent->velocity()), agent->speed + 1e-3f);
        });
        ASSERT_TRUE(arrived);
        EXPECT_TRUE(sawCornerBeyondTheWall) << "the path turns round an end of the wall";
        EXPECT_GT(closest, 0.35f) << "it kept about its radius from the wall";
        EXPECT_LE(agent->remainingDistance(), 0.5f);
        EXPECT_LE(Flat(agent->transform()->position(), goal), 0.5f + 0.1f);
        EXPECT_EQ(agent->velocity(), glm::vec3(0));
        EXPECT_TRUE(agent->hasPath());
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_NEAR(agent->transform()->position().y, 0, 0.1f) << "it stands on the floor";
    }
}

TEST_F(Agents, WithoutAStoppingDistanceItEndsExactlyOnTheDestinationFacingItsWay) {
    NavMeshAgent* agent = Agent({-4, 0, -4});
    agent->baseOffset = 1;
    ASSERT_TRUE(agent->SetDestination({4, 3, -4}));  // above the floor: the nearest point of the mesh
    ASSERT_TRUE(WalkUntilArrived(agent, 6));
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_NEAR(Flat(agent->transform()->position(), {4, 0, -4}), 0, 1e-3);
    EXPECT_NEAR(agent->transform()->position().y, 1, 0.1f) << "its transform stands baseOffset above the mesh";
    // Yaw 0 faces +Z, so walking from x -4 to x 4 at a constant z gives 90.
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 90, 1) << "it turned to walk along +X";
}

// The crowd rests while no agent ever joined it; one that joins later, or rejoins a mesh
// built anew under its feet, walks all the same.
TEST_F(Agents, AnAgentWalksAfterTheMeshStoodEmptyAndAfterItIsRebuilt) {
    struct Case {
        const char* what;
        int emptyFrames;
        bool rebuildMidway;
    };
    for (const Case& c : {Case{"joins an idle mesh", 90, false}, Case{"mesh rebuilt while walking", 0, true}}) {
        SCOPED_TRACE(c.what);
        // In the first case 90 frames, a second and a half, pass on a mesh with no agent before
        // one joins.
        Frames(c.emptyFrames);
        NavMeshAgent* agent = Agent({-6, 0, -4});
        ASSERT_TRUE(agent->SetDestination({6, 0, -4}));
        Frames(30);
        const float walked = agent->transform()->position().x;
        EXPECT_GT(walked, -5.5f);
        if (c.rebuildMidway) Load(kCarvedWall);  // away from its way: the mesh is built again
        ASSERT_TRUE(WalkUntilArrived(agent, 8));
        EXPECT_NEAR(Flat(agent->transform()->position(), {6, 0, -4}), 0, 1e-3);
        Destroy(agent->gameObject());
        Frames(1);
    }
}

TEST_F(Agents, StopKeepsThePathResumeGoesOnAndDisablingForgetsBoth) {
    NavMeshAgent* agent = Agent({-6, 0, 0});
    agent->SetDestination({6, 0, 0});
    Frames(60);
    ASSERT_GT(agent->transform()->position().x, -5);
    agent->SetIsStopped(true);
    // A second to brake: the held position is taken afterwards, so that the exact comparison below
    // is with an agent at rest.
    Frames(60);
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
    const glm::vec3 held = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 5);

    agent->SetIsStopped(false);
    Frames(30);
    EXPECT_GT(agent->transform()->position().x, held.x + 0.5f);

    // Stopped once more before it is disabled, so that there is both a stop and a path to forget.
    agent->SetIsStopped(true);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isStopped()) << "a disabled and re-enabled agent forgets its stop";
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_TRUE(agent->isOnNavMesh());
    const glm::vec3 now = agent->transform()->position();
    Frames(30);
    EXPECT_EQ(agent->transform()->position(), now) << "and has nowhere to go";
}

TEST_F(Agents, WarpAndTransformMovesPutTheAgentElsewhereOnTheMesh) {
    NavMeshAgent* agent = Agent({0, 0, 0});
    agent->SetDestination({5, 0, 5});
    Frames(5);
    ASSERT_TRUE(agent->Warp({-7, 0.3f, 7}));
    EXPECT_FALSE(agent->hasPath()) << "a warp drops the path";
    EXPECT_NEAR(Flat(agent->transform()->position(), {-7, 0, 7}), 0, 1e-3);
    EXPECT_FALSE(agent->Warp({50, 0, 50})) << "no mesh there";

    // Unlike a warp, moving the transform keeps the destination: it is not set again, and the walk
    // of about 19.8 m from corner to corner has to end there within 8 seconds.
    agent->SetDestination({-7, 0, -7});
    Frames(5);
    agent->transform()->SetPosition({7, 0, 7});  // the game moves it: it walks on from there
    ASSERT_TRUE(WalkUntilArrived(agent, 8));
    EXPECT_NEAR(Flat(agent->transform()->position(), {-7, 0, -7}), 0, 1e-3);
}

TEST_F(Agents, AgentsOffTheMeshRefuseDestinationsWithAnError) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    NavMeshAgent* floating = Agent({0, 30, 0});
    EXPECT_FALSE(floating->isOnNavMesh());
    EXPECT_FALSE(floating->SetDestination({1, 0, 1}));
    EXPECT_EQ(errors.size(), 1u);
    NavMeshAgent* grounded = Agent({0, 0, 0});
    // Refused without an error in the log: the count goes from 1 to 2 only with the disabled agent
    // below.
    EXPECT_FALSE(grounded->SetDestination({0, 0, 60})) << "no mesh near the target";
    grounded->SetEnabled(false);
    EXPECT_FALSE(grounded->SetDestination({1, 0, 1}));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(Agents, AnObstacleSwitchedOnLaterIsCarvedAndOneSwitchedOffIsNot) {
    Load(kCarvedWall);
    auto* wall = World::FindByPath("Wall")->GetComponent<NavMeshObstacle>();
    wall->SetEnabled(false);
    NavMeshAgent* agent = Agent({0, 0, -5});
    agent->SetDestination({0, 0, 5});
    Frames(2);
    EXPECT_NEAR(agent->remainingDistance(), 10, 0.3f) << "straight through where the wall would be";
    wall->SetEnabled(true);
    Frames(3);
    // Even round the bare corners at (3, -0.5) and (3, 0.5) the way is 5.4 + 1 + 5.4, about 11.8
    // m, against 10 straight. The destination was not set again: the agent finds the new way by
    // itself.
    EXPECT_GT(agent->remainingDistance(), 11) << "the way round";
    World::FindByPath("Wall")->transform()->SetPosition({20, 1, 0});  // moved off the floor
    Frames(3);
    EXPECT_LT(agent->remainingDistance(), 10.3f);
}

TEST_F(Agents, BadSceneValuesAreRejected) {
    const char* bad[] = {
        R"([{"name": "X", "components": [{"type": "NavMeshStatic", "fields": {"area": 7}}]}])",
        R"([{"name": "Y", "components": [{"type": "NavMeshObstacle", "fields": {"shape": 4}}]}])",
        R"([{"name": "Z", "components": [{"type": "NavMeshAgent", "fields": {"speed": "fast"}}]}])",
    };
    // Numbers out of range and text where a number belongs both end in the same exception type.
    for (const char* json : bad) EXPECT_THROW(Load(json), SceneFileError) << json;
}

}  // namespace
}  // namespace wm::test
