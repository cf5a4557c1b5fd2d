// The autoplayer playing a level headless: the house's first level in the real game, and the
// player's room with a wall to walk round and two glowing boxes to use in turn. Each runs in a
// process of its own and reports game seconds played per wall-clock second, that process's
// CPU time and its peak resident memory.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProcess.h"
#include "HeadlessGameRun.h"
#include "app/Autoplayer.h"
#include "core/VariableConstants.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/IPickable.h"
#include "tests/support/FixtureScene.h"

namespace {

// A box of the level: its use stops its glow and lights the next; the last pays the level's
// coins and opens the screen.
class BenchTarget : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BenchTarget, wm::MonoBehaviour)
public:
    void PickUpItem() override {
        GetComponent<GlowingMaterial_Setting>()->Remove_Glowing();
        if (next) {
            next->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
            return;
        }
        const char* coins = VariableConstants::PLAYER_COINS;
        wm::PlayerPrefs::SetInt(coins, wm::PlayerPrefs::GetInt(coins) + 40);
        screen->SetActive(true);
    }
    wm::Ref<wm::GameObject> next, screen;
};
WM_REGISTER_COMPONENT(BenchTarget)

// Peak resident set of the process, in MB (VmHWM).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

constexpr const char* kAlone = "WENDMOOR_BENCH_ALONE";

// The level itself, played in this process: what the child process runs.
void BotPlaysALevelHere(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wm::Runtime::ResetAll();
        wm::test::LoadFixtureScene("scenes/bot_room.json");
        auto* a = wm::GameObject::Find("BoxA")->AddComponent<BenchTarget>();
        auto* b = wm::GameObject::Find("BoxB")->AddComponent<BenchTarget>();
        a->next = b->gameObject();
        b->screen = wm::World::FindByPath("LevelComplete");
        wm::Runtime::Frame(1.0f / 60);
        a->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double gameStart = wm::Time::unscaledTimeExact();
        wm::Autoplayer bot(1, 120);
        while (bot.Step() == wm::Autoplayer::State::Playing) wm::Runtime::Frame(1.0f / 60);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += wm::Time::unscaledTimeExact() - gameStart;
        if (bot.results().empty()) state.SkipWithError(bot.error().c_str());
    }
    wm::Runtime::ResetAll();
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["peak_MB"] = PeakMegabytes();
}

// This benchmark program again, running only the level, with its figures read back.
void BotPlaysALevelApart(benchmark::State& state) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return state.SkipWithError("cannot find this program");
    ChildProcess child;
    for (auto _ : state) {
        child = ChildProcess::Run({self, "--benchmark_filter=^BM_BotPlaysALevel$", "--benchmark_format=json"},
                                  {std::string(kAlone) + "=1"});
        if (!child.ok() || child.Number("game_s_per_wall_s") <= 0) return state.SkipWithError("the level did not play");
    }
    state.counters["game_s_per_wall_s"] = child.Number("game_s_per_wall_s");
    state.counters["child_cpu_s"] = child.cpuSeconds;
    state.counters["child_peak_MB"] = child.peakMegabytes;
}

const bool kRegistered = [] {
    if (std::getenv(kAlone))
        benchmark::RegisterBenchmark("BM_BotPlaysALevel", BotPlaysALevelHere)->Unit(benchmark::kMillisecond);
    else
        benchmark::RegisterBenchmark("BM_BotPlaysALevel", BotPlaysALevelApart)->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

// The game's own binary, headless on a fresh data folder: past the age gate, Play, the relay
// to the house, then the autoplayer through the cut-scene, the chat, the control tutorial and
// the first level. Game seconds are the game's clock at the end; CPU time and memory are the
// game process's (the CPU column is this program's, which only waits).
void BM_BotPlaysHouseLevel1(benchmark::State& state) {
    RunGameHeadless(state, "wendmoor_bench_level1",
                    "frames 1\n"
                    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
                    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
                    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
                    "tap \"OK\"\nwait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\n"
                    "wait-scene House 5\nbot 1 240\ntime\n",
                    {}, "\"completed\":true", "the autoplayer did not complete the first level");
}
BENCHMARK(BM_BotPlaysHouseLevel1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
