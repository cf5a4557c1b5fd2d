#include "core/EnumerableExtensions.h"

#include <atomic>
#include <mutex>
#include <memory>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"

namespace {

std::mutex globalLock;
std::optional<EnumerableExtensions::Rng> globalRng;  // under globalLock
// Bumped by a reset, so that every thread's generator is seeded again from the new run.
std::atomic<unsigned> epoch{0};

struct ThreadRng {
    unsigned epoch = ~0u;
    std::unique_ptr<EnumerableExtensions::Rng> rng;
};
thread_local ThreadRng _rng;

const bool registered [[maybe_unused]] = wm::StaticReset::Add("EnumerableExtensions", [] {
    EnumerableExtensions::Reset();
});

}  // namespace

uint32_t EnumerableExtensions::DrawSeed() {
    std::lock_guard<std::mutex> hold(globalLock);
    // The shared source starts from the game's generator the first time a run shuffles.
    if (!globalRng) globalRng.emplace(static_cast<uint32_t>(wm::Random::Generator()()));
    return static_cast<uint32_t>(globalRng->Next());
}

EnumerableExtensions::Rng& EnumerableExtensions::rng() {
    const unsigned now = epoch.load();
    if (!_rng.rng || _rng.epoch != now) {
        _rng.rng = std::make_unique<Rng>(DrawSeed());
        _rng.epoch = now;
    }
    return *_rng.rng;
}

void EnumerableExtensions::Reset() {
    std::lock_guard<std::mutex> hold(globalLock);
    globalRng.reset();
    ++epoch;
}
