// The wiping chore's mask of 1024 x 1024 alpha bytes: one brush stamp, and one count of its
// clean texels as the counter makes every half second. Each should stay within 1 ms.

#include <benchmark/benchmark.h>

#include "chapters/night/chores/MaskCamera.h"
#include "chapters/night/chores/MaskFillAmount.h"
#include "engine/render/AlphaTexture.h"

namespace {

constexpr int kSide = 1024;

// Brush size 1 on a colour texture as wide as the mask: a square a quarter of the mask wide,
// the largest the scene's brush stamps. The places wander so that no stamp repeats the last.
void BM_EraseMaskStamp(benchmark::State& state) {
    wm::AlphaTexture mask(kSide, kSide);
    float u = 0.1f;
    for (auto _ : state) {
        MaskCamera::Stamp(mask, {u, 1 - u}, 1.0f * kSide);
        u = u > 0.9f ? 0.1f : u + 0.013f;
        benchmark::DoNotOptimize(mask.bytes().data());
    }
}
BENCHMARK(BM_EraseMaskStamp);

// Half the mask clean, so the test goes both ways as often as not.
void BM_EraseMaskCount(benchmark::State& state) {
    wm::AlphaTexture mask(kSide, kSide);
    for (int y = 0; y < kSide; y += 2) mask.FillRect(0, y, kSide, y + 1, 255);
    for (auto _ : state) benchmark::DoNotOptimize(mask.CountAtLeast(MaskFillAmount::kCleanAlpha));
    state.counters["clean"] = static_cast<double>(mask.CountAtLeast(MaskFillAmount::kCleanAlpha));
}
BENCHMARK(BM_EraseMaskCount);

}  // namespace
