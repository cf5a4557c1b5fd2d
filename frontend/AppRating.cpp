/*
 * Sends the game's fixed store links, and links handed in by callers, through OpenLink, which
 * checks the scheme and characters before the Android bridge sees them. RateUs and MoreGames are
 * also reached through FrontendCalls hooks set during static initialization. Open uses the shared
 * url, which a static reset rebuilds.
 */
#include "frontend/AppRating.h"

#include "core/FrontendCalls.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/AndroidBridge.h"

namespace {
// Core asks through its own calls; these are the AppRating's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::RateUs.Set(&AppRating::RateUs) &&
    FrontendCalls::MoreGames.Set(&AppRating::MoreGames);

std::string WebPage() {
    std::string page = AppRating::kWebPagePattern;
    // The pattern must contain "{0}": without it find returns npos and replace throws. The 3 is
    // that marker's length.
    page.replace(page.find("{0}"), 3, AppRating::kApplicationId);
    return page;
}

const bool reset [[maybe_unused]] = wm::StaticReset::Add("AppRating", [] { AppRating::url = WebPage(); });

// Searching backwards from position 0 tests the start alone, without scanning the whole text.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Plain printable text only: a link with blanks or control characters is not a link.
bool Printable(const std::string& text) {
    for (unsigned char ch : text)
        if (ch <= ' ' || ch >= 0x7f) return false;
    return true;
}
}  // namespace

std::string AppRating::url = WebPage();

bool AppRating::OpenLink(const std::string& link) {
    const bool allowed = (StartsWith(link, "market://") || StartsWith(link, "https://")) && Printable(link);
    if (!allowed) {
        wm::Log::Warning("links: refused to open '" + link.substr(0, 80) + "': only store and https links open");
        return false;
    }
    wm::AndroidBridge::OpenUrl(link);
    return true;
}

void AppRating::RateUs() { OpenLink(kRatePage); }

void AppRating::MoreGames() { OpenLink(kMakerPage); }

void AppRating::Open() {
    if (url.empty()) {
        wm::Log::Warning("Unable to open URL, invalid OS");
        return;
    }
    OpenLink(url);
}

void AppRating::RateAndroid(const std::string& link) { OpenLink(link); }
