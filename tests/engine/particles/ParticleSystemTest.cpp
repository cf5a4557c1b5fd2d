// Particle systems: emission and lifetime, play and stop, newborn particles, simulation
// space, and particle collisions reported to the objects they hit.

#include <functional>

#include <gmock/gmock.h>

#include "engine/core/ObjectSerializer.h"
#include "engine/particles/ParticleCollisionReceiver.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes each particle collision into the journal as "Object.OnParticleCollision(Other)",
// with the frame it came in.
class Splash : public MonoBehaviour, public ParticleCollisionReceiver {
    WM_COMPONENT(Splash, MonoBehaviour)
public:
    void OnParticleCollision(GameObject* other) override {
        Journal().push_back(GetName() + ".OnParticleCollision(" + other->name() + ")");
        frames.push_back(Time::frameCount());
    }
    std::vector<int64_t> frames;
};
WM_REGISTER_COMPONENT(Splash)

class ParticleEffects : public EngineFixture {
protected:
    // A system at `at` that does not play by itself, emitting straight along +Z.
    static ParticleSystem* Effect(glm::vec3 at = {0, 0, 0}, glm::vec3 euler = {0, 0, 0}) {
        GameObject* o = GameObject::Create("Effect");
        o->transform()->SetPosition(at);
        o->transform()->SetEulerAngles(euler);
        auto* ps = o->AddComponent<ParticleSystem>();
        // Adding the component starts it, since the object is already active, so what it has
        // emitted is cleared here. Turning playOnAwake off afterwards matters for a later
        // activation, not for this one.
        ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);  // it played on awake
        ps->main.playOnAwake = false;
        // With no spread and no radius a particle starts at the system's position and flies
        // straight, so that tests can work out where it is from speed and time.
        ps->shape.angle = 0;
        ps->shape.radius = 0;
        return ps;
    }
    static GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = 0, bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->SetIsTrigger(trigger);
        return o;
    }
};

TEST_F(ParticleEffects, EmitsAtItsRateLivesItsLifetimeAndStops) {
    ParticleSystem* ps = Effect();
    ps->emission.rateOverTime = 20;
    ps->main.startLifetime = 0.5f;
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Frames(60);
    EXPECT_NEAR(ps->particleCount(), 10, 1) << "20 a second, each living half a second";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive()) << "the last particles live on";
    // 31 frames are just over the half second a particle lives, so the last one born before Stop
    // is gone too.
    Frames(31);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Emit(7);
    EXPECT_EQ(ps->particleCount(), 7) << "emitting needs no play";
    ps->Play();
    Frames(10);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);

    // The system is empty here, so of the 50 asked for 12 come out and the rest are dropped.
    ps->main.maxParticles = 12;
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleEffects, AOneShotBurstsAtTheStartAndEndsWhenItsParticlesAreGone) {
    ParticleSystem* ps = Effect();
    ps->main.looping = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 1.5f;
    ps->emission.rateOverTime = 0;
    // A burst is a time and a count: 20 particles at 0 and 5 at 0.5 s. With a lifetime of 1.5 s
    // the first group dies at 1.5 s and the second at 2 s, while emission ends with the duration
    // at 1 s.
    ps->emission.bursts = {{0, 20}, {0.5f, 5}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 20) << "the burst at 0 comes out on Play";
    Frames(36);  // 0.6 s
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Play();  // already playing: nothing restarts
    EXPECT_EQ(ps->particleCount(), 25);
    Frames(60);  // 1.6 s: emission over, the first burst gone
    EXPECT_EQ(ps->particleCount(), 5);
    // Playing and emitting part ways here: past the duration nothing new comes, but the system
    // counts as playing until its last particle dies.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleEffects, LoopingRepeatsItsBurstsEveryCycle) {
    ParticleSystem* ps = Effect();
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 10;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 3}};
    ps->Play();
    // Three cycles of 3 particles make 9, and at a lifetime of 10 s none has died. The 61st frame
    // carries the clock past 1.0, so that the third burst does not hang on rounding.
    Frames(61);  // just over 1 s: cycles starting at 0, 0.5 and 1.0
    EXPECT_EQ(ps->particleCount(), 9);
}

