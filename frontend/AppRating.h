#pragma once
// The store links: this game's rating page, the maker's other games and the game's store web
// page. Every link goes through one gate that opens only store ("market://") and "https://"
// links, so a link from a scene or a file cannot start anything else on the phone.

#include <string>

class AppRating {
public:
    static constexpr const char* kRatePage = "market://details?id=lorveth";
    static constexpr const char* kMakerPage = "market://dev?id=wendmoor";
    static constexpr const char* kWebPagePattern = "https://play.google.com/store/apps/details?id={0}";
    static constexpr const char* kApplicationId = "lorveth";

    static void RateUs();
    static void MoreGames();
    // The store's web page of this game; without one, a warning and no page.
    static void Open();
    static void RateAndroid(const std::string& url);
    // Opens `link` when it is a store or https link; false (and nothing opened) otherwise.
    static bool OpenLink(const std::string& link);
    static std::string url;
};
