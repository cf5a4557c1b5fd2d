#pragma once
// Stand-in for the second analytics SDK: design, progression and ad events, and the
// ad revenue of every mediation impression once subscribed.

#include <string>

namespace wm {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow };
enum class AdEventType { Interstitial, RewardedVideo };

class DesignAnalyticsSdk {
public:
    static void Initialize();
    static bool isInitialized() { return initialized_; }
    static void AddDesignEvent(const std::string& eventName);
    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression);
    static void AddAdEvent(AdAction action, AdEventType type, const std::string& sdkName,
                           const std::string& adUnitId);
    // Once is enough: a second call does not count impressions twice.
    static void SubscribeMediationImpressions();
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline bool subscribed_ = false;
};

}  // namespace wm
