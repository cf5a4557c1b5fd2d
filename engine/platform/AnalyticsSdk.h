#pragma once
// Stand-in for the first analytics SDK: named events with parameters, collection on or
// off, and a dependency check that answers later (on the main thread) and can fail.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace wm {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<long long, double, std::string> value;
};

struct AnalyticsSettings {
    DependencyStatus checkAnswer = DependencyStatus::Available;
    double checkSeconds = 0.5;  // real time
};

class AnalyticsSdk {
public:
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static void SetCollectionEnabled(bool enabled);
    static bool collectionEnabled() { return collecting_; }
    // Dropped (and journalled as such) while collection is off.
    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters = {});

    static AnalyticsSettings& settings() { return settings_; }
    static void Reset();

private:
    static inline AnalyticsSettings settings_;
    static inline bool collecting_ = true;
};

}  // namespace wm
