#pragma once
// Delayed and repeating calls by name, in scaled time. Owners are identified by the key of
// their component; the object model cancels an owner's calls when it is destroyed.
// Pending calls wait in a heap by due time, so a frame costs what is due, not what is pending.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wm {

class DelayedCalls {
public:
    using Call = std::function<void()>;

    // rate < 0 makes a one-shot call.
    static void Schedule(uint64_t owner, std::string name, float delay, float rate, Call call);
    static void Cancel(uint64_t owner);
    static void Cancel(uint64_t owner, std::string_view name);
    static bool IsPending(uint64_t owner);
    static bool IsPending(uint64_t owner, std::string_view name);

    // Runs every call that is due, earliest first (ties in scheduling order); calls scheduled
    // meanwhile, and repeats rescheduled by this run, wait for the next run.
    static void RunDue();
    static size_t Count();
    static void Reset();

private:
    struct Entry {
        uint64_t owner;
        std::string name;
        double due;
        float rate;
        Call call;
    };
    struct Key {
        double due;
        uint64_t sequence;
        bool operator>(const Key& o) const { return due != o.due ? due > o.due : sequence > o.sequence; }
    };
    struct State {
        std::unordered_map<uint64_t, Entry> entries;  // by sequence
        std::unordered_map<uint64_t, std::vector<uint64_t>> byOwner;  // sequences of each owner
        std::vector<Key> heap;  // min-heap; keys of removed entries are dropped when they surface
        std::vector<Key> deferred;  // keys filed during a run, heaped after it
        uint64_t nextSequence = 1;
        bool running = false;
    };
    static State& S();
    static void File(Key key);
    static void Remove(uint64_t sequence);
    static void CompactIfStale();
    static bool Live(const Key& key);
};

}  // namespace wm
