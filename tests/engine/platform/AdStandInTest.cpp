#include "engine/net/Reachability.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/BannerNetworkSdk.h"
#include "engine/platform/PlatformJournal.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

struct Heard {
    std::string event;
    double time;  // unscaled
    int64_t frame;
};

// Every notification of one format, in the order it arrived.
std::vector<Heard>& Listen(AdFormat format) {
    // One static list serves every format: a second Listen call empties what the first recorded,
    // and both references name the same vector. Being static, it also outlives the test's locals,
    // and the lambdas can use it without capturing it.
    static std::vector<Heard> heard;
    heard.clear();
    auto note = [](const char* name) {
        // The events pass different arguments, so the recorder accepts whatever comes and keeps
        // just the name and the moment.
        return [name](auto&&...) {
            heard.push_back({name, Time::unscaledTimeExact(), Time::frameCount()});
        };
    };
    auto& on = AdMediationSdk::On(format);
    on.loaded.Subscribe(note("loaded"));
    on.loadFailed.Subscribe(note("load-failed"));
    on.displayed.Subscribe(note("displayed"));
    on.displayFailed.Subscribe(note("display-failed"));
    on.clicked.Subscribe(note("clicked"));
    on.hidden.Subscribe(note("hidden"));
    on.rewardReceived.Subscribe(note("reward"));
    on.revenuePaid.Subscribe(note("revenue"));
    on.expanded.Subscribe(note("expanded"));
    on.collapsed.Subscribe(note("collapsed"));
    return heard;
}

std::vector<std::string> Names(const std::vector<Heard>& heard) {
    std::vector<std::string> names;
    for (const auto& h : heard) names.push_back(h.event);
    return names;
}

class AdStandInTest : public EngineFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;
    // Adding 0.5 rounds to the nearest whole frame: 0.6 s is 36 frames and 0.45 s is 27. The frame
    // length is passed explicitly so that the durations in the tests hold.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5), kFrame); }
};

TEST_F(AdStandInTest, FullScreenAdsAnswerInOrderInRealTimeWhateverTheTimeScale) {
    struct Case {
        AdFormat format;
        float timeScale;
        std::vector<std::string> order;
    };
    const std::vector<std::string> inter = {"loaded", "displayed", "revenue", "hidden"};
    const std::vector<std::string> rewarded = {"loaded", "displayed", "revenue", "reward",
                                               "hidden"};
    const Case cases[] = {{AdFormat::Interstitial, 1, inter},
                          {AdFormat::Interstitial, 0, inter},
                          {AdFormat::Rewarded, 1, rewarded},
                          {AdFormat::Rewarded, 0, rewarded}};
    for (const auto& c : cases) {
        // The reset has to rewind the clock as well, since the load time below is checked as an
        // absolute 0.5 s.
        Runtime::ResetAll();
        auto& heard = Listen(c.format);
        Time::SetTimeScale(c.timeScale);
        const bool rv = c.format == AdFormat::Rewarded;
        rv ? AdMediationSdk::LoadRewardedAd("unit") : AdMediationSdk::LoadInterstitial("unit");
        // Remembered to prove that the answer comes in a later frame, not from inside the load
        // call.
        const int64_t asked = Time::frameCount();
        Seconds(1);
        ASSERT_EQ(Names(heard), std::vector<std::string>{"loaded"});
        // A load takes 0.5 s; the margin of 0.02 is slightly more than one frame of 0.0167 s.
        EXPECT_NEAR(heard[0].time, 0.5, 0.02);
        EXPECT_GT(heard[0].frame, asked);
        EXPECT_TRUE(rv ? AdMediationSdk::IsRewardedAdReady("unit")
                       : AdMediationSdk::IsInterstitialReady("unit"));

        const double shownAt = Time::unscaledTimeExact();
        rv ? AdMediationSdk::ShowRewardedAd("unit", "menu")
           : AdMediationSdk::ShowInterstitial("unit", "menu");
        // Halfway through a 2 s ad, 1 s must be left. The further 1.5 s below brings the total to
        // 2.5 s, past its end.
        Seconds(1);
        ASSERT_TRUE(AdMediationSdk::showing());
        EXPECT_NEAR(AdMediationSdk::showing()->secondsLeft, 1, 0.02);
        Seconds(1.5);
        EXPECT_EQ(Names(heard), c.order) << AdFormatName(c.format) << " scale " << c.timeScale;
        EXPECT_NEAR(heard.back().time - shownAt, 2, 0.02) << "the ad lasts 2 s of real time";
        EXPECT_FALSE(AdMediationSdk::showing());
        // Showing consumes the ad, so another show needs a new load.
        EXPECT_FALSE(rv ? AdMediationSdk::IsRewardedAdReady("unit")
                        : AdMediationSdk::IsInterstitialReady("unit"));
        // Shows that the scale really was in force: at scale 0 the scaled clock has not left zero
        // although the ad ran its full length.
        EXPECT_EQ(Time::time() > 0, c.timeScale > 0);
    }
}

