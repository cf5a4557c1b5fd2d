// Reading the two big scene files of a first level into JSON, and letting the tree go, as a
// scene load does around building its objects.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/TextFile.h"

namespace {

void BM_ReadSceneFile(benchmark::State& state, const char* name) {
    const std::string text = wm::TextFile::Read(std::string(WENDMOOR_TEST_DIR) + "/../scenes/" + name).value_or("");
    if (text.empty()) {
        state.SkipWithError("no scene file");
        return;
    }
    for (auto _ : state) {
        auto json = wm::JsonReader::Read(text);
        if (!json) {
            state.SkipWithError("the scene file was not taken");
            break;
        }
        benchmark::DoNotOptimize(json);
        wm::JsonReader::Release(*json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK_CAPTURE(BM_ReadSceneFile, home, "home.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadSceneFile, house, "house.json")->Unit(benchmark::kMillisecond);

}  // namespace
