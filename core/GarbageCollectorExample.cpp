#include "core/GarbageCollectorExample.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/GarbageCollector.h"

namespace {
std::string ModeName(wm::GarbageCollectorMode mode) {
    switch (mode) {
        case wm::GarbageCollectorMode::Enabled: return "Enabled";
        case wm::GarbageCollectorMode::Disabled: return "Disabled";
        case wm::GarbageCollectorMode::Manual: return "Manual";
    }
    return "Enabled";
}
}  // namespace

void GarbageCollectorExample::EnableGC() {
    if (wm::GarbageCollector::mode() == wm::GarbageCollectorMode::Disabled)
        wm::GarbageCollector::SetMode(wm::GarbageCollectorMode::Enabled);
    wm::GarbageCollector::Collect();
}

void GarbageCollectorExample::LogMode() { wm::Log::Info("GCMode: " + ModeName(wm::GarbageCollector::mode())); }

// The engine's collector raises no mode-change notice (its mode changes only through
// EnableGC), so the current mode is logged once in its place.
void GarbageCollectorExample::ListenForGCModeChange() {
    wm::Log::Info("GCModeChanged: " + ModeName(wm::GarbageCollector::mode()));
}