TEST_F(AdStandInTest, NoFillSlowFillAndOfflineLoads) {
    struct Case {
        AdFill fill;
        bool online;
        double waited;
        std::string first;
        int code;
    };
    // The two slow rows bracket the delay: nothing after 5 s, loaded by 10.1 s. A code of 0 means
    // that no failure was reported.
    const Case cases[] = {
        {AdFill::NoFill, true, 1, "load-failed", AdError::kNoFill},
        {AdFill::Fill, false, 1, "load-failed", AdError::kNoNetwork},
        {AdFill::Slow, true, 5, "", 0},
        {AdFill::Slow, true, 10.1, "loaded", 0},
    };
    for (float scale : {1.0f, 0.0f})
        for (const auto& c : cases) {
            Runtime::ResetAll();
            Time::SetTimeScale(scale);
            AdMediationSdk::settings().fill = c.fill;
            Reachability::SetDeviceOnline(c.online);
            auto& heard = Listen(AdFormat::Interstitial);
            int code = 0;
            // A separate subscriber, because the recorder drops its arguments and the error code
            // would be lost.
            AdMediationSdk::On(AdFormat::Interstitial)
                .loadFailed.Subscribe([&](const std::string&, const AdError& e) { code = e.code; });
            AdMediationSdk::LoadInterstitial("inter");
            AdMediationSdk::LoadInterstitial("inter");  // a second load while one runs is ignored
            Seconds(c.waited);
            // The whole list is compared, so a second answer caused by the repeated load would
            // fail here too.
            EXPECT_EQ(Names(heard), c.first.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.first})
                << AdFillName(c.fill) << " waited " << c.waited << " scale " << scale;
            EXPECT_EQ(code, c.code);
        }
}

TEST_F(AdStandInTest, DisplayFailuresAreSpreadEvenlyAndAnUnreadyAdCannotShow) {
    for (float scale : {1.0f, 0.0f}) {
        Runtime::ResetAll();
        Time::SetTimeScale(scale);
        auto& heard = Listen(AdFormat::Interstitial);
        std::vector<int> codes;
        AdMediationSdk::On(AdFormat::Interstitial)
            .displayFailed.Subscribe([&](const std::string&, const AdError& e, const AdInfo&) {
                codes.push_back(e.code);
            });
        // Nothing has been loaded yet, so this show must fail as not ready. It comes before the
        // failure rate is set, which leaves the rate no part in the result.
        AdMediationSdk::ShowInterstitial("inter");
        Seconds(0.1);
        EXPECT_EQ(codes, std::vector<int>{AdError::kNotReady});

        AdMediationSdk::settings().displayFailureRate = 0.5;
        std::vector<std::vector<std::string>> rounds;
        for (int i = 0; i < 4; ++i) {
            // Clearing keeps the subscriptions and gives each round a list of its own; the first
            // clear also drops the failure of the unready show.
            heard.clear();
            AdMediationSdk::LoadInterstitial("inter");
            // 0.6 s covers the 0.5 s load, and 2.1 s after the show covers the 2 s ad, so a round
            // is finished before the next load.
            Seconds(0.6);
            AdMediationSdk::ShowInterstitial("inter");
            Seconds(2.1);
            rounds.push_back(Names(heard));
            EXPECT_FALSE(AdMediationSdk::IsInterstitialReady("inter"))
                << "a failed show uses the ad up";
        }
        const std::vector<std::string> shown = {"loaded", "displayed", "revenue", "hidden"};
        const std::vector<std::string> failed = {"loaded", "display-failed"};
        // A rate of 0.5 has to fail every second show, beginning with a success, and not at
        // random; that is what allows an exact comparison. A failed show reports neither revenue
        // nor hidden.
        EXPECT_EQ(rounds, (std::vector<std::vector<std::string>>{shown, failed, shown, failed}))
            << "scale " << scale;
        EXPECT_EQ(codes.back(), AdError::kDisplayFailed);
    }
}

