#pragma once
// Stand-in for the managed runtime's garbage-collector control. C++ has none to drive:
// the mode and each collection are recorded, so the game's calls can be checked.

namespace wm {

enum class GarbageCollectorMode { Enabled, Disabled, Manual };

class GarbageCollector {
public:
    static void SetMode(GarbageCollectorMode mode);
    static GarbageCollectorMode mode() { return mode_; }
    static void Collect();
    static void Reset() { mode_ = GarbageCollectorMode::Enabled; }

private:
    static inline GarbageCollectorMode mode_ = GarbageCollectorMode::Enabled;
};

}  // namespace wm
