#include "engine/particles/Particles.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/FrameHooks.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

// Only a live system does anything in its frame, and only one that does can wake another: the
// pass starts at the first live one, and most frames, with none alive, cost one look at each.
bool Live(const Component* c) {
    const auto* s = static_cast<const ParticleSystem*>(c);
    return s->IsAlive() && s->gameObject()->activeInHierarchy() && !s->destroyRequested();
}

void SimulateAll() {
    const float dt = Time::deltaTime();
    const auto& instances = ParticleSystem::StaticType().instances;
    const auto first = std::find_if(instances.begin(), instances.end(), Live);
    if (dt <= 0 || first == instances.end()) return;
    std::vector<Ref<ParticleSystem>> systems;
    systems.reserve(static_cast<size_t>(instances.end() - first));
    for (auto it = first; it != instances.end(); ++it) systems.emplace_back(static_cast<ParticleSystem*>(*it));
    for (auto& s : systems)
        if (s && s->gameObject()->activeInHierarchy() && !s->destroyRequested()) s->Simulate(dt);
}

}  // namespace

void Particles::Install() {
    ParticleSystem::StaticType();  // named by scene files: keep its registration linked in
    FrameHooks::Add(FramePhase::Animators, SimulateAll);
}

}  // namespace wm
