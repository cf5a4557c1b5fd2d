#pragma once
// The game's own binary run headless on a script and a fresh data folder, once per benchmark
// iteration: game seconds per wall-clock second, and the game process's CPU time and peak
// resident memory, as counters. `played` names what the output must show for a run to count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

inline void RunGameHeadless(benchmark::State& state, const std::string& name, const std::string& scriptText,
                            std::vector<std::string> flags, const std::string& played, const char* failure) {
    const std::string script = std::filesystem::temp_directory_path() / (name + ".script");
    std::ofstream(script) << scriptText;
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0, peak = 0;
    for (auto _ : state) {
        const std::string data = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(data);
        std::vector<std::string> args = {WENDMOOR_BINARY, "--headless", "--date", "2026-06-01", "--data", data,
                                         "--script", script};
        args.insert(args.end(), flags.begin(), flags.end());
        const ChildProcess game = ChildProcess::Run(args);
        std::filesystem::remove_all(data);
        const double seconds = game.Number("time");
        if (!game.ok() || seconds < 0 || game.output.find(played) == std::string::npos) {
            state.SkipWithError(failure);
            break;
        }
        gameSeconds += seconds;
        wallSeconds += game.wallSeconds;
        cpuSeconds += game.cpuSeconds;
        peak = std::max(peak, game.peakMegabytes);
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_cpu_s"] = state.iterations() ? cpuSeconds / static_cast<double>(state.iterations()) : 0;
    state.counters["game_peak_MB"] = peak;
}
