/*
 * Simulates ad mediation from settings, with no real ad behind it. Requests change the state of an
 * ad unit, write to the platform journal and leave the answer to a timer, which journals it and
 * then raises the event of its format. A full-screen unit is loaded, used up by a show and closed
 * by FinishShow, while a view is created, loaded and shown, and earns once per loaded ad. Timer
 * callbacks carry copies of what they report, and those for loads and closings first check by
 * number that they still apply.
 */
#include "engine/platform/AdMediationSdk.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformTimers.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

using Json = PlatformJournal::Json;

// One ad unit, stored under its id. Full-screen units and views share the map, so an id stands for
// one format at a time, the one of its latest Load.
struct Unit {
    AdFormat format = AdFormat::Interstitial;
    bool loading = false;
    bool ready = false;
    int generation = 0;  // a destroyed or reloaded unit ignores answers to older loads
    // Views only.
    bool view = false;
    // What the game asked for, not what is on screen: it may be true before an ad has loaded, and
    // the load then calls ShowAdView again to count the impression.
    bool visible = false;
    // Set when the current ad's revenue is scheduled, so hiding and showing it again does not pay
    // twice.
    bool impressed = false;
    AdViewPosition position = AdViewPosition::TopCenter;
    int width = 0;
};

struct Showing {
    AdFormat format;
    std::string unit;
    // On the clock of Time::unscaledTimeExact. It serves the countdown in showing(); the closing
    // itself comes from a timer.
    double endsAt;
};

struct State {
    std::map<std::string, Unit> units;
    std::optional<Showing> showing;
    // Failure rates added up over the shows and not yet paid off by a failed one; see
    // DisplayFails.
    double failureDebt = 0;
    // Goes up with each show that starts, so that a closing timer can tell its own show from a
    // later one.
    int showSerial = 0;
};
State& S() {
    static State state;
    return state;
}

Json Fields(AdFormat format, const std::string& unit) {
    return {{"format", AdFormatName(format)}, {"unit", unit}};
}

// Keys in `more` replace the format and unit fields if they have the same name.
void Record(std::string_view call, AdFormat format, const std::string& unit,
            Json more = Json::object()) {
    Json details = Fields(format, unit);
    for (auto& [k, v] : more.items()) details[k] = v;
    PlatformJournal::Record("mediation", call, std::move(details));
}

// Journals an answer without raising its event. Callers raise it afterwards, so the journal shows
// the answer before anything its handlers record.
void Answer(std::string_view event, AdFormat format, const std::string& unit,
            Json more = Json::object()) {
    more["event"] = event;
    Record("callback", format, unit, std::move(more));
}

AdInfo InfoFor(AdFormat format, const std::string& unit, const std::string& placement = "") {
    AdInfo info;
    info.adUnitId = unit;
    info.format = format;
    info.networkName = AdMediationSdk::networkName();
    info.placement = placement;
    const bool view = format == AdFormat::Banner || format == AdFormat::MRec;
    info.revenue =
        view ? AdMediationSdk::settings().revenue / 10 : AdMediationSdk::settings().revenue;
    return info;
}

void RaiseRevenue(const AdInfo& info) {
    Answer("revenue-paid", info.format, info.adUnitId,
           {{"network", info.networkName},
            {"placement", info.placement},
            {"value", info.revenue},
            {"currency", info.currency},
            {"precision", info.revenuePrecision}});
    AdMediationSdk::On(info.format).revenuePaid.Raise(info.adUnitId, info);
}

// Answers through a timer even without a wait, so that handlers do not run inside the game's show
// call. The lambda copies its values because the caller's are gone by then.
void RaiseDisplayFailed(AdFormat format, const std::string& unit, AdError error) {
    PlatformTimers::After(0, [=] {
        Answer("display-failed", format, unit, {{"code", error.code}});
        AdMediationSdk::On(format).displayFailed.Raise(unit, error, InfoFor(format, unit));
    });
}

