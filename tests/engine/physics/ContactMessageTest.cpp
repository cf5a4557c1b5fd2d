// Trigger and collision messages: who gets them, in which order, and the layer switches.

#include <algorithm>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Writes every physics message into the journal as "Object.Message(Other)".
class Listener : public MonoBehaviour, public TriggerReceiver, public CollisionReceiver {
    WM_COMPONENT(Listener, MonoBehaviour)
public:
    void OnTriggerEnter(Collider* other) override { Note("OnTriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("OnTriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("OnTriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // A copy is kept, so a test can look at the contact after the frames have run.
        entered.push_back(c);
        Note("OnCollisionEnter", c.collider);
    }
    void OnCollisionStay(const Collision& c) override {
        stayed.push_back(c);
        Note("OnCollisionStay", c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Note("OnCollisionExit", c.collider); }

    std::vector<Collision> entered, stayed;
    // Fixed time of each Enter and Exit, for triggers and collisions alike; Stay leaves no time.
    std::vector<float> enterTimes, exitTimes;

private:
    void Note(const std::string& message, Collider* other) {
        // Matching the end of the name covers both OnTriggerEnter and OnCollisionEnter with one
        // test.
        if (message.ends_with("Enter")) enterTimes.push_back(Time::fixedTime());
        if (message.ends_with("Exit")) exitTimes.push_back(Time::fixedTime());
        Journal().push_back(GetName() + "." + message + "(" + (other ? other->GetName() : "?") + ")");
    }
};
WM_REGISTER_COMPONENT(Listener)

// Hears one kind of message only, so that a type is asked about the kind it lacks as well.
class Lander : public MonoBehaviour, public CollisionReceiver {
    WM_COMPONENT(Lander, MonoBehaviour)
public:
    void OnCollisionEnter(const Collision& c) override {
        Journal().push_back(GetName() + ".Landed(" + c.collider->GetName() + ")");
    }
};
WM_REGISTER_COMPONENT(Lander)

class Watcher : public MonoBehaviour, public TriggerReceiver {
    WM_COMPONENT(Watcher, MonoBehaviour)
public:
    void OnTriggerEnter(Collider* other) override { Journal().push_back(GetName() + ".Saw(" + other->GetName() + ")"); }
};
WM_REGISTER_COMPONENT(Watcher)

class Contacts : public EngineFixture {
protected:
    static GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size, bool trigger = false, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->SetIsTrigger(trigger);
        return o;
    }
    // A body without gravity at `position` whose sphere sits on a child object.
    static Rigidbody* Ball(const char* name, glm::vec3 position, float radius, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        auto* rb = o->AddComponent<Rigidbody>();
        rb->useGravity = false;
        // The collider is on the child and the body on the parent, so partners see the name with
        // "Shell" added, while listeners on either object can be tested apart. The child has a
        // layer of its own and needs it set too.
        GameObject* shell = GameObject::Create(std::string(name) + "Shell", o->transform());
        shell->SetLayer(layer);
        shell->AddComponent<SphereCollider>()->radius = radius;
        return rb;
    }
    static std::vector<std::string> Messages(const std::string& of) {
        std::vector<std::string> out;
        for (const auto& e : Journal())
            if (e.starts_with(of + ".")) out.push_back(e);
        return out;
    }
    // Consecutive repeats folded into one, to read the order of phases.
    static std::vector<std::string> Phases(const std::string& of) {
        // Only neighbours are folded, so a second Enter after a Stay would still show up. With two
        // partners at once the messages would alternate and not fold.
        std::vector<std::string> out;
        for (const auto& e : Messages(of))
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }
};

TEST_F(Contacts, BodyPassingThroughATriggerSendsEnterStayExitOnceEachToEverySide) {
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 1}, true);
    gate->AddComponent<Listener>();
    Rigidbody* ball = Ball("Ball", {0, 0, -3}, 0.25f);
    ball->gameObject()->AddComponent<Listener>()->SetEnabled(false);  // disabled ones hear it too
    GameObject* shell = ball->transform()->GetChild(0)->gameObject();
    shell->AddComponent<Listener>();
    ball->SetVelocity({0, 0, 5});
    // At 5 m/s the ball goes from z -3 to about z 3, well past the gate's far side.
    Frames(72);  // 1.2 s: through and out the other side

