#pragma once
// What core asks of the services above it (analytics, remote config, reminders, the
// cross-promotion); each service sets its own calls at start-up.

#include <string>

#include "core/Hook.h"

struct ServiceCalls {
    static inline Hook<void(const std::string&)> DesignEvents;
    static inline Hook<void()> InitFB;
    static inline Hook<void()> SetupRemoteConfig;  // its data, and its dates once updated
    static inline Hook<void()> SetNotifications;
    static inline Hook<void()> StopImageDownload;
};
