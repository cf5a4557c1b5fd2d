#pragma once
// An event that carries a value (a toggle's state, a slider's value, a field's text),
// bound in scene files like EventList: an entry without an argument of its own is
// called with the value, one with an argument gets that argument. Listeners added in
// code get the value.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"

namespace wm {

template <class T>
class ValueEventList {
public:
    int AddListener(std::function<void(const T&)> listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    int listenerCount() const { return static_cast<int>(calls_.size() + listeners_.size()); }

    void Invoke(const T& value) {
        const auto calls = calls_;
        const auto listeners = listeners_;
        for (const auto& call : calls)
            if (GameObject* target = call.target.get())
                target->SendMessage(call.method,
                                    call.argument.is_null() ? ValueArg(value) : FixedArg(call.argument));
        for (const auto& [id, listener] : listeners) listener(value);
    }

    std::vector<PersistentCall>& calls() { return calls_; }

private:
    static Arg ValueArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) return value ? 1 : 0;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>)
            return value;
        else
            return {};  // values a method cannot take by name (vectors) are left out
    }
    static Arg FixedArg(const Json& j) {
        if (j.is_number_integer()) return j.get<int>();
        if (j.is_number()) return j.get<float>();
        if (j.is_string()) return j.get<std::string>();
        if (j.is_boolean()) return j.get<bool>() ? 1 : 0;
        return {};
    }

    std::vector<PersistentCall> calls_;
    std::vector<std::pair<int, std::function<void(const T&)>>> listeners_;
    int nextId_ = 1;
};

template <class T>
struct FieldCodec<ValueEventList<T>> {
    static Json Write(ValueEventList<T>& e, FieldVisitor& v) {
        return FieldCodec<std::vector<PersistentCall>>::Write(e.calls(), v);
    }
    static void Read(const Json& j, ValueEventList<T>& e, FieldVisitor& v) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, e.calls(), v);
    }
};

}  // namespace wm
