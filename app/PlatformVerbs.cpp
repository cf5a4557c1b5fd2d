/*
 * Turns script lines into calls on the phone side of the engine (pause and resume, network, date,
 * links, notifications, the two ad networks) and reads the logs back as JSON. Register ties each
 * verb to a function that checks its argument count, acts and then fills the answer. Bad input is
 * thrown as ScriptError, and a value is parsed before it is assigned, so a refused line leaves the
 * settings as they were. Mediation and the banner network keep separate settings, so the ones they
 * share are written to both.
 */
#include "app/PlatformVerbs.h"

#include "app/ScriptDriver.h"
#include "core/DeepLinkManager.h"
#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/runtime/Runtime.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// Reads the optional SINCE of the log verbs; left out, it is 0. The round trip through uint64_t
// refuses fractions: 12.5 comes back as 12 and no longer equals itself.
uint64_t Since(const ScriptLine& line, const char* usage) {
    ScriptDriver::NeedArgs(line, 0, 1, usage);
    if (line.argCount() == 0) return 0;
    const double n = ScriptDriver::Number(line.arg(0), "SINCE");
    if (n < 0 || n != static_cast<double>(static_cast<uint64_t>(n)))
        throw ScriptError("SINCE must be a whole number");
    return static_cast<uint64_t>(n);
}

// Takes only these two exact words, so "1" or "True" throws instead of counting as false.
bool Bool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw ScriptError("expected true or false, not '" + text + "'");
}

// Turns an unknown word into a ScriptError, so callers can assign the result without a test of
// their own.
AdFill Fill(const std::string& text) {
    auto fill = ParseAdFill(text);
    if (!fill) throw ScriptError("fill must be fill, nofill or slow, not '" + text + "'");
    return *fill;
}

// Serves the scheduled and the displayed list alike, so both have entries of one shape; the fire
// time is given as formatted text.
Json NotificationJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"body", n.body},
            {"badge", n.badgeNumber},
            {"fire-time", Device::FormatDate(n.fireTime)},
            {"data", n.intentData},
            {"group", n.group}};
}

void Notifications(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "notifications");
    // Created as arrays, so that an empty list is answered as [] and not as null.
    Json channels = Json::array(), scheduled = Json::array(), displayed = Json::array();
    for (const auto& c : LocalNotifications::channels())
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"importance", static_cast<int>(c.importance)}});
    for (const auto& n : LocalNotifications::scheduled()) scheduled.push_back(NotificationJson(n));
    for (const auto& n : LocalNotifications::displayed()) displayed.push_back(NotificationJson(n));
    answer["channels"] = channels;
    answer["scheduled"] = scheduled;
    answer["displayed"] = displayed;
    // Only the data of the last opened notification is given, or null when there is none.
    const auto& opened = LocalNotifications::lastOpened();
    answer["opened"] = opened ? Json(opened->intentData) : Json(nullptr);
}

// Changes one setting per line. fill, load and slow-load go to both networks; the other settings
// are written to mediation alone.
void SetAd(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(
        line, 2, 2, "set-ad fill|load|slow-load|length|failure-rate|click|reward-after-close VALUE");
    const std::string& name = line.arg(0);
    const std::string& text = line.arg(1);
    AdSettings& ads = AdMediationSdk::settings();
    // Run only by the branches that need a time, so words such as "nofill" or "off" are not parsed
    // as numbers first.
    auto seconds = [&] {
        const double s = ScriptDriver::Number(text, "VALUE");
        if (s < 0) throw ScriptError("VALUE must not be negative");
        return s;
    };
    if (name == "fill") {
        ads.fill = BannerNetworkSdk::settings().fill = Fill(text);
    } else if (name == "load") {
        ads.loadSeconds = BannerNetworkSdk::settings().loadSeconds = seconds();
    } else if (name == "slow-load") {
        ads.slowLoadSeconds = BannerNetworkSdk::settings().slowLoadSeconds = seconds();
    } else if (name == "length") {
        ads.adSeconds = seconds();
    } else if (name == "failure-rate") {
        const double r = ScriptDriver::Number(text, "VALUE");
        // The rate is a fraction with both ends allowed: 0.25 is accepted, 25 is not.
        if (r < 0 || r > 1) throw ScriptError("failure-rate must be between 0 and 1");
        ads.displayFailureRate = r;
    } else if (name == "click") {
        ads.clickAds = Bool(text);
    } else if (name == "reward-after-close") {
        // "off" is stored as -1, which seconds() can't return because it refuses negatives; 0 thus
        // remains a usable delay.
        ads.rewardAfterCloseSeconds = text == "off" ? -1 : seconds();
    } else {
        throw ScriptError("unknown ad setting '" + name + "'");
    }
    answer["setting"] = name;
}

