#pragma once
// A static multicast event. Raising calls the subscribers present when the raise began:
// joins and leaves during a raise take effect from the next one. A subscriber whose
// owner object has been destroyed is skipped and dropped.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace wm {

class EventBase {
public:
    EventBase();
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual void Clear() = 0;
    // Every live event forgets its subscribers (test isolation).
    static void ClearAll();
};

template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id to unsubscribe with; `owner` ties the subscription to an object.
    int Subscribe(Handler handler, const Object* owner = nullptr) {
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->handler = std::move(handler);
        if (owner) {
            entry->ownerKey = owner->key();
            entry->hasOwner = true;
        }
        entries_.push_back(entry);
        return entry->id;
    }
    void Unsubscribe(int id) {
        std::erase_if(entries_, [&](const auto& e) { return e->id == id; });
    }
    void UnsubscribeOwner(const Object* owner) {
        if (!owner) return;
        const uint64_t key = owner->key();
        std::erase_if(entries_, [&](const auto& e) { return e->hasOwner && e->ownerKey == key; });
    }

    bool HasSubscribers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Raise(Args... args) {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        bool stale = false;
        for (const auto& e : snapshot) {
            if (e->hasOwner && !Object::FromKey(e->ownerKey)) {
                stale = true;
                continue;
            }
            e->handler(args...);
        }
        if (stale) std::erase_if(entries_, [](const auto& e) { return e->hasOwner && !Object::FromKey(e->ownerKey); });
    }

    void Clear() override { entries_.clear(); }

private:
    struct Entry {
        int id = 0;
        Handler handler;
        uint64_t ownerKey = 0;
        bool hasOwner = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace wm
