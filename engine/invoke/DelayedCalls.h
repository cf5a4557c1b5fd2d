#pragma once
// Delayed and repeating calls by name, in scaled time. Owners are identified by the key of
// their component; the object model cancels an owner's calls when it is destroyed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

    // Runs every call that is due, earliest first; calls scheduled meanwhile wait for the next run.
    static void RunDue();
    static size_t Count();
    static void Reset();

private:
    struct Entry {
        uint64_t owner;
        std::string name;
        double due;
        float rate;
        uint64_t sequence;
        Call call;
        bool cancelled = false;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace wm
