#include "engine/particles/Particles.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

void SimulateAll() {
    const float dt = Time::deltaTime();
    const auto& instances = ParticleSystem::StaticType().instances;
    std::vector<Ref<ParticleSystem>> systems;
    systems.reserve(instances.size());
    for (Component* c : instances) systems.emplace_back(static_cast<ParticleSystem*>(c));
    for (auto& s : systems)
        if (s && s->gameObject()->activeInHierarchy() && !s->destroyRequested()) s->Simulate(dt);
}

}  // namespace

void Particles::Install() {
    ParticleSystem::StaticType();  // named by scene files: keep its registration linked in
    FrameHooks::Add(FramePhase::Animators, SimulateAll);
}

}  // namespace wm
