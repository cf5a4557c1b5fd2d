#pragma once
// An event that hands the collider that came in to its listeners: the scene's entries get it as
// their argument, code listeners as a parameter.

#include <functional>
#include <vector>

#include "engine/core/EventList.h"

namespace wm {
class Collider;
}

namespace WaterSlide {

class CustomEvent {
public:
    void AddListener(std::function<void(wm::Collider*)> listener) { listeners_.push_back(std::move(listener)); }
    int listenerCount() const { return static_cast<int>(calls_.size() + listeners_.size()); }
    void Invoke(wm::Collider* other);

    std::vector<wm::PersistentCall>& calls() { return calls_; }
    const std::vector<wm::PersistentCall>& calls() const { return calls_; }

private:
    std::vector<wm::PersistentCall> calls_;
    std::vector<std::function<void(wm::Collider*)>> listeners_;
};

}  // namespace WaterSlide

template <>
struct wm::FieldCodec<WaterSlide::CustomEvent> {
    static Json Write(const WaterSlide::CustomEvent& e, FieldVisitor& v) {
        return FieldCodec<std::vector<PersistentCall>>::Write(e.calls(), v);
    }
    static void Read(const Json& j, WaterSlide::CustomEvent& e, FieldVisitor& v) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, e.calls(), v);
    }
};
