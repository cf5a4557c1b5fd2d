/*
 * Ties the platform module to the frame and resets its parts together. Waiting timer callbacks and
 * due notifications are handled in the input phase, and the changed notification file is written
 * at the end of the frame.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/DesignAnalyticsSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/GarbageCollector.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformTimers.h"
#include "engine/core/FrameHooks.h"

namespace wm {

void Platform::Install() {
    FrameHooks::Add(FramePhase::Input, [] {
        // Timers go first, so a notification that a timer callback schedules for a time already
        // reached is delivered in the same frame.
        PlatformTimers::Run();
        LocalNotifications::Deliver();
    });
    FrameHooks::Add(FramePhase::EndOfFrame, Flush);
}

void Platform::Flush() { LocalNotifications::Flush(); }

void Platform::Reset() {
    PlatformTimers::Reset();
    PlatformJournal::Reset();
    Device::Reset();
    AdMediationSdk::Reset();
    BannerNetworkSdk::Reset();
    AnalyticsLog::Reset();
    AnalyticsSdk::Reset();
    DesignAnalyticsSdk::Reset();
    AttributionSdk::Reset();
    // Writes changes still waiting for the end of the frame before it clears its memory.
    LocalNotifications::Reset();
    AndroidBridge::Reset();
    InAppReview::Reset();
    GarbageCollector::Reset();
}

}  // namespace wm
