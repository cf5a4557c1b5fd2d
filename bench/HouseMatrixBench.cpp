// The autoplayer through the house's whole matrix headless: every level type the house's own
// level select plays, each in a game process of its own from a fresh data folder (the house
// run on its own, the type chosen, the bot to the level's completion). One row per type:
// game seconds per wall-clock second, the game's CPU time and its peak resident memory; the
// matrix's wall time is the sum of the rows.

#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGameRun.h"

namespace {

// Every house level type, each played by the bot to its end through the level select.
constexpr int kMatrix[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

void BM_BotPlaysHouseMatrix(benchmark::State& state) {
    const std::string type = std::to_string(state.range(0));
    RunGameHeadless(state, "wendmoor_bench_matrix_" + type, "frames 30\nlevel-select " + type + "\nbot 1 300\ntime\n",
                    {"--scene", "House"}, "\"completed\":true", "the autoplayer did not complete the level type");
}
BENCHMARK(BM_BotPlaysHouseMatrix)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const int type : kMatrix) b->Arg(type);
    })
    ->ArgName("type")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
