/*
 * Turns ad happenings into analytics calls and keeps no state of its own. Ad events and
 * impressions go straight to their SDKs, while design events pass through the AnalyticsManager
 * singleton.
 */
#include "services/AdsAnalytics.h"

#include "engine/platform/AnalyticsSdk.h"
#include "services/AnalyticsManager.h"

void AdsAnalytics::AdEvent(wm::AdAction action, wm::AdEventType type, const std::string& adUnitId) {
    wm::DesignAnalyticsSdk::AddAdEvent(action, type, kPlatform, adUnitId);
}

// The parts are joined as they come, so ":rAd:" and "Show" give "mediation:rAd:Show"; the colons
// must be in `kind`.
void AdsAnalytics::Design(const std::string& kind, const std::string& step) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->DesignEvents("mediation" + kind + step);
}

void AdsAnalytics::AdImpression(const wm::AdInfo& info) {
    wm::AnalyticsSdk::LogEvent("ad_impression", {{"ad_platform", std::string(kPlatform)},
                                                 {"ad_source", info.networkName},
                                                 {"ad_unit_name", info.adUnitId},
                                                 {"ad_format", std::string(wm::AdFormatName(info.format))},
                                                 {"value", info.revenue},
                                                 {"currency", std::string("USD")}});
}
