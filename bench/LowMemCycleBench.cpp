// The autoplayer through the low-memory house's whole cycle, headless in the game's own binary
// on a device below the memory line: past the age gate, Play on the low-memory menu, the relay,
// then the five levels with Next between; to set beside the house's first level (BotBench.cpp).

#include <benchmark/benchmark.h>

#include "HeadlessGameRun.h"

namespace {

void BM_BotPlaysLowMemoryCycle(benchmark::State& state) {
    RunGameHeadless(state, "wendmoor_bench_lowmem",
                    "frames 1\n"
                    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
                    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
                    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
                    "tap \"OK\"\nwait-scene HomeLite 5\nbot 5 240\ntime\n",
                    {"--memory-mb", "2295"}, "\"level\":5,", "the autoplayer did not play the five levels");
}
BENCHMARK(BM_BotPlaysLowMemoryCycle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