    EXPECT_THAT(Phases("Gate"), ElementsAre("Gate.OnTriggerEnter(BallShell)", "Gate.OnTriggerStay(BallShell)",
                                            "Gate.OnTriggerExit(BallShell)"));
    EXPECT_THAT(Phases("BallShell"), ElementsAre("BallShell.OnTriggerEnter(Gate)", "BallShell.OnTriggerStay(Gate)",
                                                 "BallShell.OnTriggerExit(Gate)"));
    EXPECT_THAT(Phases("Ball"), ElementsAre("Ball.OnTriggerEnter(Gate)", "Ball.OnTriggerStay(Gate)",
                                            "Ball.OnTriggerExit(Gate)"));
    // Overlap while |z| < 0.5 + 0.25: from 0.45 s to 0.75 s, to within a step.
    auto* listener = gate->GetComponent<Listener>();
    // These stop the test before the lists are indexed, and a count of one also rules out a second
    // entry that the folded phases could hide if it followed directly.
    ASSERT_EQ(listener->enterTimes.size(), 1u);
    ASSERT_EQ(listener->exitTimes.size(), 1u);
    EXPECT_NEAR(listener->enterTimes[0], 0.45f, 0.021f);
    EXPECT_NEAR(listener->exitTimes[0], 0.75f, 0.021f);
    // No solid collision with a trigger: the ball flew on at its speed.
    EXPECT_NEAR(ball->velocity().z, 5, 1e-4);
    EXPECT_THAT(Journal(), Not(Contains(::testing::HasSubstr("Collision"))));
}

TEST_F(Contacts, TriggersNeedARigidBodyAndLoseNoExitWhenAColliderGoesAway) {
    Box("Gate", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<Listener>();
    // This one is solid, has no Rigidbody and overlaps the gate from the first frame.
    Box("Crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f})->AddComponent<Listener>();  // static inside the gate
    Frames(5);
    EXPECT_THAT(Journal(), IsEmpty()) << "two static colliders send nothing";

    // The ball's lowest point is at y 0.3, just over the crate's top at 0.25, so it lies inside
    // the gate without touching the crate.
    Rigidbody* ball = Ball("Ball", {0, 0.5f, 0}, 0.2f);
    Frames(3);
    EXPECT_THAT(Messages("Gate"), Contains("Gate.OnTriggerEnter(BallShell)"));
    Journal().clear();
    // The collider is on the shell, so it is switched off there; the body stays active. The empty
    // list afterwards shows that the Stay messages end as well.
    ball->transform()->GetChild(0)->gameObject()->GetComponent<SphereCollider>()->SetEnabled(false);
    Frames(5);
    EXPECT_THAT(Messages("Gate"), IsEmpty()) << "a disabled collider leaves without an exit";
}

TEST_F(Contacts, AKinematicPlayerWalkedByItsTransformTriggersAZone) {
    Box("Kitchen", {0, 1, 0}, {4, 2, 4}, true)->AddComponent<Listener>();
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({-6, 1, 0});
    player->AddComponent<CapsuleCollider>();
    // Nothing pushes a kinematic body, so the transform alone moves it. The zone has no body, and
    // the player's is what lets the pair send messages.
    player->AddComponent<Rigidbody>()->isKinematic = true;
    player->AddComponent<Listener>();
    // The player goes from x -6 to 6 in steps of 0.1 with a frame after each. One long jump across
    // the zone, which spans x -2 to 2, would never overlap it.
    for (int i = 0; i < 120; ++i) {
        player->transform()->Translate({0.1f, 0, 0});  // 6 m/s, through the zone and out
        Frames(1);
    }
    EXPECT_THAT(Phases("Player"), ElementsAre("Player.OnTriggerEnter(Kitchen)", "Player.OnTriggerStay(Kitchen)",
                                              "Player.OnTriggerExit(Kitchen)"));
    EXPECT_THAT(Phases("Kitchen"), ElementsAre("Kitchen.OnTriggerEnter(Player)", "Kitchen.OnTriggerStay(Player)",
                                               "Kitchen.OnTriggerExit(Player)"));
}

TEST_F(Contacts, FallingBoxTouchesTheFloorWithContactsOnBothSidesThenLeaves) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->AddComponent<Listener>();
    GameObject* crate = Box("Crate", {0, 1, 0}, {1, 1, 1});
    // The mass keeps its default. The resting impulse checked below, 9.81 times the step, holds
    // for a mass of 1.
    auto* rb = crate->AddComponent<Rigidbody>();
    crate->AddComponent<Listener>();
    // The crate's underside falls from 0.5 to 0 in about 0.32 s, so one second covers the landing
    // and a good while at rest.
    Frames(60);

    EXPECT_THAT(Phases("Crate"), ElementsAre("Crate.OnCollisionEnter(Floor)", "Crate.OnCollisionStay(Floor)"));
    EXPECT_THAT(Phases("Floor"), ElementsAre("Floor.OnCollisionEnter(Crate)", "Floor.OnCollisionStay(Crate)"));
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f) << "it rests on the floor";
    // This refers into the listener's vector, which may move its elements when another Enter is
    // added, so use it before running more frames. Its relative velocity is the other side's less
    // the crate's own: 0 - (-3.13) = +3.13 upward.
    const Collision& hit = crate->GetComponent<Listener>()->entered.at(0);
    EXPECT_EQ(hit.gameObject.get(), floor);
    // The floor is a static collider, so the crate is told of a partner without a body.
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    ASSERT_GE(hit.contactCount(), 1);
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(glm::distance(p.normal, glm::vec3(0, 1, 0)), 0, 1e-3) << "towards the crate";
        EXPECT_NEAR(p.point.y, 0, 0.02f);
        EXPECT_EQ(p.thisCollider.get(), crate->GetComponent<BoxCollider>());
    }
    // It fell half a metre: about 3.1 m/s downward, so the floor comes up at it.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 0.5f), 0.25f);
    // At rest the floor holds the crate up: its weight over one step.
    EXPECT_NEAR(crate->GetComponent<Listener>()->stayed.back().impulse.y, 9.81f * Time::fixedDeltaTime(), 0.02f);
    // The same touch seen from the floor: the partner now has a body and the normal is turned
    // round, since it points towards whoever receives the message.
    const Collision& felt = floor->GetComponent<Listener>()->entered.at(0);
    EXPECT_EQ(felt.rigidbody.get(), rb);
    EXPECT_NEAR(glm::distance(felt.contacts.at(0).normal, glm::vec3(0, -1, 0)), 0, 1e-3);

    Journal().clear();
    // Kinematic first, so that gravity does not pull the crate back after it is lifted. With its
    // underside at 2.5 the pair is parted, and after the cleared journal the Exit must stand
    // alone.
    rb->isKinematic = true;
    crate->transform()->SetPosition({0, 3, 0});
    Frames(3);
    EXPECT_THAT(Phases("Crate"), ElementsAre("Crate.OnCollisionExit(Floor)"));
}