// Evenly spread failures: with a rate of 0.25, exactly every fourth show fails.
bool DisplayFails() {
    State& s = S();
    // With a rate of 0.25 the debt goes 0.25, 0.5, 0.75, 1: the fourth show fails and the debt is
    // 0 again. The clamp limits what one show can add to one failure.
    s.failureDebt += std::clamp(AdMediationSdk::settings().displayFailureRate, 0.0, 1.0);
    // The small margin absorbs rounding: ten additions of 0.1 end just below 1, and without it the
    // failure would slip to the eleventh show.
    if (s.failureDebt + 1e-9 < 1) return false;
    s.failureDebt -= 1;
    return true;
}

void RaiseReward(const AdInfo& info) {
    const AdReward reward{"reward", 1};
    Answer("reward-received", info.format, info.adUnitId,
           {{"label", reward.label}, {"amount", reward.amount}});
    AdMediationSdk::On(info.format).rewardReceived.Raise(info.adUnitId, reward, info);
}

// Closes a show. A negative reward delay raises the reward first, while the ad still counts as
// showing; with 0 or more it follows the hidden event through a timer.
void FinishShow(AdFormat format, const std::string& unit, const std::string& placement,
                int serial) {
    State& s = S();
    if (!s.showing || s.showSerial != serial) return;
    const AdInfo info = InfoFor(format, unit, placement);
    const double rewardLate = AdMediationSdk::settings().rewardAfterCloseSeconds;
    const bool rewarded = format == AdFormat::Rewarded;
    if (rewarded && rewardLate < 0) RaiseReward(info);
    // Cleared before the hidden event, so that a handler can start the next show at once instead
    // of being told that another ad is showing.
    s.showing.reset();
    Answer("hidden", format, unit);
    AdMediationSdk::On(format).hidden.Raise(unit, info);
    if (rewarded && rewardLate >= 0) PlatformTimers::After(rewardLate, [info] { RaiseReward(info); });
}

}  // namespace

// The format's enum value is the index, so the array needs one entry for every AdFormat.
// Subscriptions live here and not in State, and therefore outlast Reset.
AdMediationSdk::Callbacks& AdMediationSdk::On(AdFormat format) {
    static Callbacks callbacks[4];
    return callbacks[static_cast<int>(format)];
}

// A new format must be added to this list too, or its revenue goes unheard here.
void AdMediationSdk::OnAnyRevenuePaid(const std::function<void(const std::string&, const AdInfo&)>& handler) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MRec})
        On(f).revenuePaid.Subscribe(handler);
}

Event<bool>& AdMediationSdk::Initialized() {
    static Event<bool> event;
    return event;
}

void AdMediationSdk::Initialize(const std::string& sdkKey, bool hasUserConsent) {
    PlatformJournal::Record("mediation", "initialize",
                            {{"key", sdkKey.empty() ? "none" : "given"},
                             {"consent", hasUserConsent},
                             {"already", initialized_ || initializing_}});
    // A repeated call is journaled above but starts no second timer, so one start-up raises
    // Initialized once.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    PlatformTimers::After(settings_.initSeconds, [] {
        initializing_ = false;
        // Set before the event is raised, so handlers already see isInitialized() as true.
        initialized_ = true;
        PlatformJournal::Record("mediation", "callback",
                                {{"event", "initialized"}, {"success", true}});
        Initialized().Raise(true);
    });
}

void AdMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    PlatformJournal::Record("mediation", "extra-parameter", {{"key", key}, {"value", value}});
}

