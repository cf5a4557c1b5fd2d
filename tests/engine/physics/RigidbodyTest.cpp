// Rigid bodies: the fixed step, throws, forces, frozen axes, kinematic control and sleep.

#include <vector>

#include <gmock/gmock.h>

#include "engine/core/ObjectSerializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Keeps where and when its object first touched something.
class LandingSpot : public MonoBehaviour, public CollisionReceiver {
    WM_COMPONENT(LandingSpot, MonoBehaviour)
public:
    void OnCollisionEnter(const Collision& c) override {
        // Later contacts, such as a bounce, leave the first time and point untouched.
        if (landed) return;
        landed = true;
        time = Time::fixedTime();
        // Contacts may come empty; the origin then stands in, so that contacts[0] is never read
        // from an empty list.
        point = c.contacts.empty() ? glm::vec3(0) : c.contacts[0].point;
    }
    bool landed = false;
    float time = 0;
    glm::vec3 point{0};
};
WM_REGISTER_COMPONENT(LandingSpot)

class Bodies : public EngineFixture {
protected:
    // The box is 1 thick and centred at y = -0.5, so its top face lies at y = 0. The resting
    // heights in these tests rest on that: a ball of radius 0.25 settles with its centre at 0.25.
    static GameObject* Floor() {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {100, 1, 100};
        return floor;
    }
    // Angular drag is zeroed so that it takes nothing from a spin a test gives the ball. Nothing
    // here holds the ball up; a test that needs a landing must call Floor() as well.
    static Rigidbody* Ball(glm::vec3 position, float radius = 0.1f, float mass = 1) {
        GameObject* o = GameObject::Create("Ball");
        o->transform()->SetPosition(position);
        o->AddComponent<SphereCollider>()->radius = radius;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->angularDrag = 0;
        return rb;
    }
};

TEST_F(Bodies, ImpulseThrowLandsWhereTheBallisticFormulaSays) {
    struct Case {
        const char* what;
        ForceMode mode;
        float mass;
        glm::vec3 push;  // gives a start velocity of (3, 4, 1.5) in every case
    };
    // An impulse is divided by the mass: 1.5 / 0.5 and 12 / 4 both give 3 along x. A velocity
    // change is taken as it stands, so its push equals the start velocity.
    const Case cases[] = {
        {"an impulse on a light ball", ForceMode::Impulse, 0.5f, {1.5f, 2, 0.75f}},
        {"an impulse on a heavy ball", ForceMode::Impulse, 4, {12, 16, 6}},
        {"a velocity change whatever the mass", ForceMode::VelocityChange, 3, {3, 4, 1.5f}},
    };
    const glm::vec3 v0(3, 4, 1.5f), start(0, 1, 0);
    // With these numbers the later root of the height equation is (4 + sqrt(16 + 17.66)) / 9.81,
    // about 1.0 s, which puts the landing near x = 3, z = 1.5.
    const float r = 0.1f, g = 9.81f;
    // Centre height r: 1 + 4t - g t^2 / 2 = r.
    const float t = (v0.y + std::sqrt(v0.y * v0.y + 2 * g * (start.y - r))) / g;
    for (const Case& c : cases) {
        // Each case starts from a reset runtime, so the floor and ball have to be built again
        // after this call, not before the loop.
        Runtime::ResetAll();
        Floor();
        Rigidbody* ball = Ball(start, r, c.mass);
        auto* spot = ball->gameObject()->AddComponent<LandingSpot>();
        Frames(1);
        ball->AddForce(c.push, c.mode);
        // Read before another frame runs: these two modes must change the velocity at once, not at
        // the next step. The tolerance also rules out a step of gravity, which would add 9.81 *
        // 0.02, about 0.2 m/s.
        EXPECT_NEAR(glm::distance(ball->velocity(), v0), 0, 1e-4) << c.what;
        // Taken from the fixed clock, the same one LandingSpot reads, so the difference counts
        // whole physics steps. The 0.04 s allowed below is two of them.
        const float thrownAt = Time::fixedTime();
        Frames(90);
        // Stops here if nothing was touched, since the time and point would still hold their
        // initial zeros and mean nothing.
        ASSERT_TRUE(spot->landed) << c.what;
        EXPECT_NEAR(spot->time - thrownAt, t, 0.04f) << c.what;
        EXPECT_NEAR(spot->point.x, v0.x * t, 0.1f) << c.what;
        EXPECT_NEAR(spot->point.z, v0.z * t, 0.05f) << c.what;
        EXPECT_NEAR(spot->point.y, 0, 0.07f) << c.what;  // it sinks in up to a step's fall
    }
}

