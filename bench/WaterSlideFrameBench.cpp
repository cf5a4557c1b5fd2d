// One frame of the water-slide race with eight racers riding: the followers move, the live
// rank is worked out and "PlayerRank" is written to the preferences store, as every frame
// of a race does. Wall time, as the write waits on the disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/anim/Spline.h"
#include "engine/anim/SplineFollower.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/runtime/Runtime.h"
#include "minigames/arcade/waterslide/GameController.h"

namespace {

constexpr int kRacers = 8;

void BM_WaterSlideFrame(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "wendmoor-bench-XXXXXX").string();
    std::string error;
    if (!mkdtemp(folder.data()) || !wm::PrefsStorage::Open(folder, error)) state.SkipWithError(error.c_str());
    wm::Runtime::ResetAll();
    auto* slide = wm::GameObject::Create("Slide")->AddComponent<wm::Spline>();
    slide->points = {{0, 30, 0}, {6, 20, 40}, {0, 10, 80}, {0, 0, 1e6f}};  // long enough never to end
    auto* race = wm::GameObject::Create("Race")->AddComponent<WaterSlide::GameController>();
    for (int i = 0; i < kRacers; ++i) {
        auto* follower = wm::GameObject::Create("Racer" + std::to_string(i))->AddComponent<wm::SplineFollower>();
        follower->spline = slide;
        follower->followSpeed = 6.5f + 0.1f * static_cast<float>(i);
        race->followers.push_back(follower);
        race->namesList.push_back(wm::GameObject::Create("Row" + std::to_string(i))->AddComponent<wm::Text>());
    }
    wm::Runtime::Frame(1.0f / 60);
    WaterSlide::GameController::gameState = WaterSlide::GameState::GAME;
    for (auto _ : state) wm::Runtime::Frame(1.0f / 60);
    state.counters["seconds_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    wm::Runtime::ResetAll();
    wm::PrefsStorage::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WaterSlideFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
