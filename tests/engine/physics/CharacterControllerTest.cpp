// The character controller walking a capsule of the player's size over a test yard: a floor,
// a wall, a step, a ledge too high to climb, a gentle and a steep slope.

#include <gmock/gmock.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// A capsule walker is dropped into a fixed yard, driven at a set velocity frame by frame, and
// judged by where its root ends up. The fixture builds the yard before each test, with floor,
// wall, step, ledge and slopes in separate lanes along x, so a walker in one lane meets only that
// lane's shape. Walk pairs one engine frame with one SimpleMove, and At reads the root, so
// expected heights are kRoot plus the height of the ground. Most tests first walk at zero velocity
// to let the capsule settle before they measure anything.
constexpr float kRoot = 1.3f;   // the root over the floor it stands on
constexpr float kRadius = 0.3f;
constexpr float kSpeed = 2.5f;  // metres per second, the walker's pace
constexpr float kDt = 1.0f / 60;

class CharacterControllers : public EngineFixture {
protected:
    static GameObject* Box(const char* name, const glm::vec3& position, const glm::vec3& size,
                           const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->transform()->SetRotation(rotation);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }

    // A slope `degrees` steep whose top rises along +z from the floor at (x, 0, z).
    static void Slope(const char* name, float x, float z, float degrees) {
        // Turning about +X by a negative angle lifts the +z end: for 20 degrees, along becomes (0,
        // 0.34, 0.94), and up leans back to (0, 0.94, -0.34).
        const glm::quat tilt = glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0));
        const glm::vec3 along = tilt * glm::vec3(0, 0, 1), up = tilt * glm::vec3(0, 1, 0);
        // The box is 12 long and 1 thick, so going 6 along the slope and 0.5 down its normal puts
        // the lower edge of the top face exactly at (x, 0, z).
        Box(name, glm::vec3(x, 0, z) + along * 6.0f - up * 0.5f, {2, 1, 12}, tilt);
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // Tops and near faces follow from centre and half size: the floor's top is y 0 and it ends
        // at x and z ±30, the wall's near face is z 5, and the step and ledge begin at z 4 with
        // tops at 0.2 and 0.5.
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        Box("Wall", {0, 1.5f, 5.1f}, {2, 3, 0.2f});
        Box("Step", {4, 0.1f, 10}, {2, 0.2f, 12});
        Box("Ledge", {8, 0.25f, 10}, {2, 0.5f, 12});
        Slope("GentleSlope", 12, 2, 20);
        Slope("SteepSlope", 16, 2, 60);
    }

    // The player's capsule: 2.4 m tall, its foot 1.3 m under the root.
    static CharacterController* Walker(const glm::vec3& at, int layer = 0) {
        GameObject* o = GameObject::Create("Walker");
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->radius = kRadius;
        capsule->height = 2.4f;
        // The centre lies 0.1 under the root, and half the height is 1.2, so the capsule's lowest
        // point is 1.3 below the root, which is kRoot.
        capsule->center = {0, 1.2f - kRoot, 0};
        return o->AddComponent<CharacterController>();
    }

    static void Walk(CharacterController* cc, const glm::vec3& velocity, float seconds) {
        // The cast drops any fraction, so rounding in the division can cost one frame, about 0.04
        // m at kSpeed. Bounds on distance walked must leave room for that.
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            Frames(1, kDt);
            cc->SimpleMove(velocity);
        }
    }

    static glm::vec3 At(CharacterController* cc) { return cc->transform()->position(); }
};

TEST_F(CharacterControllers, GravitySettlesItOnTheFloorAndKeepsItThere) {
    // The foot starts 2.7 m above the floor, a fall of about 0.74 s, so two seconds leave time to
    // land and rest. No other shape of the yard stands at x -10.
    CharacterController* cc = Walker({-10, 4, 0});
    Walk(cc, {0, 0, 0}, 2);
    EXPECT_NEAR(At(cc).y, kRoot, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollidedBelow);
    Walk(cc, {0, 0, -kSpeed}, 1);
    EXPECT_NEAR(At(cc).y, kRoot, 0.03f) << "walking on the flat neither sinks nor rises";
    EXPECT_NEAR(At(cc).z, -kSpeed, 0.1f);
}