TEST_F(Bodies, PhysicsStepsOnScaledTimeAndStopsAtTimeScaleZero) {
    Rigidbody* ball = Ball({0, 10, 0});
    Frames(30);  // 0.5 s: 25 steps
    const float y = ball->transform()->position().y;
    // The exact fall is 1.226 m. Summing 25 steps with the velocity updated first gives 1.275 m,
    // so the tolerance has to leave room for about 0.05 m of stepping error.
    EXPECT_NEAR(y, 10 - 0.5f * 9.81f * 0.25f, 0.06f);
    Time::SetTimeScale(0);
    Frames(30);
    // Exact equality, because at time scale zero not a single step may run, however many frames
    // pass.
    EXPECT_EQ(ball->transform()->position().y, y);
    Time::SetTimeScale(2);
    Frames(15);  // 0.25 s of frames, 0.5 s of physics
    // 0.5 s before the pause and 0.5 s after it make 1 s of falling. One step more or less would
    // shift the speed by about 0.2 m/s, well outside the tolerance, so the paused frames must not
    // be made up for later.
    EXPECT_NEAR(ball->velocity().y, -9.81f * 1.0f, 0.05f);
}

TEST_F(Bodies, ForcesAccumulateOverAStepAndFrozenAxesStayPut) {
    Rigidbody* ball = Ball({0, 0, 0});
    ball->useGravity = false;
    Frames(1);
    ball->AddForce({2, 0, 0});  // 2 N on 1 kg for one 0.02 s step
    ball->AddForce({0, 0, 1}, ForceMode::Acceleration);
    // Three frames in all make 0.05 s, which holds two steps. The forces must act in the first and
    // then be cleared; if they lasted into the second, x would read 0.08 instead of 0.04.
    Frames(2);
    EXPECT_NEAR(ball->velocity().x, 2 * 0.02f, 1e-4);
    EXPECT_NEAR(ball->velocity().z, 1 * 0.02f, 1e-4);

    ball->constraints = FreezePositionX | FreezeRotation;
    const float x = ball->transform()->position().x;
    // The push acts 1 m above the centre, so unfrozen it would both shift the ball along x and
    // spin it about z. The ball also still carries 0.04 m/s along x from before, which the freeze
    // has to stop too.
    ball->AddForceAtPosition({5, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    Frames(10);
    EXPECT_EQ(ball->transform()->position().x, x);
    EXPECT_EQ(ball->angularVelocity(), glm::vec3(0));

    ball->constraints = RigidbodyConstraintsNone;
    Frames(1);
    // A solid ball of mass 1 and radius 0.1 has an inertia of 0.4 * 0.01 = 0.004, so this lever
    // arm of about 1 m gives a spin far above the bound, even before a step runs.
    ball->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_GT(glm::length(ball->angularVelocity()), 1) << "a push off the centre spins it";
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndPushOthers) {
    Floor();
    GameObject* paddle = GameObject::Create("Paddle");
    paddle->transform()->SetPosition({-2, 0.5f, 0});
    paddle->AddComponent<BoxCollider>()->size = {0.2f, 1, 2};
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    Rigidbody* ball = Ball({0, 0.25f, 0}, 0.25f);
    Frames(20);
    EXPECT_NEAR(paddle->transform()->position().y, 0.5f, 1e-6) << "no gravity on a kinematic body";
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.05 m take the paddle at most 3 m from x = -2, through the ball's place
        // at x = 0.
        kinematic->MovePosition(paddle->transform()->position() + glm::vec3(0.05f, 0, 0));
        Frames(1);
    }
    EXPECT_GT(ball->transform()->position().x, 0.5f) << "the moving paddle shoved the ball";
    // Compared with itself rather than with zero, since the walk just made may have left the body
    // a velocity.
    const glm::vec3 before = kinematic->velocity();
    kinematic->SetVelocity({0, 5, 0});
    kinematic->AddForce({0, 100, 0}, ForceMode::Impulse);
    EXPECT_EQ(kinematic->velocity(), before) << "forces do not move a kinematic body";
}

// Bodies come and go in any order among the scene's still colliders: those left go on moving
// and landing, and a kinematic body walked by its transform moves at its walking speed, stands
// at none and sets off again.
TEST_F(Bodies, BodiesLeftWhenOthersGoStillFallAndLand) {
    Floor();
    std::vector<Rigidbody*> balls;
    // The balls stand 2 m apart with a radius of 0.25 and the walker keeps to z = 5, so none of
    // them touch and each must land by itself.
    for (int i = 0; i < 4; ++i) balls.push_back(Ball({2.0f * i, 1 + 0.5f * i, 0}, 0.25f));
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({0, 0.5f, 5});
    walker->AddComponent<BoxCollider>();
    auto* kinematic = walker->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    Frames(2);
    // The vector keeps its stale pointers to the destroyed balls; from here on only entries 1 and
    // 3 may be used.
    DestroyImmediate(balls[0]->gameObject());  // the world's last object takes its place
    DestroyImmediate(balls[2]->gameObject());
    for (int i = 0; i < 100; ++i) {
        walker->transform()->Translate({0.06f, 0, 0});  // 3 m/s, a step a frame
        // The frame is as long as a step, so each move falls into exactly one step: 0.06 / 0.02 =
        // 3 m/s. With frames of 1/60 s some would pass without a step, and two moves landing in
        // one would read as 6 m/s.
        Frames(1, Time::fixedDeltaTime());
    }
    for (Rigidbody* ball : {balls[1], balls[3]})
        EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f) << "it rests on the floor";
    EXPECT_NEAR(kinematic->velocity().x, 3, 0.01f);
    Frames(5, Time::fixedDeltaTime());
    EXPECT_EQ(kinematic->velocity(), glm::vec3(0)) << "standing";
    walker->transform()->Translate({0, 0, -0.04f});
    Frames(1, Time::fixedDeltaTime());
    EXPECT_NEAR(kinematic->velocity().z, -2, 0.01f) << "off again after standing";
}

