#pragma once
// The stand-ins' own waits, in real time (headless: the unscaled clock), so a time
// scale of 0 does not hold an SDK's answer back. Callbacks run on the main thread at
// the start of a frame, never in the frame that set them up.

#include <cstdint>
#include <functional>
#include <vector>

namespace wm {

class PlatformTimers {
public:
    static void After(double realSeconds, std::function<void()> call);
    static void Run();
    static size_t pendingCount() { return pending_.size(); }
    static void Reset() { pending_.clear(); }

private:
    struct Entry {
        double due;
        uint64_t order;
        int64_t frame;
        std::function<void()> call;
    };
    static inline std::vector<Entry> pending_;
    static inline uint64_t nextOrder_ = 0;
};

}  // namespace wm
