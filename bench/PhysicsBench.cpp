// Physics in a furnished house: 600 static colliders in rooms of furniture (each piece a
// parent with two box children), 30 bodies resting on the floor.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

namespace {

void FurnishedHouse() {
    wm::Runtime::ResetAll();
    wm::GameObject* floor = wm::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<wm::BoxCollider>()->size = {60, 1, 60};
    for (int room = 0; room < 10; ++room) {
        wm::GameObject* r = wm::GameObject::Create("Room" + std::to_string(room));
        r->transform()->SetPosition({(room % 5) * 12.0f - 24, 0, (room / 5) * 12.0f - 6});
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
    for (int i = 0; i < 30; ++i) {
        wm::GameObject* b = wm::GameObject::Create("Ball");
        b->transform()->SetPosition({i * 0.7f - 10, 0.3f, 20});
        b->AddComponent<wm::SphereCollider>()->radius = 0.25f;
        b->AddComponent<wm::Rigidbody>();
    }
    for (int i = 0; i < 120; ++i) wm::Runtime::Frame(1.0f / 60);  // let the bodies settle
}

// The player's use-ray: one ray a frame, seeing every transform as it stands.
void BM_RaycastInAFurnishedHouse(benchmark::State& state) {
    FurnishedHouse();
    wm::RaycastHit hit;
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wm::Physics::Raycast({x, 1.6f, -20}, {0, -0.2f, 1}, hit, 20));
        x = x > 20 ? -20 : x + 0.37f;
    }
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_RaycastInAFurnishedHouse)->Unit(benchmark::kMicrosecond);

// One physics step with its trigger and collision reports.
void BM_PhysicsStepInAFurnishedHouse(benchmark::State& state) {
    FurnishedHouse();
    for (auto _ : state) wm::Physics::SyncTransforms(), wm::Runtime::Frame(0.02f);
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_PhysicsStepInAFurnishedHouse)->Unit(benchmark::kMicrosecond);

}  // namespace
