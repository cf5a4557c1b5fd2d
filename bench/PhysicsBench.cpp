// Physics in a furnished house: 600 static colliders in rooms of furniture (each piece a
// parent with two box children), 30 bodies resting on the floor.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace {

constexpr int kRooms = 10;

glm::vec3 RoomCentre(int room) { return {(room % 5) * 12.0f - 24, 0, (room / 5) * 12.0f - 6}; }

std::vector<wm::Rigidbody*> FurnishedHouse(int balls = 30) {
    wm::Runtime::ResetAll();
    wm::GameObject* floor = wm::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<wm::BoxCollider>()->size = {60, 1, 60};
    for (int room = 0; room < kRooms; ++room) {
        wm::GameObject* r = wm::GameObject::Create("Room" + std::to_string(room));
        r->transform()->SetPosition(RoomCentre(room));
        for (int piece = 0; piece < 30; ++piece) {
            wm::GameObject* p = wm::GameObject::Create("Piece", r->transform());
            p->transform()->SetLocalPosition({(piece % 6) * 1.8f - 4.5f, 0.5f, (piece / 6) * 1.8f - 4.5f});
            for (int part = 0; part < 2; ++part) {
                wm::GameObject* q = wm::GameObject::Create("Part", p->transform());
                q->transform()->SetLocalPosition({0, part * 0.6f, 0});
                q->AddComponent<wm::BoxCollider>()->size = {0.8f, 0.5f, 0.8f};
            }
        }
    }
    std::vector<wm::Rigidbody*> bodies;
    for (int i = 0; i < balls; ++i) {
        wm::GameObject* b = wm::GameObject::Create("Ball");
        b->transform()->SetPosition({i * 0.7f - 10, 0.3f, 20});
        b->AddComponent<wm::SphereCollider>()->radius = 0.25f;
        bodies.push_back(b->AddComponent<wm::Rigidbody>());
    }
    for (int i = 0; i < 120; ++i) wm::Runtime::Frame(1.0f / 60);  // let the bodies settle
    return bodies;
}

// The use-rays of a player standing at a room's start point at eye height: 24 directions
// round the room, sloping down onto the furniture.
struct Ray {
    glm::vec3 origin, direction;
};
std::vector<Ray> UseRays() {
    std::vector<Ray> rays;
    for (int room = 0; room < kRooms; ++room)
        for (int i = 0; i < 24; ++i) {
            const float a = i * 0.2618f;
            rays.push_back({RoomCentre(room) + glm::vec3(0.9f, 1.6f, 0.9f), {std::sin(a), -0.45f, std::cos(a)}});
        }
    return rays;
}

// One ray at a time; `moved` moves a piece of furniture before each, as a door or a carried
// toy would, so the cast syncs that piece first.
void CastRays(benchmark::State& state, bool moved) {
    FurnishedHouse();
    const auto rays = UseRays();
    wm::Transform* piece = wm::GameObject::Find("Piece")->transform();
    const glm::vec3 home = piece->localPosition();
    wm::RaycastHit hit;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        if (moved) piece->SetLocalPosition(home + glm::vec3(0, (i & 1) * 0.01f, 0));
        const Ray& r = rays[i++ % rays.size()];
        hits += wm::Physics::Raycast(r.origin, r.direction, hit, 6);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(i);
    wm::Runtime::ResetAll();
}

// The query alone: nothing moved since the last sync.
void BM_RaycastInAFurnishedHouse(benchmark::State& state) { CastRays(state, false); }
BENCHMARK(BM_RaycastInAFurnishedHouse)->Unit(benchmark::kMicrosecond);

// The query after one object moved: the sync of what moved, then the ray.
void BM_RaycastAfterAMoveInAFurnishedHouse(benchmark::State& state) { CastRays(state, true); }
BENCHMARK(BM_RaycastAfterAMoveInAFurnishedHouse)->Unit(benchmark::kMicrosecond);

// The sync alone, as at the first query or step of a frame in which nothing moved.
void BM_PhysicsSyncInAFurnishedHouse(benchmark::State& state) {
    FurnishedHouse();
    for (auto _ : state) wm::Physics::SyncTransforms();
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_PhysicsSyncInAFurnishedHouse)->Unit(benchmark::kMicrosecond);

// One frame holding one physics step (its own sync, trigger and collision reports), with the
// bodies settled (argument 0) or kept rolling (argument 1: thirty velocities set a frame).
void BM_PhysicsStepInAFurnishedHouse(benchmark::State& state) {
    const auto bodies = FurnishedHouse();
    const bool awake = state.range(0) != 0;
    const float step = wm::Time::fixedDeltaTime();
    int frame = 0;
    for (auto _ : state) {
        if (awake) {
            const float way = (++frame / 60) % 2 ? 1.0f : -1.0f;  // back and forth across the floor
            for (wm::Rigidbody* b : bodies) b->WakeUp(), b->SetVelocity({0, 0, way});
        }
        wm::Runtime::Frame(step);
    }
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_PhysicsStepInAFurnishedHouse)->ArgName("awake")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame holding one physics step in the house with no dynamic body, as in a level: a
// kinematic player on the floor, its trigger capsule over the floor, standing still (argument
// 0) or walking to and fro (argument 1: moved a centimetre each frame).
void BM_PhysicsStepWithAPlayerInAFurnishedHouse(benchmark::State& state) {
    FurnishedHouse(0);
    wm::GameObject* player = wm::GameObject::Create("Player");
    player->transform()->SetPosition({0.9f, 1.01f, 0.9f});
    player->AddComponent<wm::CapsuleCollider>()->height = 2;
    player->AddComponent<wm::Rigidbody>()->isKinematic = true;
    wm::GameObject* reach = wm::GameObject::Create("Reach", player->transform());
    auto* zone = reach->AddComponent<wm::CapsuleCollider>();
    zone->height = 2.1f;
    zone->SetIsTrigger(true);
    const bool walking = state.range(0) != 0;
    const float step = wm::Time::fixedDeltaTime();
    int frame = 0;
    for (auto _ : state) {
        if (walking) player->transform()->Translate({(++frame / 60) % 2 ? 0.01f : -0.01f, 0, 0});
        wm::Runtime::Frame(step);
    }
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_PhysicsStepWithAPlayerInAFurnishedHouse)
    ->ArgName("walking")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