// A body that starts kinematic (as a scene writes it) and is let go later must fall and
// take pushes; one caught again must stop where it is.
TEST_F(Bodies, ABodyStartedKinematicMovesOnceMadeDynamicAndStopsWhenMadeKinematicAgain) {
    struct Case {
        const char* what;
        bool useGravity;
        glm::vec3 push;  // a velocity change once it is dynamic
    };
    const Case cases[] = {
        {"it falls under gravity", true, {0, 0, 0}},
        {"a push moves it without gravity", false, {0, 3, 1}},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        // The flag comes in with the scene data, so the body is kinematic from its first step
        // instead of being switched after it was dynamic.
        const std::string json = std::string(R"([{"name": "Ball", "position": [0, 10, 0], "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.1}},
            {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": )") +
                                 (c.useGravity ? "true" : "false") + "}}]}]";
        auto made = ObjectSerializer::Load(ObjectSerializer::Parse(json, "ball"), nullptr, World::activeScene(), "ball");
        auto* rb = made[0]->GetComponent<Rigidbody>();
        Frames(10);
        EXPECT_EQ(rb->transform()->position(), glm::vec3(0, 10, 0)) << c.what;
        rb->isKinematic = false;
        // No frame runs between clearing the flag and this push, so the change must already count
        // here; v0 is later checked to equal the push exactly.
        rb->AddForce(c.push, ForceMode::VelocityChange);
        const glm::vec3 start = rb->transform()->position(), v0 = rb->velocity();
        const float t0 = Time::fixedTime();
        Frames(6);
        // Measured on the fixed clock because the number of steps in six frames depends on where
        // the clock stood. Five steps give 0.1 s, hence a speed of 0.981 m/s and a fall of about
        // 0.05 m under gravity.
        const float t = Time::fixedTime() - t0;
        const glm::vec3 g = c.useGravity ? glm::vec3(0, -9.81f, 0) : glm::vec3(0);
        EXPECT_NEAR(glm::distance(rb->velocity(), c.push + g * t), 0, 1e-3f) << c.what;
        EXPECT_NEAR(glm::distance(rb->transform()->position(), start + c.push * t + 0.5f * g * t * t), 0, 0.03f)
            << c.what;
        EXPECT_EQ(v0, c.push) << c.what;

        rb->isKinematic = true;
        Frames(1);
        // Noted one frame after the switch, so the check is that the body then holds still, not
        // that it stopped at that very instant.
        const glm::vec3 held = rb->transform()->position();
        Frames(10);
        EXPECT_EQ(rb->transform()->position(), held) << c.what << ", then held";
    }
}

TEST_F(Bodies, ATeleportedBodyKeepsItsVelocity) {
    Rigidbody* ball = Ball({0, 0, 0});
    ball->useGravity = false;
    ball->SetVelocity({1, 0, 0});
    Frames(3);
    // The jump must neither clear the velocity nor be taken for motion. At 1 m/s the ball then
    // covers 0.04 to 0.06 m, which the two bounds on x enclose.
    ball->transform()->SetPosition({10, 5, 0});
    Frames(3);  // 3 frames of 1/60 s: 2 or 3 steps
    EXPECT_NEAR(ball->transform()->position().y, 5, 1e-5);
    EXPECT_GT(ball->transform()->position().x, 10.01f);
    EXPECT_LT(ball->transform()->position().x, 10.07f);
}

