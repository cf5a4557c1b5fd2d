/*
 * Simulates consent, start-up and a single banner view by journalling each request and answering
 * through PlatformTimers. Consent runs in order: the update finds out whether a form is available,
 * loading needs that, and showing uses up the loaded form. A banner is created, loaded and shown,
 * and its impression and payment are raised once it is both loaded and visible. Outcomes come from
 * settings_, and banner results reach the game through the events in Banner().
 */
#include "engine/platform/BannerNetworkSdk.h"

#include "engine/net/Reachability.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformTimers.h"

namespace wm {

namespace {

using Json = PlatformJournal::Json;

// State of the one banner view. The generation ties a pending load to the view that asked for it.
struct View {
    std::string unit;
    AdViewPosition position = AdViewPosition::TopLeft;
    bool loading = false;
    bool loaded = false;
    bool visible = false;
    bool impressed = false;
    int generation = 0;
};
std::optional<View>& TheView() {
    static std::optional<View> view;
    return view;
}
// Reset leaves this counter alone, so a load still pending from before it cannot match a view
// created afterwards.
int& Generation() {
    static int generation = 0;
    return generation;
}

void Record(std::string_view call, Json details = Json::object()) {
    PlatformJournal::Record("banner-network", call, std::move(details));
}

void Later(double seconds, std::function<void()> call) {
    PlatformTimers::After(seconds, std::move(call));
}

std::optional<std::string> NoError() {
    return std::nullopt;
}

// Called both when a load succeeds and when the view is shown, so whichever happens last triggers
// the impression. The impressed flag keeps hiding and showing the same ad from being paid twice.
void Impress() {
    View& v = *TheView();
    if (!v.loaded || !v.visible || v.impressed) return;
    v.impressed = true;
    constexpr double value = 0.00015;  // per banner impression, in USD
    // Goes through a timer even with no delay, so handlers do not run inside the caller's
    // ShowBannerView.
    Later(0, [value] {
        Record("callback", {{"event", "impression"}});
        BannerNetworkSdk::Banner().impression.Raise();
        Record("callback", {{"event", "paid"}, {"value", value}, {"currency", "USD"}});
        BannerNetworkSdk::Banner().paid.Raise(value, "USD");
    });
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::NotRequired:
            return "not-required";
        case ConsentStatus::Obtained:
            return "obtained";
        case ConsentStatus::Denied:
            return "denied";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

void BannerNetworkSdk::RequestConsentInfoUpdate(bool underAgeOfConsent, Answer done) {
    Record("consent-update", {{"under-age-of-consent", underAgeOfConsent}});
    // The delay is read now, but the outcome settings are read when the timer fires, so a change
    // made during the wait still counts.
    Later(settings_.consentSeconds, [done = std::move(done)] {
        // On failure the earlier consent status and form availability stay as they were.
        if (settings_.consentUpdateFails) {
            Record("callback", {{"event", "consent-update"}, {"error", true}});
            if (done) done("consent information could not be updated");
            return;
        }
        consentStatus_ = settings_.consentStatus;
        formAvailable_ = settings_.consentFormAvailable;
        Record("callback", {{"event", "consent-update"},
                            {"status", ConsentStatusName(consentStatus_)},
                            {"form-available", formAvailable_}});
        if (done) done(NoError());
    });
}

void BannerNetworkSdk::LoadConsentForm(Answer done) {
    Record("consent-form-load");
    Later(settings_.consentSeconds, [done = std::move(done)] {
        // Needs an earlier successful update that found a form. This is checked when the wait
        // ends, so an update that finishes in the meantime is enough.
        const bool fails = settings_.consentFormLoadFails || !formAvailable_;
        // A failed load also discards a form loaded before.
        formLoaded_ = !fails;
        Record("callback", {{"event", "consent-form-loaded"}, {"error", fails}});
        if (done)
            done(fails ? std::optional<std::string>("the consent form could not be loaded")
                       : NoError());
    });
}

void BannerNetworkSdk::ShowConsentForm(Answer dismissed) {
    Record("consent-form-show");
    // With no form loaded, the error still arrives through a timer, and the consent status does
    // not change.
    if (!formLoaded_) {
        Later(0, [dismissed = std::move(dismissed)] {
            Record("callback", {{"event", "consent-form-dismissed"}, {"error", true}});
            if (dismissed) dismissed("no consent form is loaded");
        });
        return;
    }
    // Cleared before the wait, so a second show while the first is still open gets the error
    // answer.
    formLoaded_ = false;  // a form shows once
    Later(settings_.consentSeconds, [dismissed = std::move(dismissed)] {
        consentStatus_ = settings_.consentFormResult;
        Record("callback", {{"event", "consent-form-dismissed"},
                            {"status", ConsentStatusName(consentStatus_)}});
        if (dismissed) dismissed(NoError());
    });
}

void BannerNetworkSdk::Initialize(std::function<void()> done) {
    Record("initialize");
    Later(settings_.initSeconds, [done = std::move(done)] {
        // Set before done runs, so the callback already sees isInitialized() as true.
        initialized_ = true;
        Record("callback", {{"event", "initialized"}});
        if (done) done();
    });
}

BannerNetworkSdk::Callbacks& BannerNetworkSdk::Banner() {
    static Callbacks callbacks;
    return callbacks;
}

void BannerNetworkSdk::CreateBannerView(const std::string& unit, AdViewPosition position) {
    Record("create-view", {{"unit", unit}, {"position", AdViewPositionName(position)}});
    // The new view starts hidden and empty. Its fresh generation makes any load of the replaced
    // view stale.
    TheView() = View{unit, position, false, false, false, false, ++Generation()};
}

void BannerNetworkSdk::LoadBannerView() {
    auto& view = TheView();
    if (!view) return Record("load", {{"ignored", "no view"}});
    // One load at a time per view; a further request is journalled and gets no event of its own.
    if (view->loading)
        return Record("load", {{"unit", view->unit}, {"ignored", "already loading"}});
    Record("load", {{"unit", view->unit}, {"fill", AdFillName(settings_.fill)}});
    view->loading = true;
    // The outcome is fixed at request time, and being offline outranks the fill setting. With the
    // defaults, Slow succeeds after 10 seconds, but Slow while offline fails after 0.5.
    AdError error;
    double wait = settings_.loadSeconds;
    if (!Reachability::deviceOnline())
        error = {AdError::kNoNetwork, "No network connection"};
    else if (settings_.fill == AdFill::NoFill)
        error = {AdError::kNoFill, "No fill"};
    else if (settings_.fill == AdFill::Slow)
        wait = settings_.slowLoadSeconds;
    const int generation = view->generation;
    Later(wait, [generation, error] {
        auto& v = TheView();
        // If view 1 is loading when view 2 replaces it, the timer finds generation 2 instead of 1
        // and ends without an event or a journal entry.
        if (!v || v->generation != generation) return;
        v->loading = false;
        // Code 0 stands for success. A failed reload leaves loaded and impressed untouched, so an
        // ad loaded earlier still counts as loaded.
        if (error.code != 0) {
            Record("callback", {{"event", "load-failed"}, {"code", error.code}});
            Banner().loadFailed.Raise(error);
            return;
        }
        v->loaded = true;
        // Each successful load brings a new ad, which may earn its own impression.
        v->impressed = false;
        Record("callback", {{"event", "loaded"}});
        Banner().loaded.Raise();
        Impress();
    });
}

void BannerNetworkSdk::ShowBannerView() {
    auto& view = TheView();
    if (!view) return Record("show-view", {{"ignored", "no view"}});
    Record("show-view", {{"unit", view->unit}});
    // Showing before the load has finished is allowed: the flag is kept, and the impression
    // follows when the ad arrives.
    view->visible = true;
    Impress();
}

void BannerNetworkSdk::HideBannerView() {
    auto& view = TheView();
    if (!view) return;
    Record("hide-view", {{"unit", view->unit}});
    // The loaded ad is kept, so showing the view again needs no new load.
    view->visible = false;
}

void BannerNetworkSdk::DestroyBannerView() {
    auto& view = TheView();
    if (!view) return;
    Record("destroy-view", {{"unit", view->unit}});
    // A load still pending finds no view when its timer fires and is dropped.
    view.reset();
}

void BannerNetworkSdk::ClickBannerView() {
    auto& view = TheView();
    // A tap counts only on a banner that is both visible and loaded; otherwise nothing is
    // recorded.
    if (!view || !view->visible || !view->loaded) return;
    Later(0, [] {
        Record("callback", {{"event", "clicked"}});
        Banner().clicked.Raise();
        Record("callback", {{"event", "opened"}});
        Banner().opened.Raise();
    });
    // Closing follows one second after the tap. These callbacks do not look at the view, so they
    // arrive even if it has been destroyed by then.
    Later(1, [] {
        Record("callback", {{"event", "closed"}});
        Banner().closed.Raise();
    });
}

bool BannerNetworkSdk::hasBannerView() {
    return TheView().has_value();
}
bool BannerNetworkSdk::bannerLoaded() {
    return TheView() && TheView()->loaded;
}
bool BannerNetworkSdk::bannerVisible() {
    return TheView() && TheView()->visible;
}

// Handlers attached to Banner() stay attached, and timers already started are not cancelled here.
void BannerNetworkSdk::Reset() {
    TheView().reset();
    settings_ = BannerNetworkSettings{};
    consentStatus_ = ConsentStatus::Unknown;
    formAvailable_ = formLoaded_ = initialized_ = false;
}

}  // namespace wm
