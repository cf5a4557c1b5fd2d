#pragma once
// An event that hands one integer to its listeners: the scene's entries get it as their
// argument unless they name their own, code listeners as a parameter.

#include <functional>
#include <vector>

#include "engine/core/EventList.h"

namespace RunnerGame {

class CustomEvent {
public:
    void AddListener(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }
    int listenerCount() const { return static_cast<int>(calls_.size() + listeners_.size()); }
    void Invoke(int value);

    std::vector<wm::PersistentCall>& calls() { return calls_; }
    const std::vector<wm::PersistentCall>& calls() const { return calls_; }

private:
    std::vector<wm::PersistentCall> calls_;
    std::vector<std::function<void(int)>> listeners_;
};

}  // namespace RunnerGame

template <>
struct wm::FieldCodec<RunnerGame::CustomEvent> {
    static Json Write(const RunnerGame::CustomEvent& e, FieldVisitor& v) {
        return FieldCodec<std::vector<PersistentCall>>::Write(e.calls(), v);
    }
    static void Read(const Json& j, RunnerGame::CustomEvent& e, FieldVisitor& v) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, e.calls(), v);
    }
};
