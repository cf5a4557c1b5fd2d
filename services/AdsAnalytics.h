#pragma once
// The ad layer's analytics: ad events and design events of the second analytics SDK, and
// the "ad_impression" revenue event of the first.

#include <string>

#include "engine/platform/AdTypes.h"
#include "engine/platform/DesignAnalyticsSdk.h"

class AdsAnalytics {
public:
    static constexpr const char* kPlatform = "Mediation";

    static void AdEvent(wm::AdAction action, wm::AdEventType type, const std::string& adUnitId);
    // "mediation" + kind (":iAd:" or ":rAd:") + step; only when an AnalyticsManager exists.
    static void Design(const std::string& kind, const std::string& step);
    static void AdImpression(const wm::AdInfo& info);
};
