/*
 * Turns attribution calls into AnalyticsLog entries. After one subscription, ad revenue raised by
 * AdMediationSdk flows into the same log.
 */
#include "engine/platform/AttributionSdk.h"

#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PlatformJournal.h"

namespace wm {

void AttributionSdk::Connect(const std::string& apiKey) {
    const bool first = !connected_;
    connected_ = true;
    // Logs whether a key was passed, not its text.
    AnalyticsLog::Append("attribution", first ? "start" : "reconnect", "session",
                         {{"key", apiKey.empty() ? "none" : "given"}});
}

void AttributionSdk::Resume() {
    AnalyticsLog::Append("attribution", "resume", "session");
}

void AttributionSdk::TrackEvent(const std::string& eventToken) {
    AnalyticsLog::Append("attribution", "event", eventToken);
}

void AttributionSdk::SubscribeMediationImpressions() {
    // Recorded before the guard, so a repeated call still shows in the journal, with "already"
    // true.
    PlatformJournal::Record("attribution", "subscribe-impressions", {{"already", subscribed_}});
    // A second handler would log each paid impression twice.
    if (subscribed_) return;
    subscribed_ = true;
    AdMediationSdk::OnAnyRevenuePaid([](const std::string& unit, const AdInfo& info) {
        AnalyticsLog::Append("attribution", "ad-revenue", AdFormatName(info.format),
                             {{"network", info.networkName},
                              {"unit", unit},
                              {"value", info.revenue},
                              {"currency", info.currency}});
    });
}

void AttributionSdk::Reset() {
    // Clearing subscribed_ lets the next SubscribeMediationImpressions register its handler again.
    connected_ = subscribed_ = false;
}

}  // namespace wm