TEST_F(AdStandInTest, ASecondShowWhileAnAdIsUpFails) {
    AdMediationSdk::LoadInterstitial("a");
    // Both ads are loaded beforehand, so the second show can be refused only because another ad is
    // up, not because its own is unready.
    AdMediationSdk::LoadRewardedAd("b");
    Seconds(0.6);
    // Subscribing after the loads keeps "loaded" out of the list, and listening to the rewarded
    // format alone keeps the interstitial's events out.
    auto& heard = Listen(AdFormat::Rewarded);
    AdMediationSdk::ShowInterstitial("a");
    AdMediationSdk::ShowRewardedAd("b");
    Seconds(0.1);
    EXPECT_EQ(Names(heard), std::vector<std::string>{"display-failed"});
}

TEST_F(AdStandInTest, ViewsPayOnceWhenFirstShownAndAnswerTaps) {
    auto& heard = Listen(AdFormat::Banner);
    AdMediationSdk::CreateAdView(AdFormat::Banner, "banner", AdViewPosition::TopLeft);
    Seconds(1);
    // Creating a view loads it without a separate call, yet it stays hidden and earns nothing
    // until it is shown.
    EXPECT_EQ(Names(heard), std::vector<std::string>{"loaded"});
    ASSERT_TRUE(AdMediationSdk::adView("banner"));
    EXPECT_FALSE(AdMediationSdk::adView("banner")->visible);

    // Position and width are changed while the view is hidden and have to survive the hide and
    // show that follow.
    AdMediationSdk::UpdateAdViewPosition("banner", AdViewPosition::TopCenter);
    AdMediationSdk::SetAdViewWidth("banner", 320);
    AdMediationSdk::ShowAdView("banner");
    AdMediationSdk::HideAdView("banner");
    // The second show must not pay again, so the list below holds a single "revenue".
    AdMediationSdk::ShowAdView("banner");
    Seconds(0.1);
    EXPECT_EQ(Names(heard), (std::vector<std::string>{"loaded", "revenue"}));
    const auto view = *AdMediationSdk::adView("banner");
    EXPECT_EQ(view.position, AdViewPosition::TopCenter);
    EXPECT_EQ(view.width, 320);
    EXPECT_TRUE(view.visible && view.loaded);

    AdMediationSdk::ClickAdView("banner");
    // Long enough for the tap to run its course: the view expands and then collapses by itself.
    Seconds(1.1);
    EXPECT_EQ(Names(heard),
              (std::vector<std::string>{"loaded", "revenue", "clicked", "expanded", "collapsed"}));

    // A view destroyed while it loads never answers.
    heard.clear();
    AdMediationSdk::CreateAdView(AdFormat::MRec, "mrec", AdViewPosition::CenterLeft);
    // This is the same list as heard, and the banner's subscriptions still write to it, so finding
    // it empty also means the banner stayed silent.
    auto& mrec = Listen(AdFormat::MRec);
    AdMediationSdk::DestroyAdView("mrec");
    Seconds(1);
    EXPECT_TRUE(mrec.empty());
    EXPECT_FALSE(AdMediationSdk::adView("mrec"));
}

TEST_F(AdStandInTest, InitialisationAnswersLaterAndTheJournalKeepsNoKey) {
    const std::string key = "SECRETKEY0123456789secretkey";
    int ready = 0;
    // Adds 1 for a successful answer and 0 for a failed one, so two Initialize calls ending at 1
    // means they produced one success between them.
    AdMediationSdk::Initialized().Subscribe([&](bool ok) { ready += ok; });
    AdMediationSdk::Initialize(key, true);
    AdMediationSdk::Initialize(key, true);
    EXPECT_FALSE(AdMediationSdk::isInitialized());
    Seconds(0.5);
    EXPECT_TRUE(AdMediationSdk::isInitialized());
    EXPECT_EQ(ready, 1);
    AdMediationSdk::ShowMediationDebugger();
#ifdef NDEBUG
    // With NDEBUG defined the request to show the debugger has no effect; without it the debugger
    // opens.
    EXPECT_FALSE(AdMediationSdk::debuggerShown());
#else
    EXPECT_TRUE(AdMediationSdk::debuggerShown());
#endif
    std::string all;
    for (const auto& e : PlatformJournal::Since(0)) all += e.dump();
    EXPECT_EQ(all.find(key), std::string::npos);
    // Without this check the one above would also pass on a journal that had recorded nothing. The
    // entry has to say that a key was given, without the key itself.
    EXPECT_NE(all.find("\"key\":\"given\""), std::string::npos);
}

