#pragma once
// The ad settings of the build, read from assets/settings/ads.json at start: the mediation
// SDK key, the ad-unit ids (element 0 is the one in use), the attribution API key and the
// second network's banner id. The keys are secrets: nothing here writes them to the log.

#include <optional>
#include <string>
#include <vector>

struct PlatformBasedIDs {
    std::string idsTitle, InterstitialAdUnitId, RewardedAdUnitId, OpenAppAdUnitId, RewardedInterstitialAdUnitId,
        BannerAdUnitId, BannerAdUnitIdGameplay, MRecAdUnitId;
};

struct MediationAdIds {
    std::string MediationSdkKey;
    std::vector<PlatformBasedIDs> platformBasedIDs;
    std::string attributionApiKey;
    std::string networkBannerAdUnitId;

    // The settings in `text`; nothing, with `error` naming the fault, when they are malformed.
    static std::optional<MediationAdIds> Parse(const std::string& text, std::string& error);
    // The file under the content root; a missing or broken file gives empty settings and a log line.
    static MediationAdIds Load();
    static std::string Path();
};
