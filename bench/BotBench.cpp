// The autoplayer playing a level headless: the player's room with a wall to walk round and
// two glowing boxes to use in turn, the second opening the level-complete screen. Reports
// game seconds played per wall-clock second and the process's peak resident memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Autoplayer.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/IPickable.h"

namespace {

// A box of the level: its use stops its glow and lights the next, the last opens the screen.
class BenchTarget : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BenchTarget, wm::MonoBehaviour)
public:
    void PickUpItem() override {
        GetComponent<GlowingMaterial_Setting>()->Remove_Glowing();
        if (next)
            next->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
        else
            screen->SetActive(true);
    }
    wm::Ref<wm::GameObject> next, screen;
};
WM_REGISTER_COMPONENT(BenchTarget)

std::string RoomText() {
    std::ifstream in(std::string(WENDMOOR_TEST_DIR) + "/fixtures/scenes/bot_room.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Peak resident set of the process, in MB (VmHWM).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_BotPlaysALevel(benchmark::State& state) {
    const std::string room = RoomText();
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wm::Runtime::ResetAll();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(room, "bot_room.json")["objects"], nullptr,
                                   wm::World::activeScene(), "bot_room.json");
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
BENCHMARK(BM_BotPlaysALevel)->Unit(benchmark::kMillisecond);

}  // namespace
