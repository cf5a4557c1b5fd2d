// One frame of a busy world, per object: N updating components with 1,000 pending delayed
// calls, with or without 1,000 running coroutines beside them.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"

namespace {

class Spinner : public wm::MonoBehaviour {
    WM_COMPONENT(Spinner, wm::MonoBehaviour)
public:
    // Binds the name "Tick" to the method, which is how Invoke refers to it below.
    static void BindMethods(wm::MethodTable& t) { t.Add("Tick", &Spinner::Tick); }
    void Update() override { angle += 1.0f; }
    void Tick() { ++ticks; }
    wm::Coroutine Loop() {
        // Never finishes, so a started coroutine has work in each measured frame.
        for (;;) co_await wm::NextFrame{};
    }
    float angle = 0;
    int ticks = 0;
};
WM_REGISTER_COMPONENT(Spinner)

void RunFrames(benchmark::State& state, bool coroutines) {
    wm::Runtime::ResetAll();
    const int objects = static_cast<int>(state.range(0));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i)
        spinners.push_back(wm::GameObject::Create("s" + std::to_string(i))->AddComponent<Spinner>());
    // Calls and coroutines stop at 1,000 however many objects there are, so larger runs grow only
    // in updating components.
    for (int i = 0; i < 1000 && i < objects; ++i) {
        spinners[i]->Invoke("Tick", 1e6f);  // pending for the whole run
        if (coroutines) spinners[i]->StartCoroutine(spinners[i]->Loop());
    }
    // One frame goes untimed, to keep first-frame work out of the measure.
    wm::Runtime::Frame(1.0f / 60);
    for (auto _ : state) wm::Runtime::Frame(1.0f / 60);
    // Rate and invert together give time divided by count: 100 frames of 10,000 objects in 1 s
    // make 0.000001 s per object.
    state.counters["seconds_per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Leaves an empty world for the next benchmark.
    wm::Runtime::ResetAll();
}

void BM_EngineFrame(benchmark::State& state) { RunFrames(state, true); }
void BM_EngineFrameWithoutCoroutines(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_EngineFrame)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWithoutCoroutines)->Arg(10000)->Arg(80000)->Unit(benchmark::kMicrosecond);

}  // namespace
