/*
 * Holds the simulated phone's facts and tells the game when some of them change. The clock has two
 * modes: the system's local time, or a set date that advances with the unscaled game clock. Mute
 * changes and incoming links update the stored value first and then raise their event, so handlers
 * that read Device see the new state.
 */
#include "engine/platform/Device.h"

#include <cstdio>
#include <ctime>

#include "engine/platform/PlatformJournal.h"
#include "engine/time/Time.h"

namespace wm {

namespace chr = std::chrono;

void Device::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

DateTime Device::Now() {
    if (dateStart_) {
        // The clock's seconds become whole milliseconds: a date set at 12.5 and read at 15.0 has
        // moved on by 2500 ms.
        const auto elapsed = chr::milliseconds(
            static_cast<long long>((Time::unscaledTimeExact() - dateSetAt_) * 1000));
        return *dateStart_ + elapsed;
    }
    const auto now = chr::system_clock::now();
    const std::time_t t = chr::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    // Rebuilds the moment from local calendar fields. tm_year counts from 1900 and tm_mon from 0,
    // so 124 and 0 give January 2024.
    const chr::local_days day{chr::year(lt.tm_year + 1900) / (lt.tm_mon + 1) / lt.tm_mday};
    // std::tm has no fraction of a second, so the milliseconds come from the original time point.
    const auto ms = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()) % 1000;
    return day + chr::hours(lt.tm_hour) + chr::minutes(lt.tm_min) + chr::seconds(lt.tm_sec) + ms;
}

void Device::SetDate(std::optional<DateTime> start) {
    // An empty start returns Now() to the system clock.
    dateStart_ = start;
    dateSetAt_ = Time::unscaledTimeExact();
}

std::optional<DateTime> Device::ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, used = 0;
    // %n stores how many characters were read and is not part of the count returned. Requiring 10
    // demands leading zeros: "2024-1-5" uses 8 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) != 3 || used != 10)
        return std::nullopt;
    if (text.size() > 10) {
        int more = 0;
        if (std::sscanf(text.c_str() + 10, "T%2d:%2d%n", &hh, &mm, &more) != 2 ||
            10 + more != static_cast<int>(text.size()))
            return std::nullopt;
        // The length check demands two digits each for hour and minute: "T9:05" ends at 15
        // characters and is refused, "T09:05" ends at 16.
        if (hh > 23 || mm > 59 || text.size() != 16) return std::nullopt;
    }
    const chr::year_month_day ymd{chr::year(y) / m / d};
    // ok() refuses days the calendar lacks, such as 2023-02-29.
    if (!ymd.ok() || y < 1970) return std::nullopt;
    return chr::local_days(ymd) + chr::hours(hh) + chr::minutes(mm);
}

std::string Device::FormatDate(DateTime moment) {
    // Splits the moment at midnight. Seconds are floored, so 59.999 prints as 59.
    const auto day = chr::floor<chr::days>(moment);
    const chr::year_month_day ymd{day};
    const chr::hh_mm_ss hms{chr::floor<chr::seconds>(moment - day)};
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return out;
}

const std::string& Device::productName() {
    static const std::string name = "Wendmoor";
    return name;
}

void Device::SetMuted(bool muted) {
    // Setting the current state again raises nothing, so handlers hear real changes only.
    if (muted == muted_) return;
    muted_ = muted;
    MuteChanged().Raise(muted);
}

Event<bool>& Device::MuteChanged() {
    static Event<bool> event;
    return event;
}

void Device::ReceiveDeepLink(const std::string& url) {
    launchUrl_ = url;
    // Outside input: the journal notes the arrival, never the link.
    PlatformJournal::Record("device", "deep-link", {{"length", url.size()}});
    DeepLinkActivated().Raise(url);
}

Event<const std::string&>& Device::DeepLinkActivated() {
    static Event<const std::string&> event;
    return event;
}

// Writes the fields directly, so no MuteChanged is raised, and event handlers stay attached.
void Device::Reset() {
    memoryMb_ = 4096;
    screenWidth_ = 1080;
    screenHeight_ = 2340;
    dateStart_.reset();
    dateSetAt_ = 0;
    launchUrl_.clear();
    muted_ = false;
    installedApps_.clear();
}

}  // namespace wm
