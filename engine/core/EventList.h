#pragma once
// An event bound in a scene file: entries of (object, method name, argument), called by
// name when the event is raised, plus listeners added in code.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/FieldVisitor.h"

namespace wm {

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    Json argument;  // absent, a number, or a string
    void visit(FieldVisitor& v);
};

class EventList {
public:
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    // Scene entries and code listeners together.
    int listenerCount() const { return static_cast<int>(calls_.size() + listeners_.size()); }
    void Invoke();

    std::vector<PersistentCall>& calls() { return calls_; }
    const std::vector<PersistentCall>& calls() const { return calls_; }

private:
    std::vector<PersistentCall> calls_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

// In a scene file an event is the list of its entries.
template <>
struct FieldCodec<EventList> {
    static Json Write(const EventList& e, FieldVisitor& v) {
        return FieldCodec<std::vector<PersistentCall>>::Write(e.calls(), v);
    }
    static void Read(const Json& j, EventList& e, FieldVisitor& v) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, e.calls(), v);
    }
};

}  // namespace wm