// Standing still, it is not walked again while nothing changes; each change to the ground
// under it, however made, must still let it fall.
TEST_F(CharacterControllers, StandingStillItFallsWhenWhatHeldItUpChanges) {
    // The change is a plain function pointer, so the lambdas can't capture; whatever they need
    // comes through the two arguments.
    struct Case {
        const char* what;
        void (*change)(GameObject* ground, CharacterController* cc);
    };
    const Case cases[] = {
        {"the ground is taken away", [](GameObject* g, CharacterController*) { Destroy(g); }},
        {"its collider is switched off", [](GameObject* g, CharacterController*) {
             g->GetComponent<BoxCollider>()->SetEnabled(false);
         }},
        {"it becomes a trigger", [](GameObject* g, CharacterController*) {
             g->GetComponent<BoxCollider>()->SetIsTrigger(true);
         }},
        {"it is lowered a metre", [](GameObject* g, CharacterController*) {
             g->transform()->SetPosition(g->transform()->position() - glm::vec3(0, 1, 0));
         }},
        {"its box shifts from under it", [](GameObject* g, CharacterController*) {
             g->GetComponent<BoxCollider>()->center = {3, 0, 0};
         }},
        {"its layer comes to ignore the walker's", [](GameObject*, CharacterController*) {
             Physics::IgnoreLayerCollision(0, 9);
         }},
        {"the walker moves to a layer that ignores it", [](GameObject*, CharacterController* cc) {
             Physics::IgnoreLayerCollision(10, 9);
             cc->gameObject()->SetLayer(10);
         }},
        {"the walker takes it as its own, where it was", [](GameObject* g, CharacterController* cc) {
             g->transform()->SetParent(cc->transform());
         }},
    };
    for (const Case& c : cases) {
        // The plinth stands at x -40, beyond the floor's edge at -30, so nothing else is there to
        // catch the walker. Its top is y 1, and its own layer 9 lets the layer cases single it
        // out.
        GameObject* ground = Box("Plinth", {-40, 0.5f, 0}, {2, 1, 2});
        ground->SetLayer(9);
        // The first case destroys the ground, so cleanup asks this reference whether the object
        // still exists instead of using the raw pointer.
        const Ref<GameObject> kept = ground;
        CharacterController* cc = Walker({-40, kRoot + 1.2f, 0});
        Walk(cc, {0, 0, 0}, 1);
        ASSERT_NEAR(At(cc).y, kRoot + 1, 0.03f) << c.what << ": it stood on the plinth";
        c.change(ground, cc);
        Walk(cc, {0, 0, 0}, 0.5f);
        // Half a second of free fall covers about 1.2 m, well past the 0.5 m asked for. The
        // lowered plinth stops the fall after 1 m, at kRoot, which still passes.
        EXPECT_LT(At(cc).y, kRoot + 0.5f) << c.what;
        if (GameObject* left = kept.get()) Destroy(left);
        Destroy(cc->gameObject());
        // The layer switches outlast the objects. Left on, the pair 0 and 9 would let the next
        // case's walker drop through its plinth before the change under test.
        Physics::IgnoreLayerCollision(0, 9, false);
        Physics::IgnoreLayerCollision(10, 9, false);
        Frames(1, kDt);
    }
}

// Where it stands is read through what holds it: a holder carrying it off its ground,
// while the walker itself stays put under it, must let it fall.
TEST_F(CharacterControllers, StandingStillItFallsWhenWhatHoldsItCarriesItOffItsGround) {
    Box("Plinth", {-40, 0.5f, 0}, {2, 1, 2});
    GameObject* holder = GameObject::Create("Holder");
    CharacterController* cc = Walker({-40, kRoot + 1.2f, 0});
    cc->transform()->SetParent(holder->transform());
    Walk(cc, {0, 0, 0}, 1);
    ASSERT_NEAR(At(cc).y, kRoot + 1, 0.03f) << "it stood on the plinth";
    // Only the holder moves. The walker's local position stays as it was while its world x goes
    // from -40 to -37, clear of the plinth, which ends at -39.
    holder->transform()->SetPosition({3, 0, 0});
    Walk(cc, {0, 0, 0}, 0.5f);
    EXPECT_LT(At(cc).y, kRoot + 0.5f);
}

TEST_F(CharacterControllers, WalksTheYardAsFarAsItsShapesLetIt) {
    struct Case {
        const char* what;
        float lane;
        float minZ, maxZ;  // where the walk ends
        float minY, maxY;
    };
    // Four seconds at kSpeed is 10 m, enough to reach each obstacle. The wall's face at 5 and the
    // ledge's at 4, less the radius, give stops at 4.7 and 3.7. At z 10 the gentle slope is 8 ·
    // tan 20° ≈ 2.9 m high, and the band from z 8 leaves room for a slower climb. On the steep
    // slope the capsule's round foot touches at about z 1.83, before the slope's edge at 2.
    const Case cases[] = {
        {"a wall stops it with the capsule against its face", 0, 4.65f, 4.71f, kRoot - 0.03f, kRoot + 0.03f},
        {"a step of 0.2 m is climbed", 4, 9.5f, 11, kRoot + 0.17f, kRoot + 0.23f},
        {"a ledge of 0.5 m stops it", 8, 3.65f, 3.71f, kRoot - 0.03f, kRoot + 0.03f},
        {"a 20 degree slope is walked up", 12, 8, 11, kRoot + 2.0f, kRoot + 3.2f},
        {"a 60 degree slope is too steep", 16, 1.5f, 2.3f, kRoot - 0.03f, kRoot + 0.3f},
    };
    for (const Case& c : cases) {
        CharacterController* cc = Walker({c.lane, kRoot, 0});
        Walk(cc, {0, 0, 0}, 0.2f);
        Walk(cc, {0, 0, kSpeed}, 4);
        const glm::vec3 at = At(cc);
        EXPECT_THAT(at.z, ::testing::AllOf(::testing::Ge(c.minZ), ::testing::Le(c.maxZ))) << c.what;
        EXPECT_THAT(at.y, ::testing::AllOf(::testing::Ge(c.minY), ::testing::Le(c.maxY))) << c.what;
        EXPECT_NEAR(at.x, c.lane, 0.05f) << c.what << ": it kept its line";
        Destroy(cc->gameObject());
        Frames(1, kDt);
    }
}

