// The raycast and agent verbs, driven in-process on a small scene.

#include <gmock/gmock.h>

#include "app/CoreVerbs.h"
#include "app/ScriptDriver.h"
#include "app/WorldVerbs.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

using ::testing::HasSubstr;

// A walkable floor, a trigger and a crate on a body in the way of a ray along +Z, and an
// agent at the back.
constexpr const char* kScene = R"([
  {"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}, {"type": "NavMeshStatic"}]},
  {"name": "Zone", "position": [0, 1, 2],
   "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}}]},
  {"name": "Cart", "position": [0, 1, 5], "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}],
   "children": [{"name": "Crate", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Kid", "position": [-5, 0, -5],
   "components": [{"type": "NavMeshAgent", "fields": {"speed": 2, "stoppingDistance": 0.25}}]}
])";

// Loads the scene above afresh for each test, so an agent that has walked in one test starts from
// its place again in the next. The driver advances a sixtieth of a second per frame.
class WorldVerbsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ObjectSerializer::Load(ObjectSerializer::Parse(kScene, "verbs"), nullptr, World::activeScene(), "verbs");
        CoreVerbs::Register(driver);
        WorldVerbs::Register(driver);
    }
    ScriptDriver driver{1.0f / 60};
};

TEST_F(WorldVerbsTest, RaycastAnswersEveryHitNearestFirst) {
    // The ray starts at height 1 and runs level, above the floor's top at 0. Zone is 1 deep around
    // z = 2, so its near face is 1.5 away. The crate sits at its parent's z = 5 and is also 1
    // deep, so it is met at 4.5. Its normal points back at the ray, along -Z, and the middle of
    // the face gives a texture coordinate of 0.5.
    const auto a = driver.Execute("raycast 0 1 0 0 0 1");
    ASSERT_TRUE(a["ok"]) << a.dump();
    ASSERT_EQ(a["hits"].size(), 2u);
    EXPECT_EQ(a["hits"][0]["path"], "Zone");
    EXPECT_EQ(a["hits"][0]["trigger"], true);
    EXPECT_NEAR(a["hits"][0]["distance"].get<float>(), 1.5f, 1e-3);
    EXPECT_EQ(a["hits"][0]["rigidbody"], nullptr);
    const auto& crate = a["hits"][1];
    EXPECT_EQ(crate["path"], "Cart/Crate");
    EXPECT_EQ(crate["collider"], "BoxCollider");
    // The body is on the parent, not on the crate itself, so the answer names the object that
    // holds the body. Zone has none in its parents either and answers null.
    EXPECT_EQ(crate["rigidbody"], "Cart");
    EXPECT_NEAR(crate["point"][2].get<float>(), 4.5f, 1e-3);
    EXPECT_NEAR(crate["normal"][2].get<float>(), -1, 1e-3);
    EXPECT_NEAR(crate["textureCoord"][0].get<float>(), 0.5f, 1e-3);

    // With a limit of 3, Zone at 1.5 is still hit and the crate at 4.5 is out of reach. A ray that
    // hits nothing answers with an empty array and not with null or an error.
    const auto shorter = driver.Execute("raycast 0 1 0 0 0 1 3");
    ASSERT_EQ(shorter["hits"].size(), 1u);
    EXPECT_EQ(driver.Execute("raycast 0 1 0 0 1 0")["hits"], ScriptDriver::Json::array());
}

TEST_F(WorldVerbsTest, AgentReportsItsStateAsItWalks) {
    auto a = driver.Execute("agent Kid");
    ASSERT_TRUE(a["ok"]) << a.dump();
    EXPECT_EQ(a["onNavMesh"], true);
    EXPECT_EQ(a["hasPath"], false);
    EXPECT_EQ(a["remainingDistance"], 0);
    EXPECT_EQ(a["pathStatus"], "invalid");
    EXPECT_EQ(a["speed"], 2);

    World::FindByPath("Kid")->GetComponent<NavMeshAgent>()->SetDestination({5, 0, -5});
    // No frame has run since the destination was set, so the path is still pending. The distance
    // must be null here, since 0 would read as having arrived.
    a = driver.Execute("agent Kid");
    EXPECT_EQ(a["pathPending"], true);
    EXPECT_EQ(a["remainingDistance"], nullptr) << "unknown while the path is pending";
    driver.Execute("wait 1");
    a = driver.Execute("agent Kid");
    EXPECT_EQ(a["hasPath"], true);
    EXPECT_EQ(a["pathStatus"], "complete");
    EXPECT_GT(a["velocity"][0].get<float>(), 1);
    // The agent walks straight along X to 5, so the distance left is 5 minus its current x: at x =
    // -3 it would be 8. The margin of 0.2 allows for small differences along the way.
    EXPECT_NEAR(a["remainingDistance"].get<float>(), 10 - a["position"][0].get<float>() - 5, 0.2f);
    // The way is 10 long at speed 2, about 5 s plus the time to speed up and slow down. With the
    // first second this makes 9 s, enough to arrive. The agent may stop anywhere within its
    // stopping distance of 0.25, so the distance need not reach 0.
    driver.Execute("wait 8");
    a = driver.Execute("agent Kid");
    EXPECT_LE(a["remainingDistance"].get<float>(), 0.25f);
    EXPECT_EQ(a["velocity"], ScriptDriver::Json::array({0, 0, 0}));
}

TEST_F(WorldVerbsTest, BadArgumentsAnswerWithAnError) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The checks go from form to meaning: first the number of arguments, then whether each is a
    // number, then whether the values make sense. A zero direction is refused because it points
    // nowhere. For "agent", a missing object and an object without the component give different
    // errors.
    const Case cases[] = {
        {"raycast 0 1 0 0 0", "usage: raycast X Y Z DX DY DZ [MAXDIST]"},
        {"raycast 0 1 0 0 0 north", "DZ must be a number, not 'north'"},
        {"raycast 0 1 0 0 0 0", "the direction DX DY DZ must not be zero"},
        {"raycast 0 1 0 0 0 1 -2", "MAXDIST must be above 0"},
        {"agent", "usage: agent PATH"},
        {"agent Nobody", "no object at 'Nobody'"},
        {"agent Floor", "'Floor' has no NavMeshAgent"},
    };
    for (const Case& c : cases) {
        const auto a = driver.Execute(c.line);
        EXPECT_EQ(a["ok"], false) << c.line;
        EXPECT_THAT(a["error"].get<std::string>(), HasSubstr(c.error)) << c.line;
    }
}

TEST(WorldVerbsInTheGame, TheHeadlessRunnerKnowsThem) {
    // The status of 1 comes from the second command, which fails on purpose. The hits of the first
    // are only checked to be an array, so the test does not depend on what stands in the Demo
    // scene beyond a Floor without an agent.
    const auto run = RunGame("raycast 0 5 0 0 -1 0 10\nagent Floor\n", "--scene Demo");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.answers.size(), 2u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["ok"], true);
    EXPECT_TRUE(run.answers[0]["hits"].is_array());
    EXPECT_EQ(run.answers[1]["error"], "'Floor' has no NavMeshAgent");
}

}  // namespace
}  // namespace wm::test