TEST_F(AdStandInTest, TheSecondNetworksConsentFormAnswersWithTheChosenResult) {
    struct Case {
        const char* name;
        BannerNetworkSettings settings;
        bool updateError;
        bool formLoads;
        ConsentStatus after;
    };
    // Left at its defaults, the first set already describes a required consent whose form is
    // available and ends in Obtained; the others change just the fields their case needs.
    BannerNetworkSettings required, notRequired, updateFails, formFails, denied;
    notRequired.consentStatus = ConsentStatus::NotRequired;
    notRequired.consentFormAvailable = false;
    updateFails.consentUpdateFails = true;
    formFails.consentFormLoadFails = true;
    denied.consentFormResult = ConsentStatus::Denied;
    const Case cases[] = {
        {"required", required, false, true, ConsentStatus::Obtained},
        {"not required", notRequired, false, false, ConsentStatus::NotRequired},
        {"update fails", updateFails, true, false, ConsentStatus::Unknown},
        {"form fails", formFails, false, false, ConsentStatus::Required},
        {"denied", denied, false, true, ConsentStatus::Denied},
    };
    for (const auto& c : cases) {
        Runtime::ResetAll();
        BannerNetworkSdk::settings() = c.settings;
        std::vector<std::string> steps;
        // The steps are chained: the form is loaded from the update's callback and shown from the
        // load's callback, and an error or an unavailable form ends the chain there. The recorded
        // steps therefore show how far it got.
        BannerNetworkSdk::RequestConsentInfoUpdate(
            false, [&](const std::optional<std::string>& error) {
                steps.push_back(error ? "update-error" : "updated");
                if (error || !BannerNetworkSdk::isConsentFormAvailable()) return;
                BannerNetworkSdk::LoadConsentForm([&](const std::optional<std::string>& loadError) {
                    steps.push_back(loadError ? "form-error" : "form-loaded");
                    if (loadError) return;
                    BannerNetworkSdk::ShowConsentForm(
                        [&](const std::optional<std::string>&) { steps.push_back("dismissed"); });
                });
            });
        Seconds(0.45);
        EXPECT_TRUE(steps.empty()) << c.name << ": the form answers after its delay";
        Seconds(2);
        // Builds the expected steps from the case's flags. "required" gives updated, form-loaded,
        // dismissed; "form fails" gives updated, form-error; "not required" stops after updated. A
        // denied form is dismissed like an accepted one, and only the final status tells them
        // apart.
        std::vector<std::string> expected = {c.updateError ? "update-error" : "updated"};
        if (c.settings.consentFormAvailable && !c.updateError)
            expected.push_back(c.formLoads ? "form-loaded" : "form-error");
        if (c.formLoads) expected.push_back("dismissed");
        EXPECT_EQ(steps, expected) << c.name;
        EXPECT_EQ(BannerNetworkSdk::consentStatus(), c.after) << c.name;
    }
}

TEST_F(AdStandInTest, TheSecondNetworksBannerLoadsWhenAskedAndFollowsFill) {
    int loaded = 0, failed = 0, paid = 0;
    auto& on = BannerNetworkSdk::Banner();
    on.loaded.Subscribe([&] { ++loaded; });
    on.loadFailed.Subscribe([&](const AdError&) { ++failed; });
    // Counts a payment only when its value is positive and its currency is USD, so a malformed one
    // shows up as a missing count.
    on.paid.Subscribe(
        [&](double value, const std::string& currency) { paid += value > 0 && currency == "USD"; });
    BannerNetworkSdk::LoadBannerView();  // no view yet: nothing happens
    BannerNetworkSdk::CreateBannerView("net-banner", AdViewPosition::TopLeft);
    Seconds(1);
    EXPECT_EQ(loaded, 0) << "creating a view does not load it";
    // The view is shown before it has anything to display, so the payment has to come with the
    // load that follows.
    BannerNetworkSdk::ShowBannerView();
    BannerNetworkSdk::LoadBannerView();
    Seconds(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, 1) << "a shown banner pays when it loads";
    // The fill is changed while the view exists, and the next load has to follow the new setting.
    BannerNetworkSdk::settings().fill = AdFill::NoFill;
    BannerNetworkSdk::LoadBannerView();
    Seconds(1);
    EXPECT_EQ(failed, 1);
    BannerNetworkSdk::DestroyBannerView();
    EXPECT_FALSE(BannerNetworkSdk::hasBannerView());
}

}  // namespace
}  // namespace wm::test