// Starts a load, creating the unit on first use. Starting before initialization is allowed and
// only noted in the journal. An ad from an earlier load stays ready meanwhile; a failed load takes
// it away.
void AdMediationSdk::Load(AdFormat format, const std::string& unit) {
    Unit& u = S().units[unit];
    u.format = format;
    if (u.loading) {
        Record("load", format, unit, {{"ignored", "already loading"}});
        return;
    }
    Record("load", format, unit,
           {{"fill", AdFillName(settings_.fill)}, {"initialized", initialized_}});
    u.loading = true;
    const int generation = ++u.generation;
    // Code 0 means success. The outcome is settled now, not when the wait ends, so later changes
    // of network or settings do not affect this load. Being offline outranks the fill setting and
    // takes the normal wait, even under Slow.
    AdError error;
    double wait = settings_.loadSeconds;
    if (!Reachability::deviceOnline()) {
        error = {AdError::kNoNetwork, "No network connection"};
    } else if (settings_.fill == AdFill::NoFill) {
        error = {AdError::kNoFill, "No fill"};
    } else if (settings_.fill == AdFill::Slow) {
        wait = settings_.slowLoadSeconds;
    }
    PlatformTimers::After(wait, [format, unit, generation, error] {
        // Looked up again by id, because the entry may have been erased during the wait and a
        // reference to it would dangle.
        auto it = S().units.find(unit);
        if (it == S().units.end() || it->second.generation != generation) return;
        Unit& loaded = it->second;
        loaded.loading = false;
        if (error.code != 0) {
            loaded.ready = false;
            Answer("load-failed", format, unit, {{"code", error.code}});
            On(format).loadFailed.Raise(unit, error);
            return;
        }
        loaded.ready = true;
        // A new ad earns anew: reloading a visible view leads to another impression.
        loaded.impressed = false;
        Answer("loaded", format, unit);
        On(format).loaded.Raise(unit, InfoFor(format, unit));
        if (loaded.view && loaded.visible) ShowAdView(unit);
    });
}

// The format must match as well: an id loaded as an interstitial is not ready as a rewarded ad.
// Asking does not create a unit.
bool AdMediationSdk::IsReady(AdFormat format, const std::string& unit) {
    auto it = S().units.find(unit);
    return it != S().units.end() && it->second.format == format && it->second.ready;
}

// Tries to start a full-screen ad. Refusals are reported by the displayFailed event, not to the
// caller, and a show refused because another ad is up leaves the loaded ad ready.
void AdMediationSdk::ShowFullScreen(AdFormat format, const std::string& unit,
                                    const std::string& placement) {
    State& s = S();
    Record("show", format, unit, {{"placement", placement}});
    if (s.showing)
        return RaiseDisplayFailed(format, unit,
                                  {AdError::kAlreadyShowing, "Another ad is showing"});
    if (!IsReady(format, unit))
        return RaiseDisplayFailed(format, unit, {AdError::kNotReady, "Ad not ready"});
    // The ad is used up before the simulated failure is drawn, so a failed display also needs a
    // new Load. Shows refused earlier do not count towards the failure rate.
    s.units[unit].ready = false;
    if (DisplayFails())
        return RaiseDisplayFailed(format, unit, {AdError::kDisplayFailed, "Ad failed to display"});

    const double length = std::max(0.0, settings_.adSeconds);
    const int serial = ++s.showSerial;
    s.showing = Showing{format, unit, Time::unscaledTimeExact() + length};
    const AdInfo info = InfoFor(format, unit, placement);
    // With the default adSeconds of 2, displayed and revenue come with no wait, the optional click
    // after 1 second and the closing after 2. A negative length counts as 0.
    PlatformTimers::After(0, [info] {
        Answer("displayed", info.format, info.adUnitId, {{"placement", info.placement}});
        On(info.format).displayed.Raise(info.adUnitId, info);
        RaiseRevenue(info);
    });
    if (settings_.clickAds)
        PlatformTimers::After(length / 2, [info] {
            Answer("clicked", info.format, info.adUnitId);
            On(info.format).clicked.Raise(info.adUnitId, info);
        });
    PlatformTimers::After(
        length, [format, unit, placement, serial] { FinishShow(format, unit, placement, serial); });
}

void AdMediationSdk::CreateAdView(AdFormat format, const std::string& unit,
                                  AdViewPosition position) {
    Unit& u = S().units[unit];
    // Set before Load, whose callback treats only views as something to show on arrival.
    u.view = true;
    u.position = position;
    Record("create", format, unit, {{"position", AdViewPositionName(position)}});
    Load(format, unit);
}

// Called by the game and again by the load callback. Only a change from hidden to visible is
// journaled, and revenue needs a ready ad that has not yet earned.
void AdMediationSdk::ShowAdView(const std::string& unit) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) {
        PlatformJournal::Record("mediation", "show-view",
                                {{"unit", unit}, {"ignored", "no such view"}});
        return;
    }
    Unit& u = it->second;
    if (!u.visible) Record("show-view", u.format, unit);
    u.visible = true;
    if (u.ready && !u.impressed) {
        u.impressed = true;
        const AdInfo info = InfoFor(u.format, unit);
        PlatformTimers::After(0, [info] { RaiseRevenue(info); });
    }
}