// Every component of a side is offered both kinds of message; each takes only its own,
// whichever kind its type was first offered.
TEST_F(Contacts, EachReceiverTakesItsOwnKindWhicheverKindCameFirst) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<Watcher>();
    GameObject* zone = Box("Zone", {0, 1.5f, 0}, {2, 1, 2}, true);
    zone->AddComponent<Lander>();
    zone->AddComponent<Watcher>();
    GameObject* crate = Box("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<Lander>();
    crate->AddComponent<Watcher>();
    crate->AddComponent<Listener>();
    Frames(90);  // down through the zone onto the floor

    EXPECT_THAT(Journal(), Contains("Zone.Saw(Crate)"));
    EXPECT_THAT(Journal(), Contains("Crate.Saw(Zone)"));
    EXPECT_THAT(Journal(), Contains("Crate.Landed(Floor)"));
    EXPECT_THAT(Journal(), Contains("Crate.OnCollisionEnter(Floor)"));
    EXPECT_THAT(Journal(), Contains("Crate.OnTriggerEnter(Zone)"));
    for (const auto& e : Journal()) {
        EXPECT_THAT(e, Not(::testing::HasSubstr("Zone.Landed"))) << "a trigger zone is not landed on";
        EXPECT_THAT(e, Not(::testing::HasSubstr("Floor.Saw"))) << "a floor is not a trigger";
    }
}