TEST_F(ParticleEffects, EveryNewbornParticleIsAnnounced) {
    ParticleSystem* ps = Effect({0, 0, 0}, {0, 0, 0});
    ps->emission.rateOverTime = 30;
    ps->main.startSpeed = 2;
    ps->main.startColor = Color::Red();
    std::vector<Particle> born;
    ps->onParticleBorn = [&](const Particle& p) { born.push_back(p); };
    ps->Play();
    Frames(30);
    ASSERT_NEAR(born.size(), 15, 1);
    for (const Particle& p : born) {
        EXPECT_EQ(p.startColor, Color::Red());
        EXPECT_NEAR(glm::distance(p.velocity, glm::vec3(0, 0, 2)), 0, 1e-4);
        EXPECT_EQ(p.remainingLifetime, p.startLifetime);
    }
}

// An idle system has no work of its own, but one woken in the middle of the frame's pass,
// after the system that woke it, still runs in that frame.
TEST_F(ParticleEffects, AnIdleSystemWokenDuringThePassRunsThatFrame) {
    struct Case {
        const char* what;
        std::function<void(ParticleSystem&)> wake;
        std::function<void(const ParticleSystem&)> check;
    };
    const float dt = 1.0f / 60;
    const Case cases[] = {
        {"played", [](ParticleSystem& s) { s.Play(); },
         [dt](const ParticleSystem& s) { EXPECT_NEAR(s.time(), dt, 1e-6); }},
        {"given particles", [](ParticleSystem& s) { s.Emit(3); },
         [dt](const ParticleSystem& s) {
             ASSERT_EQ(s.particleCount(), 3);
             EXPECT_NEAR(s.particles()[0].remainingLifetime, s.main.startLifetime - dt, 1e-5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The waker is made first so that it runs first in the pass; the idle one is woken with
        // its own turn still to come.
        ParticleSystem* waker = Effect();
        ParticleSystem* idle = Effect({5, 0, 0});
        ASSERT_FALSE(idle->IsAlive());
        // At 600 a second one frame of 1/60 s gives 10 births, so the callback is sure to run in
        // the one frame tested.
        waker->emission.rateOverTime = 600;
        bool woken = false;
        waker->onParticleBorn = [&](const Particle&) {
            // The flag lets the first birth alone do the waking; with 10 births Emit(3) would
            // otherwise leave 30 particles instead of 3.
            if (!woken) c.wake(*idle);
            woken = true;
        };
        waker->Play();
        Frames(1, dt);
        ASSERT_TRUE(woken);
        c.check(*idle);
        Destroy(waker->gameObject());
        Destroy(idle->gameObject());
        Frames(1, dt);
    }
}

TEST_F(ParticleEffects, LocalParticlesMoveWithTheSystemAndWorldOnesStayBehind) {
    for (auto space : {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        Runtime::ResetAll();
        ParticleSystem* ps = Effect({0, 0, 0}, {0, 90, 0});  // emitting along +X
        ps->main.simulationSpace = space;
        ps->main.startSpeed = 1;
        ps->Emit(1);
        Frames(60);
        // Moved with no frame after it, so the stored position is the one from before the move. A
        // local particle is still at (0, 0, 1) in the system's space, which now maps to (1, 0,
        // 10); a world one stays at (1, 0, 0).
        ps->transform()->SetPosition({0, 0, 10});
        const glm::vec3 p = ps->particles().at(0).position;
        if (space == ParticleSystem::SimulationSpace::Local) {
            EXPECT_NEAR(glm::distance(ps->transform()->TransformPoint(p), glm::vec3(1, 0, 10)), 0, 1e-3);
        } else {
            EXPECT_NEAR(glm::distance(p, glm::vec3(1, 0, 0)), 0, 1e-3);
        }
    }
}

TEST_F(ParticleEffects, TimeScaleZeroFreezesAndDeactivationClears) {
    ParticleSystem* ps = Effect();
    ps->main.playOnAwake = true;
    // The object was active before playOnAwake was turned on, so it is switched off and on again
    // to have the setting take effect.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake when its object becomes active";
    Frames(30);
    const int count = ps->particleCount();
    const glm::vec3 first = ps->particles().front().position;
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->particles().front().position, first);
    // Time runs again before the object is switched off, so the clearing is down to the
    // deactivation; it shows at once, with no frame in between.
    Time::SetTimeScale(1);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleEffects, TheSameSeedRepeatsTheSameSpray) {
    std::vector<glm::vec3> runs[2];
    for (auto& run : runs) {
        Runtime::ResetAll();
        ParticleSystem* ps = Effect();
        ps->shape.shapeType = ParticleSystem::ShapeType::Sphere;
        ps->shape.radius = 1;
        ps->randomSeed = 42;
        ps->Emit(20);
        for (const Particle& p : ps->particles()) run.push_back(p.position);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two positions of one run differ, so the runs are not equal just because the points all
    // coincide.
    EXPECT_NE(runs[0][0], runs[0][1]);
}

TEST_F(ParticleEffects, ParticleCollisionMessagesReachTheHitObjectAndTheSystem) {
    // Water from a tap at 2 m, pointing down onto a plate; a trigger and a masked-out pane
    // in between do not stop it.
    ParticleSystem* tap = Effect({0, 2, 0}, {90, 0, 0});
    tap->gameObject()->SetName("Tap");
    tap->gameObject()->AddComponent<Splash>();
    tap->main.startSpeed = 8;
    tap->main.startSize = 0.1f;
    tap->emission.rateOverTime = 60;
    tap->collision.enabled = true;
    tap->collision.sendCollisionMessages = true;
    // A mask with a bit per layer: everything but bit 9, the layer the pane is put on.
    tap->collision.collidesWith = ~(1 << 9);
    tap->collision.lifetimeLoss = 1;  // a drop that lands is gone
    Box("Mist", {0, 1.5f, 0}, {2, 0.1f, 2}, 0, true)->AddComponent<Splash>();
    Box("Pane", {0, 1, 0}, {2, 0.1f, 2}, 9)->AddComponent<Splash>();
    GameObject* plate = Box("Plate", {0, 0, 0}, {1, 0.1f, 1});
    plate->AddComponent<Splash>();
    tap->Play();
    Frames(30);

    auto* splash = plate->GetComponent<Splash>();
    ASSERT_FALSE(splash->frames.empty());
    // About 0.25 s to fall 1.95 m at 8 m/s: the first drops land by frame 16.
    EXPECT_LE(splash->frames.front(), 17);
    for (size_t i = 1; i < splash->frames.size(); ++i)
        EXPECT_LT(splash->frames[i - 1], splash->frames[i]) << "one message per frame, however many drops";
    // The hit object hears first and the system that owns the drops second; the mist and the pane
    // write nothing before them.
    EXPECT_EQ(Journal().front(), "Plate.OnParticleCollision(Tap)");
    EXPECT_EQ(Journal().at(1), "Tap.OnParticleCollision(Plate)");
    EXPECT_TRUE(World::FindByPath("Mist")->GetComponent<Splash>()->frames.empty()) << "triggers are not hit";
    EXPECT_TRUE(World::FindByPath("Pane")->GetComponent<Splash>()->frames.empty()) << "its layer is masked out";
    for (const Particle& p : tap->particles()) EXPECT_GT(p.position.z, -0.1f);
    // A drop is in the air for about 0.24 s, so around 15 of the 30 born are alive at a time; if
    // landing cost them nothing the count could pass 20.
    EXPECT_LT(tap->particleCount(), 20) << "landed drops died";

    // Without messages the drops still land, silently.
    tap->collision.sendCollisionMessages = false;
    Journal().clear();
    Frames(10);
    EXPECT_THAT(Journal(), IsEmpty());
}

// The casts take the world as synced once for them all, whichever way the game syncs: the
// drops land on a plate where it was moved to, and the game's setting stands after them.
TEST_F(ParticleEffects, DropsLandWhereAPlateWasMovedAndTheSyncSettingStands) {
    for (const bool autoSync : {true, false}) {
        SCOPED_TRACE(autoSync ? "synced by each query" : "synced by hand");
        Physics::SetAutoSyncTransforms(autoSync);
        ParticleSystem* tap = Effect({0, 2, 0}, {90, 0, 0});
        tap->main.startSpeed = 8;
        tap->main.startSize = 0.1f;
        tap->emission.rateOverTime = 60;
        tap->collision.enabled = true;
        tap->collision.sendCollisionMessages = true;
        tap->collision.lifetimeLoss = 1;
        // The plate starts 5 m to the side and gets two frames there, so that physics knows it at
        // the old place before it is moved under the tap. No sync is called after the move, even
        // in the round that leaves syncing to the game.
        GameObject* plate = Box("Plate", {5, 0, 0}, {1, 0.1f, 1});
        auto* splash = plate->AddComponent<Splash>();
        Frames(2);
        plate->transform()->SetPosition({0, 0, 0});
        tap->Play();
        Frames(30);
        EXPECT_FALSE(splash->frames.empty()) << "the drops met the plate where it stands";
        EXPECT_LT(tap->particleCount(), 20) << "landed drops died";
        EXPECT_EQ(Physics::autoSyncTransforms(), autoSync);
        World::DestroyImmediate(tap->gameObject());
        World::DestroyImmediate(plate);
    }
}

TEST_F(ParticleEffects, DropsBounceOffAndAChildColliderTellsItsBody) {
    ParticleSystem* hose = Effect({0, 1, 0}, {90, 0, 0});
    hose->gameObject()->SetName("Hose");
    hose->main.startSpeed = 5;
    hose->main.startSize = 0;
    hose->main.startLifetime = 2;
    // In world space velocity.y is the true upward speed; in the hose's own space, pitched by 90
    // degrees, the fall would lie along z.
    hose->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    hose->collision.enabled = true;
    hose->collision.sendCollisionMessages = true;
    hose->collision.bounce = 0.5f;
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<Rigidbody>()->isKinematic = true;
    car->AddComponent<Splash>();
    GameObject* roof = Box("Roof", {0, 0, 0}, {2, 0.2f, 2});
    // Parented under the car, the roof's collider belongs to the car's body, so a hit is told to
    // both objects.
    roof->transform()->SetParent(car->transform());
    roof->AddComponent<Splash>();
    hose->Emit(1);
    // The roof's top is at 0.1, so the drop falls 0.9 m at 5 m/s and lands after 0.18 s, in frame
    // 11; 15 frames see the bounce but stay far within its 2 s of life.
    Frames(15);
    // The collider's object comes before the body's. The hose has no Splash and writes nothing,
    // and the drop flies off after one hit.
    EXPECT_THAT(Journal(), ElementsAre("Roof.OnParticleCollision(Hose)", "Car.OnParticleCollision(Hose)"));
    const Particle& drop = hose->particles().at(0);
    EXPECT_GT(drop.velocity.y, 0) << "bounced up";
    EXPECT_NEAR(drop.velocity.y, 2.5f, 0.1f) << "at half the speed it came down";
}

TEST_F(ParticleEffects, SceneFilesSetTheModulesAndRejectBadValues) {
    const char* good = R"([{"name": "Smoke", "components": [{"type": "ParticleSystem", "fields": {
        "main": {"duration": 2, "looping": false, "startColor": [0.5, 0.5, 0.5, 1], "playOnAwake": true},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 4}]},
        "shape": {"shapeType": 1, "radius": 0.2},
        "collision": {"enabled": true, "collidesWith": 1}}}]}])";
    auto made = ObjectSerializer::Load(ObjectSerializer::Parse(good, "good"), nullptr, World::activeScene(), "good");
    auto* ps = made[0]->GetComponent<ParticleSystem>();
    // No frame has run: loading alone woke the system, and its burst at 0 came out at once. The
    // rate is 0, so the 4 particles are the burst's.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystem::ShapeType::Sphere);
    EXPECT_EQ(ps->main.startColor, (Color{0.5f, 0.5f, 0.5f, 1}));

    // Two enum numbers out of range and a burst with an unknown key: a field that does not fit is
    // refused rather than skipped.
    const char* bad[] = {
        R"([{"name": "A", "components": [{"type": "ParticleSystem", "fields": {"shape": {"shapeType": 5}}}]}])",
        R"([{"name": "B", "components": [{"type": "ParticleSystem", "fields": {"main": {"simulationSpace": 3}}}]}])",
        R"([{"name": "C", "components": [{"type": "ParticleSystem", "fields": {"emission": {"bursts": [{"when": 1}]}}}]}])",
    };
    for (const char* json : bad)
        EXPECT_THROW(ObjectSerializer::Load(ObjectSerializer::Parse(json, "bad"), nullptr, World::activeScene(), "bad"),
                     SceneFileError)
            << json;
}

}  // namespace
}  // namespace wm::test