// Keeps the loaded ad and its impression mark, so showing it again needs no load and pays nothing
// more.
void AdMediationSdk::HideAdView(const std::string& unit) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) return;
    Record("hide-view", it->second.format, unit);
    it->second.visible = false;
}

void AdMediationSdk::DestroyAdView(const std::string& unit) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) return;
    Record("destroy-view", it->second.format, unit);
    S().units.erase(it);
}

void AdMediationSdk::UpdateAdViewPosition(const std::string& unit, AdViewPosition position) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) return;
    it->second.position = position;
    Record("position", it->second.format, unit, {{"position", AdViewPositionName(position)}});
}

void AdMediationSdk::SetAdViewWidth(const std::string& unit, int width) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) return;
    it->second.width = width;
    Record("width", it->second.format, unit, {{"width", width}});
}

// Journaled only: the unit is not looked up, so ids without a view are recorded too.
void AdMediationSdk::SetAdViewExtraParameter(const std::string& unit, const std::string& key,
                                             const std::string& value) {
    PlatformJournal::Record("mediation", "view-extra-parameter",
                            {{"unit", unit}, {"key", key}, {"value", value}});
}

void AdMediationSdk::SetAdViewBackgroundColor(const std::string& unit, Color c) {
    PlatformJournal::Record("mediation", "view-background",
                            {{"unit", unit}, {"rgba", {c.r, c.g, c.b, c.a}}});
}

// Needs a visible view with a loaded ad; otherwise the tap is dropped without a journal entry. The
// collapse comes a second later from a copied AdInfo, even if the view is gone by then.
void AdMediationSdk::ClickAdView(const std::string& unit) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.visible || !it->second.ready) return;
    const AdInfo info = InfoFor(it->second.format, unit);
    PlatformTimers::After(0, [info] {
        Answer("clicked", info.format, info.adUnitId);
        On(info.format).clicked.Raise(info.adUnitId, info);
        Answer("expanded", info.format, info.adUnitId);
        On(info.format).expanded.Raise(info.adUnitId, info);
    });
    PlatformTimers::After(1, [info] {
        Answer("collapsed", info.format, info.adUnitId);
        On(info.format).collapsed.Raise(info.adUnitId, info);
    });
}

bool AdMediationSdk::IsTablet() {
    const double w = Device::screenWidth(), h = Device::screenHeight();
    // Long side over short side, so turning the device changes nothing: 2048 by 1536 gives 1.33, a
    // tablet, and 1920 by 1080 gives 1.78, not one.
    const double ratio = w > h ? w / h : h / w;
    return ratio < 1.6;
}

void AdMediationSdk::ShowMediationDebugger() {
    PlatformJournal::Record("mediation", "show-debugger");
#ifdef NDEBUG
    Log::Info("mediation: the debugger screen exists in debug builds only");
#else
    debuggerShown_ = true;
#endif
}

std::optional<AdMediationSdk::ShowingAd> AdMediationSdk::showing() {
    const auto& s = S().showing;
    if (!s) return std::nullopt;
    // The closing timer may run a little after endsAt, so the remaining time is held at 0.
    return ShowingAd{s->format, s->unit, std::max(0.0, s->endsAt - Time::unscaledTimeExact())};
}

std::optional<AdMediationSdk::AdViewState> AdMediationSdk::adView(const std::string& unit) {
    auto it = S().units.find(unit);
    if (it == S().units.end() || !it->second.view) return std::nullopt;
    const Unit& u = it->second;
    return AdViewState{u.format, u.position, u.width, u.ready, u.visible};
}

// Puts state and settings back to their defaults; event subscriptions stay.
void AdMediationSdk::Reset() {
    S() = State{};
    settings_ = AdSettings{};
    initialized_ = initializing_ = debuggerShown_ = false;
}

}  // namespace wm
