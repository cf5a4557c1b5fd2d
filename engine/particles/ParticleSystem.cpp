/*
 * Simulates a particle effect and reports which physics objects its particles hit. Simulate is the
 * frame's entry point: Emission turns elapsed time into births through Emit and Born, Move
 * integrates the particles, casts their paths and fills hits_, and SendCollisions empties that
 * list into messages. Births come before movement and messages come last, because both the birth
 * callback and the message handlers run game code that may destroy the system. The playing_ and
 * emitting_ flags are separate: a one-shot whose emission has ended keeps playing until its last
 * particle dies.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleCollisionReceiver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace wm {

WM_REGISTER_COMPONENT(ParticleSystem)

namespace {

// Turns an object's path into a seed. The 32-bit unsigned arithmetic wraps by definition, so a
// path gives the same seed on every platform, which std::hash does not promise.
uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Keeps the top 24 bits of the draw, as many as a float holds exactly, so the quotient stays below
// 1 instead of rounding up to it.
float Uniform(std::mt19937& r, float lo, float hi) {
    return lo + (hi - lo) * (static_cast<float>(r() >> 8) / static_cast<float>(1u << 24));
}

// A point in the unit disc, evenly spread.
glm::vec2 InDisc(std::mt19937& r) {
    // The square root evens out the area: a draw of 0.25 gives distance 0.5, and the disc of that
    // radius holds a quarter of the whole area. Without it the points would crowd at the centre.
    const float a = Uniform(r, 0, 6.2831853f), d = std::sqrt(Uniform(r, 0, 1));
    return {d * std::cos(a), d * std::sin(a)};
}

// Draws points in the cube until one falls in the ball, which fills about 52% of it, so two tries
// are usual. The number of random draws per call therefore varies.
glm::vec3 InBall(std::mt19937& r) {
    for (;;) {
        const glm::vec3 p(Uniform(r, -1, 1), Uniform(r, -1, 1), Uniform(r, -1, 1));
        if (glm::dot(p, p) <= 1) return p;
    }
}

// The system's pose without scale: local particles live in it.
glm::mat4 Pose(const Transform* t) {
    return glm::translate(glm::mat4(1), t->position()) * glm::mat4_cast(t->rotation());
}

// Calls `call` on each component of the target that implements Receiver. The components are first
// copied into Refs, because a handler may add or destroy components while the loop runs; one that
// is gone by its turn is skipped.
template <class Receiver, class F>
void Tell(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return;
    std::vector<Ref<Component>> components;
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (auto& c : components)
        if (c)
            if (auto* r = dynamic_cast<Receiver*>(c.get())) call(*r);
}

}  // namespace

// ---- fields -------------------------------------------------------------------------------

void ParticleSystem::MainModule::visit(FieldVisitor& v) {
    v.field("duration", duration);
    v.field("looping", looping);
    v.field("startLifetime", startLifetime);
    v.field("startSpeed", startSpeed);
    v.field("startSize", startSize);
    v.field("startColor", startColor);
    v.field("gravityModifier", gravityModifier);
    v.field("simulationSpace", simulationSpace);
    v.field("playOnAwake", playOnAwake);
    v.field("maxParticles", maxParticles);
    // The enum is read as a plain number, so a value outside the two names has to be refused here,
    // before Born and Move branch on it.
    if (v.reading() && simulationSpace != SimulationSpace::Local && simulationSpace != SimulationSpace::World)
        throw FieldError("field 'simulationSpace': must be 0 (local) or 1 (world)");
}

void ParticleSystem::Burst::visit(FieldVisitor& v) {
    v.field("time", time);
    v.field("count", count);
}

void ParticleSystem::EmissionModule::visit(FieldVisitor& v) {
    v.field("rateOverTime", rateOverTime);
    v.field("bursts", bursts);
}

void ParticleSystem::ShapeModule::visit(FieldVisitor& v) {
    v.field("shapeType", shapeType);
    v.field("angle", angle);
    v.field("radius", radius);
    v.field("boxSize", boxSize);
    if (v.reading() && (static_cast<int>(shapeType) < 0 || static_cast<int>(shapeType) > 2))
        throw FieldError("field 'shapeType': must be 0 (cone), 1 (sphere) or 2 (box)");
}

void ParticleSystem::CollisionModule::visit(FieldVisitor& v) {
    v.field("enabled", enabled);
    v.field("collidesWith", collidesWith);
    v.field("bounce", bounce);
    v.field("lifetimeLoss", lifetimeLoss);
    v.field("radiusScale", radiusScale);
    v.field("sendCollisionMessages", sendCollisionMessages);
}

void ParticleSystem::visit(FieldVisitor& v) {
    v.field("main", main);
    v.field("emission", emission);
    v.field("shape", shape);
    v.field("collision", collision);
    v.field("randomSeed", randomSeed);
}

// ---- control ------------------------------------------------------------------------------

void ParticleSystem::EngineEnable() {
    // Seeding happens at each activation, so switching the object off and on replays the same
    // sequence. Restart does not seed: Play after Stop carries on with the numbers that follow.
    random_.seed(randomSeed ? randomSeed : Fnv1a(gameObject()->path()));
    if (main.playOnAwake) Restart();
}

void ParticleSystem::EngineDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
    hits_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// Resets the clock and the owed fraction but keeps particles still alive from an earlier run. The
// lower bound of -1 is there because EmitBursts leaves its lower bound out, and a burst at 0 must
// count.
void ParticleSystem::Restart() {
    time_ = 0;
    owed_ = 0;
    playing_ = emitting_ = true;
    // A burst at the very start comes out at once.
    EmitBursts(-1, 0);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        if (!s->playing_) s->Restart();
}

// Particles left alive go on moving and ageing, since Simulate runs while IsAlive holds, but with
// playing_ false nothing more is emitted.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->playing_ = s->emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

// Births beyond maxParticles are dropped, not put off to a later frame. A negative maximum counts
// as 0, and a count of 0 or less does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < std::max(main.maxParticles, 0); ++i) {
        particles_.push_back(Born());
        // The callback gets a copy, because it may call Emit itself, and a growing particles_
        // would leave a reference into it dangling.
        if (onParticleBorn) onParticleBorn(Particle(particles_.back()));
    }
}

Particle ParticleSystem::Born() {
    // +Z is the heading for a box, and also for a sphere's particle born too near the centre to
    // have an outward direction.
    glm::vec3 position(0), direction(0, 0, 1);
    switch (shape.shapeType) {
        case ShapeType::Cone: {
            const glm::vec2 d = InDisc(random_);
            position = glm::vec3(d * shape.radius, 0);
            // The heading is drawn apart from the position, so paths may cross. At 45 degrees the
            // tangent is 1 and the widest heading is (1, 0, 1) normalized. The clamp stops short
            // of 90, where the tangent has no bound.
            const glm::vec2 spread = InDisc(random_) * std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
            direction = glm::normalize(glm::vec3(spread, 1));
            break;
        }
        case ShapeType::Sphere: {
            const glm::vec3 p = InBall(random_);
            position = p * shape.radius;
            if (glm::length(p) > 1e-6f) direction = glm::normalize(p);
            break;
        }
        case ShapeType::Box:
            position = glm::vec3(Uniform(random_, -0.5f, 0.5f), Uniform(random_, -0.5f, 0.5f),
                                 Uniform(random_, -0.5f, 0.5f)) *
                       shape.boxSize;
            break;
    }
    Particle p;
    p.position = position;
    p.velocity = direction * main.startSpeed;
    if (main.simulationSpace == SimulationSpace::World) {
        // Born at the system's place and heading, then left to itself.
        const glm::mat4 pose = Pose(transform());
        p.position = glm::vec3(pose * glm::vec4(position, 1));
        // A w of 0 turns the velocity with the system without adding its position.
        p.velocity = glm::vec3(pose * glm::vec4(p.velocity, 0));
    }
    // A lifetime of 0 or less still gives a birth and its callback, but the particle is removed by
    // the next Move.
    p.startLifetime = p.remainingLifetime = std::max(main.startLifetime, 0.0f);
    p.startSize = main.startSize;
    p.startColor = main.startColor;
    return p;
}

// ---- the frame ----------------------------------------------------------------------------

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0 || !IsAlive()) return;  // nothing to emit, move or report
    // onParticleBorn may destroy this system during Emission; the Ref shows it, and no member may
    // be touched after that.
    Ref<ParticleSystem> self(this);
    if (playing_) Emission(dt);
    if (!self) return;
    // Particles born in this frame are moved too, by the whole dt.
    Move(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;  // a one-shot that has run its course
    SendCollisions();
}

void ParticleSystem::Emission(float dt) {
    if (!emitting_) return;
    // The floor keeps the fmod below from dividing by zero.
    const float duration = std::max(main.duration, 0.05f);
    const float before = time_;
    time_ += dt;
    owed_ += std::max(emission.rateOverTime, 0.0f) * dt;
    // Whole particles are emitted and the rest is carried over. At 10 a second and dt 0.016 each
    // frame owes 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    EmitBursts(before, std::min(time_, duration));
    if (time_ < duration) return;
    // With a duration of 5, a step from 4.99 to 5.01 has just fired the bursts in (4.99, 5]; time_
    // wraps to 0.01 and the new cycle fires those up to 0.01, including one at 0.
    if (main.looping) {
        time_ = std::fmod(time_, duration);
        EmitBursts(-1, time_);
    } else {
        time_ = duration;
        emitting_ = false;
    }
}

// Leaving `from` out makes a burst on a frame boundary fire once: one at 1.0 belongs to (0.9, 1.0]
// and not to (1.0, 1.1].
void ParticleSystem::EmitBursts(float from, float to) {
    // Bursts whose time lies in (from, to], a burst at 0 belonging to the cycle's start.
    for (const Burst& b : emission.bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Move(float dt) {
    if (particles_.empty()) return;  // the pose walks the hierarchy: not for nothing
    const bool local = main.simulationSpace == SimulationSpace::Local;
    const glm::mat4 pose = local ? Pose(transform()) : glm::mat4(1);
    const glm::mat4 unpose = glm::inverse(pose);
    // Gravity is turned into the simulation space once, so that local particles fall down in the
    // world even when their system is tilted.
    const glm::vec3 gravity = glm::vec3(unpose * glm::vec4(Physics::gravity() * main.gravityModifier, 0));
    // One radius serves all particles, taken from the current startSize and not from the size each
    // was born with.
    const float radius = std::max(main.startSize * 0.5f * collision.radiusScale, 0.0f);
    const bool collide = collision.enabled;
    const bool autoSync = Physics::autoSyncTransforms();
    // The world is synced once for all the particles' casts: by the first, as any query is,
    // or by hand where the game syncs by hand.
    if (collide && !autoSync) Physics::SyncTransforms();
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        glm::vec3 next = p.position + p.velocity * dt;
        p.remainingLifetime -= dt;
        if (collide && p.remainingLifetime > 0) {
            const glm::vec3 from = glm::vec3(pose * glm::vec4(p.position, 1));
            const glm::vec3 to = glm::vec3(pose * glm::vec4(next, 1));
            const float length = glm::distance(from, to);
            RaycastHit hit;
            // The ray runs from the particle's centre, so its reach is the movement plus the
            // radius: the surface is met when the particle's edge gets there. A particle that did
            // not move has no direction to cast in.
            const bool hits = length > 0 && Physics::Raycast(from, to - from, hit, length + radius,
                                                             collision.collidesWith, QueryTriggerInteraction::Ignore);
            if (length > 0) Physics::SetAutoSyncTransforms(false);
            if (hits) {
                const glm::vec3 n = hit.normal;
                glm::vec3 v = glm::vec3(pose * glm::vec4(p.velocity, 0));
                const glm::vec3 into = n * glm::dot(v, n);
                // Removes the speed into the surface and gives back a share of it. With normal (0,
                // 1, 0), velocity (3, -4, 0) and bounce 0.5, `into` is (0, -4, 0) and the result
                // is (3, 2, 0).
                v = v - into - into * collision.bounce;
                // The particle ends the frame resting on the surface; the movement it had left is
                // dropped.
                next = glm::vec3(unpose * glm::vec4(hit.point + n * radius, 1));
                p.velocity = glm::vec3(unpose * glm::vec4(v, 0));
                // A loss of 1 kills at the first hit. The hit is still recorded below, so it is
                // reported even though the particle is erased.
                p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
                hits_.emplace_back(hit.collider.get());
            }
        }
        p.position = next;
    }
    // Gives the game back its own setting, which the loop switched off after the first cast.
    if (collide) Physics::SetAutoSyncTransforms(autoSync);
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::SendCollisions() {
    // The list is taken away first: a handler that deactivates this object clears hits_ through
    // EngineDisable, which must not disturb the loop. Hits are dropped here too when messages are
    // off, so none wait for a later frame.
    auto hits = std::move(hits_);
    hits_.clear();
    if (!collision.sendCollisionMessages) return;
    Ref<GameObject> self(gameObject());
    std::vector<Ref<GameObject>> told;
    for (auto& collider : hits) {
        if (!collider || !self) continue;
        Ref<GameObject> hitObject(collider->gameObject());
        // Compares hit objects, not bodies: two child objects of one body are two hits, and the
        // body's object hears of both.
        if (std::find(told.begin(), told.end(), hitObject) != told.end()) continue;
        told.push_back(hitObject);
        std::vector<Ref<GameObject>> targets{hitObject};
        // A collider on the body's own object must not bring that object the message twice.
        if (Rigidbody* rb = collider->attachedRigidbody())
            if (rb->gameObject() != hitObject.get()) targets.emplace_back(rb->gameObject());
        for (auto& target : targets)
            Tell<ParticleCollisionReceiver>(target.get(), [&](ParticleCollisionReceiver& r) {
                // Checked before every call, since the receiver before this one may have destroyed
                // the system's object.
                if (self) r.OnParticleCollision(self.get());
            });
        Tell<ParticleCollisionReceiver>(self.get(), [&](ParticleCollisionReceiver& r) {
            if (hitObject) r.OnParticleCollision(hitObject.get());
        });
    }
}

}  // namespace wm
