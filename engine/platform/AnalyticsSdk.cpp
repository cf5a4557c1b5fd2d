/*
 * Simulates an analytics SDK. The dependency check answers through a timer with a status from the
 * settings, and events go to the analytics log while collection is on. Requests about the check
 * and the collection switch go to the platform journal instead.
 */
#include "engine/platform/AnalyticsSdk.h"

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformTimers.h"

namespace wm {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "available";
        case DependencyStatus::UnavailableDisabled:
            return "unavailable-disabled";
        case DependencyStatus::UnavailableInvalid:
            return "unavailable-invalid";
        case DependencyStatus::UnavailableMissing:
            return "unavailable-missing";
        case DependencyStatus::UnavailablePermission:
            return "unavailable-permission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "unavailable-update-required";
        case DependencyStatus::UnavailableUpdating:
            return "unavailable-updating";
        case DependencyStatus::UnavailableOther:
            return "unavailable-other";
    }
    return "unavailable-other";
}

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    PlatformJournal::Record("analytics", "check-dependencies");
    // Read now, so changing the setting during the wait does not alter the answer of a check
    // already started.
    const DependencyStatus answer = settings_.checkAnswer;
    PlatformTimers::After(settings_.checkSeconds, [answer, done = std::move(done)] {
        PlatformJournal::Record(
            "analytics", "callback",
            {{"event", "dependencies-checked"}, {"status", DependencyStatusName(answer)}});
        // The callback may be empty; the answer is journaled either way, before the callback runs.
        if (done) done(answer);
    });
}

void AnalyticsSdk::SetCollectionEnabled(bool enabled) {
    collecting_ = enabled;
    PlatformJournal::Record("analytics", "collection", {{"enabled", enabled}});
}

void AnalyticsSdk::LogEvent(const std::string& name,
                            const std::vector<AnalyticsParameter>& parameters) {
    // A dropped event leaves a trace in the journal but takes no number in the analytics log.
    if (!collecting_) {
        PlatformJournal::Record("analytics", "event",
                                {{"name", name}, {"dropped", "collection off"}});
        return;
    }
    AnalyticsLog::Json params = AnalyticsLog::Json::object();
    // Each value keeps its own type in the JSON, and when a name occurs twice the later value
    // wins.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    AnalyticsLog::Append("analytics", "event", name, std::move(params));
}

// Turns collection back on; events already logged stay, as the log has its own Reset.
void AnalyticsSdk::Reset() {
    settings_ = AnalyticsSettings{};
    collecting_ = true;
}

}  // namespace wm
