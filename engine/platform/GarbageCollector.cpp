/*
 * Keeps the requested collector mode and journals each call.
 */
#include "engine/platform/GarbageCollector.h"

#include "engine/platform/PlatformJournal.h"

namespace wm {

void GarbageCollector::SetMode(GarbageCollectorMode mode) {
    // Indexed by the enum's value, so the order must match GarbageCollectorMode.
    static const char* const names[] = {"enabled", "disabled", "manual"};
    mode_ = mode;
    PlatformJournal::Record("gc", "mode", {{"mode", names[static_cast<int>(mode)]}});
}

void GarbageCollector::Collect() {
    PlatformJournal::Record("gc", "collect");
}

}  // namespace wm
