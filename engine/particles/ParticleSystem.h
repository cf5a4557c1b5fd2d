#pragma once
// A particle effect as data and simulation: emission over time and in bursts from a cone,
// a sphere or a box, lifetime, speed, size and colour at birth, gravity, and collisions
// with the physics scene that can send messages (see ParticleCollisionReceiver). A
// renderer draws particles() as it likes.
//
// Play starts it (from the beginning, unless it is playing); Stop ends the emission and,
// if asked, clears the live particles; Emit adds particles at once, playing or not. A
// system that plays on awake starts whenever its object becomes active, and deactivating
// the object clears it. Each system has its own random sequence, from randomSeed (or,
// when that is 0, from its object's path), so that a run repeats exactly.

#include <functional>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"

namespace wm {

class Collider;

class ParticleSystem final : public Component {
    WM_COMPONENT(ParticleSystem, Component)
public:
    enum class SimulationSpace { Local = 0, World = 1 };
    enum class ShapeType { Cone = 0, Sphere = 1, Box = 2 };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5;
        bool looping = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor;
        float gravityModifier = 0;
        // Local particles move with the system's position and rotation; world ones stay
        // where they were born.
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
        void visit(FieldVisitor& v);
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 30;
        void visit(FieldVisitor& v);
    };
    struct EmissionModule {
        float rateOverTime = 10;  // particles a second
        std::vector<Burst> bursts;
        void visit(FieldVisitor& v);
    };
    // Along local +Z: a cone of `angle` degrees from a disc of `radius`, a sphere of
    // `radius` outwards, or a box of `boxSize`.
    struct ShapeModule {
        ShapeType shapeType = ShapeType::Cone;
        float angle = 25;
        float radius = 1;
        glm::vec3 boxSize{1};
        void visit(FieldVisitor& v);
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = ~0;  // layer mask
        float bounce = 1;       // share of the speed into the surface that comes back out
        float lifetimeLoss = 0;  // share of the start lifetime lost at each hit
        float radiusScale = 1;   // particles collide as spheres of half their size, scaled
        bool sendCollisionMessages = false;
        void visit(FieldVisitor& v);
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;
    uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Called for every particle as it is born.
    std::function<void(const Particle&)> onParticleBorn;

    // One frame of the effect; the frame loop calls it for every active system.
    void Simulate(float dt);

    void visit(FieldVisitor& v) override;

protected:
    bool WantsEnableCalls() const override { return true; }
    void EngineEnable() override;
    void EngineDisable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Restart();
    void Emission(float dt);
    void EmitBursts(float from, float to);
    Particle Born();
    void Move(float dt);
    void SendCollisions();

    std::vector<Particle> particles_;
    std::vector<Ref<Collider>> hits_;  // colliders hit this frame, in order
    std::mt19937 random_;
    float time_ = 0;
    float owed_ = 0;  // the fraction of a particle the rate has yet to emit
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace wm