TEST_F(Bodies, RestingBodiesSleepAndWakeWhenTouchedOrWhenTheirSupportGoes) {
    GameObject* floor = Floor();
    Rigidbody* ball = Ball({0, 0.3f, 0}, 0.25f);
    Frames(240);
    EXPECT_TRUE(ball->IsSleeping());
    ball->WakeUp();
    EXPECT_FALSE(ball->IsSleeping());
    Frames(240);
    ASSERT_TRUE(ball->IsSleeping());
    // The ball leaves at 1 m/s, rises about 0.05 m and is down again in some 0.2 s, so the 4 s
    // that follow leave it ample time to fall asleep again.
    ball->AddForce({0, 1, 0}, ForceMode::Impulse);
    EXPECT_FALSE(ball->IsSleeping()) << "a push wakes it";
    Frames(240);
    ASSERT_TRUE(ball->IsSleeping());
    // Only the collider is switched off while the ball is known to be asleep. Unless losing its
    // support wakes it, it would hang at 0.25; awake, it falls over 1 m in the half second.
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(30);
    EXPECT_LT(ball->transform()->position().y, 0) << "it fell once the floor went";
    // The ball is in mid-fall here, so sleep has to clear its velocity at once, with no frame in
    // between.
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ball->velocity(), glm::vec3(0));
}

TEST_F(Bodies, ChildCollidersMoveWithTheBodyAndTheBodyWithThem) {
    Floor();
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 2, 0});
    // The cart has no collider of its own; the body is held up by those of its children. Their
    // centres sit 0.5 below it and their radius is 0.25, hence the resting height of 0.75.
    Rigidbody* rb = cart->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject* wheel = GameObject::Create("Wheel", cart->transform());
        wheel->transform()->SetLocalPosition({x, -0.5f, 0});
        wheel->AddComponent<SphereCollider>()->radius = 0.25f;
    }
    Frames(120);
    EXPECT_NEAR(cart->transform()->position().y, 0.75f, 0.03f) << "it rests on its wheels";
    EXPECT_NEAR(cart->transform()->GetChild(0)->position().y, 0.25f, 0.03f);
    // Removing the body makes the wheels static colliders in place.
    DestroyImmediate(rb);
    RaycastHit hit;
    // Cast with no frame since the body was destroyed, so the wheels must be found at once. The
    // ray comes down at x = -1 and meets the wheel's top near y = 0.5 before the floor at 0.
    ASSERT_TRUE(Physics::Raycast({-1, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wheel");
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
}

TEST_F(Bodies, SceneFilesSetColliderAndBodyFieldsAndRejectBadOnes) {
    const char* good = R"([{"name": "Crate", "position": [0, 5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 1, 1], "center": [0, 0.5, 0]}},
        {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "constraints": 14, "drag": 0.5}}]}])";
    auto made = ObjectSerializer::Load(ObjectSerializer::Parse(good, "good"), nullptr, World::activeScene(), "good");
    auto* rb = made[0]->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass, 3);
    // The plain number in the scene data must read back as the named combination of flags.
    EXPECT_EQ(rb->constraints, FreezePosition);
    Frames(30);
    EXPECT_EQ(made[0]->transform()->position().y, 5) << "no gravity, every position frozen";
    const Bounds b = made[0]->GetComponent<BoxCollider>()->bounds();
    // The collider's own centre is added to the object's position: 5 + 0.5 = 5.5.
    EXPECT_NEAR(glm::distance(b.center, glm::vec3(0, 5.5f, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(b.size(), glm::vec3(2, 1, 1)), 0, 1e-5);

    struct Bad {
        const char* json;
        const char* message;
    };
    const Bad bad[] = {
        {R"([{"name": "M", "components": [{"type": "MeshCollider", "fields": {"mesh": "teapot"}}]}])",
         "'teapot' is not box, sphere, cylinder, capsule, plane or quad"},
        {R"([{"name": "C", "components": [{"type": "CapsuleCollider", "fields": {"direction": 3}}]}])",
         "field 'direction': must be 0, 1 or 2"},
        {R"([{"name": "R", "components": [{"type": "Rigidbody", "fields": {"mass": "heavy"}}]}])",
         "field 'mass': expected a number"},
        {R"([{"name": "R", "components": [{"type": "Rigidbody", "fields": {"collisionDetectionMode": 9}}]}])",
         "must be 0 to 3"},
    };
    for (const Bad& c : bad) {
        try {
            ObjectSerializer::Load(ObjectSerializer::Parse(c.json, "bad"), nullptr, World::activeScene(), "bad");
            // Reached only when the load did not throw. It records a failure without leaving the
            // test, so the remaining entries still run.
            ADD_FAILURE() << c.message;
        } catch (const SceneFileError& e) {
            // Only a part of the message is matched, which leaves the loader free to put more text
            // around it.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace wm::test
