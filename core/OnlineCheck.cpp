/*
 * Answers whether the network is reachable by combining the device's report with a repeated probe.
 * Probe waits, sends a request and waits for its answer before the next round, storing the result
 * in a static flag that isInternetAvailable reads.
 */
#include "core/OnlineCheck.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "engine/net/Reachability.h"

WM_REGISTER_COMPONENT(OnlineCheck)

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add("OnlineCheck", [] { OnlineCheck::Reset(); });
}

bool OnlineCheck::isInternetAvailable() {
    // Either source is enough: a failed probe does not overrule a device that reports a network,
    // and a stored success counts only while the instance exists.
    return (instance && internetAvailable) ||
           wm::Reachability::internetReachability() != wm::NetworkReachability::NotReachable;
}

void OnlineCheck::Start() {
    instance = this;
    // Probe waits for Delay again before its first request, so with the default of 5 that request
    // goes out about 10 seconds after Start.
    if (RunOnStart && !isRunning) Invoke("run", Delay);
}

void OnlineCheck::OnDestroy() {
    StopAllCoroutines();
    if (request_) request_->Cancel();
}

void OnlineCheck::run() { StartCoroutine(Probe()); }

wm::Coroutine OnlineCheck::Probe() {
    for (;;) {
        co_await wm::WaitForSeconds{Delay};
        // The answer may come after this sequence is gone, so it shares nothing with it.
        auto done = std::make_shared<bool>(false);
        request_ = wm::Reachability::Probe([done](bool reachable) {
            internetAvailable = reachable;
            *done = true;
        });
        auto answered = wm::WaitUntil{[done] { return *done; }};
        co_await answered;
    }
}

void OnlineCheck::Reset() {
    internetAvailable = false;
    instance = nullptr;
}
