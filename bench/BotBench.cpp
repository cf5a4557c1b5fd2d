// The autoplayer playing a level headless: the house's first level in the real game, and the
// player's room with a wall to walk round and two glowing boxes to use in turn. Each reports
// game seconds played per wall-clock second and the peak resident memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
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

// The game's own binary, headless on a fresh data folder: past the age gate, Play, the relay
// to the house, then the autoplayer through the cut-scene, the chat, the control tutorial and
// the first level. Game seconds are the game's clock at the end; memory is the game's peak.
void BM_BotPlaysHouseLevel1(benchmark::State& state) {
    const std::string script = std::filesystem::temp_directory_path() / "wendmoor_bench_level1.script";
    std::ofstream(script) << "frames 1\n"
                             "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
                             "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
                             "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
                             "tap \"OK\"\nwait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\n"
                             "wait-scene House 5\nbot 1 240\ntime\n";
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        const std::string data = std::filesystem::temp_directory_path() / "wendmoor_bench_level1";
        std::filesystem::remove_all(data);
        const std::string command = std::string(WENDMOOR_BINARY) + " --headless --date 2026-06-01 --data " + data +
                                    " --script " + script + " 2>/dev/null";
        const auto start = std::chrono::steady_clock::now();
        FILE* game = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (game && std::fgets(buffer, sizeof buffer, game)) out += buffer;
        const int status = game ? pclose(game) : -1;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const size_t at = out.rfind("\"time\":");
        if (status != 0 || at == std::string::npos || out.find("\"completed\":true") == std::string::npos) {
            state.SkipWithError("the autoplayer did not complete the first level");
            break;
        }
        gameSeconds += std::stod(out.substr(at + 7));
        std::filesystem::remove_all(data);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BotPlaysHouseLevel1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