TEST_F(CharacterControllers, ItStepsDownAndWalksOffWhatIsTooHighToStepDown) {
    CharacterController* cc = Walker({4, kRoot + 0.2f, 6});
    Walk(cc, {0, 0, 0}, 0.2f);
    // Three metres from z 6 end at z 3, with the whole capsule past the step's edge at 4.
    Walk(cc, {0, 0, -kSpeed}, 1.2f);  // off the step's near edge, 0.2 m down
    EXPECT_TRUE(cc->isGrounded()) << "a step down is walked, not fallen";
    EXPECT_NEAR(At(cc).y, kRoot, 0.03f);

    CharacterController* high = Walker({8, kRoot + 0.5f, 6});
    Walk(high, {0, 0, 0}, 0.2f);
    // The edge is crossed after 0.8 s, and a 0.5 m fall takes about 0.32 s, so the walker has
    // landed before the 1.5 s are over.
    Walk(high, {0, 0, -kSpeed}, 1.5f);  // off the ledge: a fall
    EXPECT_NEAR(At(high).y, kRoot, 0.03f);
    EXPECT_LT(At(high).z, 3.5f);
}

TEST_F(CharacterControllers, ItSlidesAlongAWallItMeetsAtAnAngle) {
    CharacterController* cc = Walker({-0.9f, kRoot, 4});
    Walk(cc, {0, 0, 0}, 0.2f);
    // Each axis gets about 1.77 m/s, so the wall is met after 0.4 s, near x -0.2. Keeping the
    // sideways part for the remaining 0.4 s brings x to about 0.5, while stopping dead would leave
    // it at -0.2.
    Walk(cc, glm::vec3(1, 0, 1) * (kSpeed / std::sqrt(2.0f)), 0.8f);
    EXPECT_LE(At(cc).z, 4.71f);
    EXPECT_GT(At(cc).x, 0.4f) << "the part of the walk along the wall goes on";
}

TEST_F(CharacterControllers, TriggersItsOwnBodyAndIgnoredLayersDoNotStopIt) {
    Box("Pane", {-20, 1, 3}, {2, 2, 0.2f})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* hands = Box("HandsLayerBox", {-20, 1, 5}, {2, 2, 0.2f});
    hands->SetLayer(8);
    Physics::IgnoreLayerCollision(8, 2);
    CharacterController* cc = Walker({-20, kRoot, 0}, 2);
    cc->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    // The box starts 0.2 m ahead of the capsule and stays on layer 0, which layer 2 doesn't ignore
    // here. Only its being a child of the walker's body keeps it from blocking.
    GameObject* carried = Box("Carried", {-20, 0.6f, 0.8f}, {0.6f, 1, 0.6f});  // a pram it pushes
    carried->transform()->SetParent(cc->transform());
    Walk(cc, {0, 0, 0}, 0.2f);
    Walk(cc, {0, 0, kSpeed}, 3);
    EXPECT_GT(At(cc).z, 7) << "nothing stopped it";

    // A body that carries a trigger and a solid: the solid stops it.
    GameObject* cart = Box("Cart", {-24, 1, 3}, {2, 2, 0.2f});
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    // The zone covers z 0 to 2, so the walker starts inside it and must pass through before
    // meeting the cart's face at 2.9, where it stops at 2.6.
    GameObject* zone = Box("CartZone", {-24, 1, 1}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->transform()->SetParent(cart->transform());
    CharacterController* other = Walker({-24, kRoot, 0}, 2);
    Walk(other, {0, 0, 0}, 0.2f);
    Walk(other, {0, 0, kSpeed}, 2);
    EXPECT_NEAR(At(other).z, 2.6f, 0.06f) << "the cart's solid side stopped it";
}

TEST_F(CharacterControllers, AWarpIntoABoxEndsBesideIt) {
    Box("Crate", {-30, 0.5f, 0}, {1, 1, 1});
    CharacterController* cc = Walker({-30.3f, kRoot, 0});  // the capsule half inside the crate
    // The target is where the walker already stands, and no frame or move follows, so the push
    // must come from Warp itself. Leaving by the crate's left face at -30.5 takes 0.5 m, to x
    // -30.8; the right side would take 1.1 m. Height isn't checked, since the floor ends at x -30.
    cc->Warp({-30.3f, kRoot, 0});
    EXPECT_LE(At(cc).x, -30.5f - kRadius + 0.01f) << "pushed out of the crate the short way";
    EXPECT_GT(At(cc).x, -30.5f - kRadius - 0.05f);
    EXPECT_NEAR(At(cc).z, 0, 0.01f);
}

}  // namespace
}  // namespace wm::test