// With every body asleep the messages go on as they stood: the resting crate still feels the
// floor, and a kinematic player walked through a zone enters and leaves it on time.
TEST_F(Contacts, MessagesGoOnWhileEveryBodySleeps) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10})->AddComponent<Listener>();
    GameObject* crate = Box("Crate", {3, 0.5f, 3}, {1, 1, 1});
    auto* rb = crate->AddComponent<Rigidbody>();
    crate->AddComponent<Listener>();
    Box("Kitchen", {0, 1, 0}, {2, 2, 2}, true)->AddComponent<Listener>();
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({-3, 1, 0});
    player->AddComponent<CapsuleCollider>();
    player->AddComponent<Rigidbody>()->isKinematic = true;
    Frames(240);
    ASSERT_TRUE(rb->IsSleeping());

    Journal().clear();
    const float start = Time::fixedTime();
    std::vector<float> enters, exits;  // the player's x at each
    int stays = 0;
    for (int i = 0; i < 60; ++i) {
        player->transform()->Translate({0.1f, 0, 0});
        Frames(1);
        for (const auto& e : Journal()) {
            if (e == "Kitchen.OnTriggerEnter(Player)") enters.push_back(player->transform()->position().x);
            if (e == "Kitchen.OnTriggerExit(Player)") exits.push_back(player->transform()->position().x);
            stays += e == "Crate.OnCollisionStay(Floor)";
        }
        Journal().clear();
    }
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(stays, std::lround((Time::fixedTime() - start) / Time::fixedDeltaTime())) << "one a step";
    // The capsule (radius 0.5) overlaps the 2 m zone while |x| < 1.5.
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_NEAR(enters[0], -1.5f, 0.11f);
    EXPECT_NEAR(exits[0], 1.5f, 0.11f);
}

// Ends another receiver on its object when it first hears of a trigger.
class Silencer : public MonoBehaviour, public TriggerReceiver {
    WM_COMPONENT(Silencer, MonoBehaviour)
public:
    void OnTriggerStay(Collider*) override {
        Journal().push_back(GetName() + ".Silences");
        if (auto* listener = GetComponent<Listener>()) DestroyImmediate(listener);
    }
};
WM_REGISTER_COMPONENT(Silencer)

// The receivers of an object in a lasting overlap change while the messages go on: each step
// reaches the components the object has then, and none that a message destroyed.
TEST_F(Contacts, ReceiversAddedOrDestroyedDuringAnOverlapHearFromTheNextMessage) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Ball("Ball", {0, 0, 0}, 0.25f);
    Frames(5);
    EXPECT_THAT(Journal(), IsEmpty());
    zone->AddComponent<Listener>();
    Frames(3);
    EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.OnTriggerStay(BallShell)")) << "one added hears the stays";
    Journal().clear();
    zone->AddComponent<Silencer>();  // after the listener: it silences it in the next step
    Frames(3);
    EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.OnTriggerStay(BallShell)", "Zone.Silences"));
    EXPECT_EQ(zone->GetComponent<Listener>(), nullptr);
    Journal().clear();
    zone->AddComponent<Listener>();  // now after the silencer, which ends it before its turn
    Frames(3);
    EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.Silences"));
}

// A pair that holds still is not tested again each step, yet its messages go on as they stood;
// whichever side then moves, by its own pose or by a collider within a body, parts the pair.
// Each move leaves the two boxes around the shapes overlapping, so only the shapes tell.
TEST_F(Contacts, AStillPairStaysUntilEitherSideMoves) {
    struct Case {
        const char* what;
        bool childIsTrigger;  // the body's collider, or else the zone, is the trigger
        std::function<void(Transform* zone, Transform* body, Transform* child)> move;
    };
    const glm::vec3 aside{0.9f, 0.9f, 0};  // beyond the zone's sphere, within its box
    const Case cases[] = {
        {"the zone moved", false, [&](Transform* z, Transform*, Transform*) { z->SetPosition(-aside); }},
        {"the body moved", false, [&](Transform*, Transform* b, Transform*) { b->SetPosition(aside); }},
        {"a collider moved within the body", false,
         [&](Transform*, Transform*, Transform* c) { c->SetLocalPosition(aside); }},
        {"a solid zone moved from the body's trigger", true,
         [&](Transform* z, Transform*, Transform*) { z->SetPosition(-aside); }},
        {"the body moved its trigger off a solid zone", true,
         [&](Transform*, Transform* b, Transform*) { b->SetPosition(aside); }},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Journal().clear();
        GameObject* zone = GameObject::Create("Zone");
        auto* sphere = zone->AddComponent<SphereCollider>();
        sphere->radius = 1;
        sphere->SetIsTrigger(!c.childIsTrigger);
        zone->AddComponent<Listener>();
        GameObject* body = GameObject::Create("Body");
        body->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* child = GameObject::Create("Child", body->transform());
        auto* core = child->AddComponent<SphereCollider>();
        core->radius = 0.1f;
        core->SetIsTrigger(c.childIsTrigger);
        Frames(5);
        EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.OnTriggerEnter(Child)", "Zone.OnTriggerStay(Child)")) << c.what;
        Journal().clear();
        const float start = Time::fixedTime();
        Frames(30);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Zone.OnTriggerStay(Child)"),
                  std::lround((Time::fixedTime() - start) / Time::fixedDeltaTime()))
            << c.what << ": one a step while still";
        Journal().clear();
        c.move(zone->transform(), body->transform(), child->transform());
        Frames(3);
        EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.OnTriggerExit(Child)")) << c.what;
    }
}