// The phone opens a link while the game runs; the answer says whether the game took it.
void DeepLink(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "deeplink URL");
    Device::ReceiveDeepLink(line.arg(0));
    // Looked up after the link was delivered. The URL is compared as well, so that the verdict on
    // some other link is not taken for this one; with no manager the answer is false.
    const DeepLinkManager* links = DeepLinkManager::Instance();
    answer["accepted"] = links && links->deeplinkURL == line.arg(0) && links->lastLinkAccepted();
}

}  // namespace

void PlatformVerbs::Register(ScriptDriver& d) {
    d.Add("app-pause", [](const ScriptLine& l, Json& a) {
        ScriptDriver::NeedArgs(l, 0, 0, "app-pause");
        Runtime::ApplicationPause(true);
        a["paused"] = true;
    });
    d.Add("app-resume", [](const ScriptLine& l, Json& a) {
        ScriptDriver::NeedArgs(l, 0, 0, "app-resume");
        Runtime::ApplicationPause(false);
        a["paused"] = false;
    });
    d.Add("events", [](const ScriptLine& l, Json& a) {
        // The inner Since parses the script argument, the outer one queries the log with it.
        a["events"] = AnalyticsLog::Since(Since(l, "events [SINCE]"));
    });
    d.Add("ads", [](const ScriptLine& l, Json& a) {
        // Reads the same journal as the platform verb, narrowed to the two ad sources.
        a["ads"] = PlatformJournal::Since(Since(l, "ads [SINCE]"), {"mediation", "banner-network"});
        const auto showing = AdMediationSdk::showing();
        // null while no ad is on screen.
        a["showing"] = showing ? Json{{"format", AdFormatName(showing->format)},
                                      {"unit", showing->adUnitId},
                                      {"seconds-left", showing->secondsLeft}}
                               : Json(nullptr);
    });
    d.Add("platform", [](const ScriptLine& l, Json& a) {
        a["calls"] = PlatformJournal::Since(Since(l, "platform [SINCE]"));
    });
    d.Add("notifications", Notifications);
    d.Add("set-online", [](const ScriptLine& l, Json& a) {
        ScriptDriver::NeedArgs(l, 1, 1, "set-online true|false");
        Reachability::SetDeviceOnline(Bool(l.arg(0)));
        // Read back from Reachability instead of echoing the argument, so the script sees the
        // state in force.
        a["online"] = Reachability::deviceOnline();
    });
    d.Add("set-ad-fill", [](const ScriptLine& l, Json& a) {
        ScriptDriver::NeedArgs(l, 1, 1, "set-ad-fill fill|nofill|slow");
        // Fill runs before either assignment, so a bad word changes neither network. The effect is
        // that of "set-ad fill".
        AdMediationSdk::settings().fill = BannerNetworkSdk::settings().fill = Fill(l.arg(0));
        a["fill"] = AdFillName(AdMediationSdk::settings().fill);
    });
    d.Add("set-ad", SetAd);
    d.Add("deeplink", DeepLink);
    d.Add("set-date", [](const ScriptLine& l, Json& a) {
        ScriptDriver::NeedArgs(l, 1, 1, "set-date YYYY-MM-DD[THH:MM]");
        auto date = Device::ParseDate(l.arg(0));
        if (!date)
            throw ScriptError("not a date: '" + l.arg(0) + "' (a real date from 1970-01-01 on, YYYY-MM-DD or YYYY-MM-DDTHH:MM)");
        Device::SetDate(date);
        // Formats the clock as it reads after the change, which shows the script the date the game
        // now sees.
        a["date"] = Device::FormatDate(Device::Now());
    });
}

}  // namespace wm
