// One frame of a busy world: 10,000 updating components, 1,000 pending delayed calls and
// 1,000 running coroutines.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"

namespace {

class Spinner : public wm::MonoBehaviour {
    WM_COMPONENT(Spinner, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("Tick", &Spinner::Tick); }
    void Update() override { angle += 1.0f; }
    void Tick() { ++ticks; }
    wm::Coroutine Loop() {
        for (;;) co_await wm::NextFrame{};
    }
    float angle = 0;
    int ticks = 0;
};
WM_REGISTER_COMPONENT(Spinner)

void BM_EngineFrame(benchmark::State& state) {
    wm::Runtime::ResetAll();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 10000; ++i)
        spinners.push_back(wm::GameObject::Create("s" + std::to_string(i))->AddComponent<Spinner>());
    for (int i = 0; i < 1000; ++i) {
        spinners[i]->Invoke("Tick", 1e6f);  // pending for the whole run
        spinners[i]->StartCoroutine(spinners[i]->Loop());
    }
    wm::Runtime::Frame(1.0f / 60);
    for (auto _ : state) wm::Runtime::Frame(1.0f / 60);
    wm::Runtime::ResetAll();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
