// The autoplayer through one level of the throw game, headless in the game's own binary: past
// the age gate, the mini-games panel opens the game on its third level, the bot aims, throws
// and walks the level to its end; to set beside the house's first level (BotBench.cpp).

#include <benchmark/benchmark.h>

#include "HeadlessGameRun.h"

namespace {

void BM_BotPlaysAThrowLevel(benchmark::State& state) {
    RunGameHeadless(state, "wendmoor_bench_throw",
                    "frames 1\n"
                    "select \"Canvas/AgeCheckPanel/Day\" \"1\"\n"
                    "select \"Canvas/AgeCheckPanel/Month\" \"6\"\n"
                    "select \"Canvas/AgeCheckPanel/Year\" \"1996\"\n"
                    "tap \"OK\"\n"
                    "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int 3\n"
                    "set-pref cp_level_key int 0\nset-pref level int 2\n"
                    "wait-scene Home 5\nwait 5.2\n"
                    "tap MainMenu/Buttons/Events\nframes 2\n"
                    "tap GameManager/EventsPanel/Entries/Game0\nframes 2\n"
                    "tap GameManager/EventsPanel/Details/Play\nwait-scene DiaperThrow 15\nbot\ntime\n",
                    {}, "\"completed\":true", "the autoplayer did not win the throw game's level");
}
BENCHMARK(BM_BotPlaysAThrowLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