TEST_F(Contacts, IgnoredLayerPairsNeitherCollideNorTrigger) {
    struct Case {
        const char* what;
        int ballLayer, floorLayer;
        bool ignore;
        bool touches;
    };
    const Case cases[] = {
        {"layers that collide", 8, 9, false, true},
        {"an ignored pair", 8, 9, true, false},
        {"the pair named the other way round", 9, 8, true, false},
        {"a layer that ignores itself", 12, 12, true, false},
    };
    for (const Case& c : cases) {
        // Each case builds its own floor, zone and ball, so the objects and messages of the one
        // before have to go first.
        Runtime::ResetAll();
        Journal().clear();
        // Both switches are written in each case, with false turning a pair back on, so no setting
        // leaks from one case into the next. For layers 12 and 12 this line gets false and the
        // next one true.
        Physics::IgnoreLayerCollision(8, 9, c.ignore && c.ballLayer != c.floorLayer);
        Physics::IgnoreLayerCollision(12, 12, c.ignore && c.ballLayer == c.floorLayer);
        Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false, c.floorLayer);
        // The zone fills y 0 to 1 above the floor on the floor's layer, so one fall tests a
        // trigger and a solid collider.
        Box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true, c.floorLayer)->AddComponent<Listener>();
        Rigidbody* ball = Ball("Ball", {0, 1.5f, 0}, 0.25f, c.ballLayer);
        // Ball turns gravity off, and this test needs the fall.
        ball->useGravity = true;
        Frames(90);
        // With contacts the ball rests near y 0.25. Without them 1.5 s of falling take it about 11
        // m down, far below 0.
        EXPECT_EQ(ball->transform()->position().y > 0, c.touches) << c.what;
        EXPECT_EQ(!Messages("Zone").empty(), c.touches) << c.what;
        // The pair is asked for as floor, ball, the reverse of how the differing layers were set
        // in the first two cases, so the answer must not depend on the order.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(c.floorLayer, c.ballLayer), c.ignore) << c.what;
    }
}

TEST_F(Contacts, SwitchingALayerPairBackOnRestoresContacts) {
    Physics::IgnoreLayerCollision(8, 9);
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true, 9)->AddComponent<Listener>();
    Ball("Ball", {0, 0, 0}, 0.25f, 8);
    Frames(10);
    EXPECT_THAT(Messages("Zone"), IsEmpty());
    // Nothing is moved here: the ball already sits in the zone, and the switch alone has to
    // produce an Enter before the first Stay.
    Physics::IgnoreLayerCollision(8, 9, false);
    Frames(2);
    EXPECT_THAT(Phases("Zone"), ElementsAre("Zone.OnTriggerEnter(BallShell)", "Zone.OnTriggerStay(BallShell)"));
    Journal().clear();
    // Moving the ball to an ignored layer parts the pair.
    Physics::IgnoreLayerCollision(9, 10);
    GameObject* ball = World::FindByPath("Ball");
    ball->SetLayer(10);
    // Changing the parent's layer is not relied on to reach the child, and the shell is what holds
    // the collider.
    ball->transform()->GetChild(0)->gameObject()->SetLayer(10);
    Frames(6);
    // Messages and not Phases, so the list is exact: a single Exit, with no Stay after the layer
    // changed.
    EXPECT_THAT(Messages("Zone"), ElementsAre("Zone.OnTriggerExit(BallShell)"));
}

TEST_F(Contacts, InvalidLayersAreRefusedWithAnError) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view text) {
        // Other levels are let through uncounted, so that an ordinary log line cannot upset the
        // count.
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    // One index below the range and one above it; 0 to 31 are the layers a 32-bit mask can name.
    // Each call has one valid layer, so a single bad one must be enough for an error.
    Physics::IgnoreLayerCollision(-1, 3);
    Physics::IgnoreLayerCollision(4, 32);
    // Counted before the two reads below, so the test leaves open whether a read with a bad layer
    // logs as well.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 3));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 40));
}

}  // namespace
}  // namespace wm::test
