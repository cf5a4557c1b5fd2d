#pragma once
// Facts a phone tells the game, as settings with defaults: memory, screen size, the date
// and time, the launch link, the product name, the mute switch, the installed applications.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace wm {

// A local wall-clock moment (no time zone), to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class Device {
public:
    static int systemMemorySize() { return memoryMb_; }  // MB
    static void SetSystemMemorySize(int mb) { memoryMb_ = mb; }

    // Screen and main-camera size in pixels (portrait by default).
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static void SetScreenSize(int width, int height);

    // The local date and time. A set date is the moment the run started at; it moves on
    // with the unscaled clock, so headless runs repeat exactly.
    static DateTime Now();
    static void SetDate(std::optional<DateTime> start);
    // "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; nothing when the text is not a real date.
    static std::optional<DateTime> ParseDate(const std::string& text);
    static std::string FormatDate(DateTime moment);  // "YYYY-MM-DDTHH:MM:SS"

    static const std::string& launchUrl() { return launchUrl_; }
    static void SetLaunchUrl(std::string url) { launchUrl_ = std::move(url); }
    // A link opened while the application runs: it becomes the application's link and
    // DeepLinkActivated carries it to the game at once.
    static void ReceiveDeepLink(const std::string& url);
    static Event<const std::string&>& DeepLinkActivated();

    static const std::string& productName();

    static bool muted() { return muted_; }
    // Raises MuteChanged when the state changes.
    static void SetMuted(bool muted);
    static Event<bool>& MuteChanged();

    static const std::vector<std::string>& installedApps() { return installedApps_; }
    static void SetInstalledApps(std::vector<std::string> packages) {
        installedApps_ = std::move(packages);
    }

    static void Reset();

private:
    static inline int memoryMb_ = 4096;
    static inline int screenWidth_ = 1080, screenHeight_ = 2340;
    static inline std::optional<DateTime> dateStart_;
    static inline double dateSetAt_ = 0;
    static inline std::string launchUrl_;
    static inline bool muted_ = false;
    static inline std::vector<std::string> installedApps_;
};

}  // namespace wm
