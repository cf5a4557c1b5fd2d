/*
 * Writes design, progression and ad events to AnalyticsLog, with enum values turned into fixed
 * text. Start-up and subscription requests go to PlatformJournal instead. Once subscribed, a
 * handler on AdMediationSdk adds an impression entry for each paid ad.
 */
#include "engine/platform/DesignAnalyticsSdk.h"

#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PlatformJournal.h"

namespace wm {

namespace {
// The Name overloads supply the text stored in the log, so changing a string changes the logged
// data. The return after the switch covers values outside the enum.
const char* Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "start";
}
const char* Name(AdAction a) {
    switch (a) {
        case AdAction::Request:
            return "request";
        case AdAction::Loaded:
            return "loaded";
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failed-show";
    }
    return "request";
}
// Anything other than Interstitial is logged as rewarded-video, so a third ad type would need its
// own case here.
const char* Name(AdEventType t) {
    return t == AdEventType::Interstitial ? "interstitial" : "rewarded-video";
}
}  // namespace

void DesignAnalyticsSdk::Initialize() {
    // Recorded before the flag is set, so "already" is false on the first call and true on later
    // ones.
    PlatformJournal::Record("design-analytics", "initialize", {{"already", initialized_}});
    initialized_ = true;
}

// Does not look at initialized_, so events sent before Initialize are logged as well.
void DesignAnalyticsSdk::AddDesignEvent(const std::string& eventName) {
    AnalyticsLog::Append("design-analytics", "design", eventName);
}

void DesignAnalyticsSdk::AddProgressionEvent(ProgressionStatus status,
                                             const std::string& progression) {
    AnalyticsLog::Append("design-analytics", "progression", progression,
                         {{"status", Name(status)}});
}

void DesignAnalyticsSdk::AddAdEvent(AdAction action, AdEventType type, const std::string& sdkName,
                                    const std::string& adUnitId) {
    // The action serves as the event's name; type, SDK and unit go along as parameters.
    AnalyticsLog::Append("design-analytics", "ad", Name(action),
                         {{"type", Name(type)}, {"sdk", sdkName}, {"unit", adUnitId}});
}

void DesignAnalyticsSdk::SubscribeMediationImpressions() {
    PlatformJournal::Record("design-analytics", "subscribe-impressions",
                            {{"already", subscribed_}});
    // Keeps a single handler registered however often this is called; the journal entry above
    // still shows each attempt.
    if (subscribed_) return;
    subscribed_ = true;
    AdMediationSdk::OnAnyRevenuePaid([](const std::string& unit, const AdInfo& info) {
        AnalyticsLog::Append("design-analytics", "impression", AdFormatName(info.format),
                             {{"network", info.networkName},
                              {"unit", unit},
                              {"value", info.revenue},
                              {"currency", info.currency},
                              {"precision", info.revenuePrecision}});
    });
}

void DesignAnalyticsSdk::Reset() {
    // Both flags start over, so a later subscription registers a handler again.
    initialized_ = subscribed_ = false;
}

}  // namespace wm
