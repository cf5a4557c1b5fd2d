// The small interface pieces the scenes carry: the safe-area fitter and its followers, the
// per-device nudge, the year wheel, the drop-down filler, the falling prop, the banner toggle,
// the menu switches and the reward box's moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FrontendCalls.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "frontend/AddValuesScript.h"
#include "frontend/ButtonAnimatorEnabler.h"
#include "frontend/CoinLayoutEnabled.h"
#include "frontend/FallingObjectOptimized.h"
#include "frontend/PanelToggler.h"
#include "frontend/SafeArea.h"
#include "frontend/SafeAreaManager.h"
#include "frontend/ScaleUpDownAnimation.h"
#include "frontend/SwitchPlatform.h"
#include "frontend/UIAlignment.h"
#include "frontend/year.h"
#include "services/AdManager_Intersititial.h"
#include "support/UiFixture.h"

namespace {

using wm::test::UiFixture;

// A template, not valid JSON until PanelScene has replaced CX and CY with true or false.
// Components refer to objects by path, so renaming an object means changing its paths too. The
// follower has no SafeArea of its own and gets its anchors through the manager.
constexpr const char* kPanel = R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"type": "SafeArea", "fields": {"ConformX": CX, "ConformY": CY}}]},
    {"name": "Follower", "components": [{"type": "RectTransform"}]},
    {"name": "Manager", "components": [{"type": "SafeAreaManager", "fields": {"safeAreaObjects": [
        {"safeArea": "Canvas/Panel", "relativeSafeAreaObjects": [{"relativeObject": "Canvas/Follower"}]}]}}]}]}])";

std::string PanelScene(bool conformX, bool conformY) {
    // Works on a copy. Each find must hit the bare marker first; the field names ConformX and
    // ConformY don't contain CX or CY, so they can't match by accident.
    std::string json = kPanel;
    json.replace(json.find("CX"), 2, conformX ? "true" : "false");
    json.replace(json.find("CY"), 2, conformY ? "true" : "false");
    return json;
}

class SafeAreaFit : public UiFixture {};

TEST_F(SafeAreaFit, ThePanelTakesTheInsetsItConformsToAndTheFollowersTakeTheSameAnchors) {
    struct Case {
        bool x, y;
        glm::vec2 min, max;
    };
    // A 1000 x 500 screen with 100 px cut off at the left and 50 px at the top.
    const Case cases[] = {{true, true, {0.1f, 0}, {1, 0.9f}},
                          {false, true, {0, 0}, {1, 0.9f}},
                          {true, false, {0.1f, 0}, {1, 1}},
                          {false, false, {0, 0}, {1, 1}}};
    // Anchors are fractions of the screen: the left edge is 100 / 1000 = 0.1 and the top is 450 /
    // 500 = 0.9. An axis the panel doesn't conform to keeps the full 0 to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "conform x " << c.x << ", y " << c.y);
        // Each case needs an empty world, or a second Canvas/Panel would make the path lookups
        // ambiguous. The extra pair stays balanced, since the framework calls SetUp before the
        // test and TearDown after it.
        TearDown();
        SetUp();
        // Given as x, y, width and height from the bottom left, so the cut at the top shows only
        // in the height of 450. It is set before Build, so the fitter finds it on its first frame.
        wm::Screen::SetSafeArea({100, 0, 900, 450});
        Build(PanelScene(c.x, c.y));
        Frames(1);
        auto* panel = Get<wm::RectTransform>("Canvas/Panel");
        auto* follower = Get<wm::RectTransform>("Canvas/Follower");
        for (auto* rect : {panel, follower}) {
            EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-5f);
            EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-5f);
            EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-5f);
            EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-5f);
        }
    }
}

TEST_F(SafeAreaFit, AFitterWithoutARectangleSaysSoAndRemovesItsObject) {
    std::vector<std::string> log;
    // The sink writes into a local vector, so Log::Reset has to run before the test returns.
    wm::Log::SetSink([&](wm::Log::Level, std::string_view line) { log.emplace_back(line); });
    // Created without a RectTransform, which leaves the fitter nothing to fit.
    wm::GameObject::Create("Loose")->AddComponent<SafeArea>();
    Frames(1);
    EXPECT_EQ(wm::World::FindByPath("Loose"), nullptr);
    // Stops the test here if nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Loose"), std::string::npos);
    wm::Log::Reset();
}

class MenuWidgets : public UiFixture {};

TEST_F(MenuWidgets, TheDeviceClassComesFromTheScreensShape) {
    struct Case {
        int w, h, expected;
    };
    // The long side over the short one decides: 2340 / 1080 is about 2.17 and gives class 1, 1024
    // / 768 is about 1.33 and gives class 2. Exactly 2.0 is still class 0, and so is a square. A
    // screen of 0 x 0 must also give 0 instead of failing on the division.
    const Case cases[] = {{1920, 1080, 0}, {1080, 1920, 0}, {2340, 1080, 1}, {1024, 768, 2},
                          {1000, 1000, 0}, {0, 0, 0}, {2000, 1000, 0}};
    for (const Case& c : cases) EXPECT_EQ(UIAlignment::DeviceClassOf(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST_F(MenuWidgets, ARectangleTakesItsDeviceClassPlacementUnlessItStretchesOverItsParent) {
    // Both objects carry the same offsets and differ in their anchors: the backdrop spans its
    // parent from 0 to 1, and that alone must keep its placement untouched.
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "UIAlignment", "fields": {
            "ipadRectConfig": {"positionOffset": [30, -40], "scaleOffset": [0.8, 0.7, 5]}}}]},
        {"name": "Backdrop", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [5, 5]}}, {"type": "UIAlignment", "fields": {
            "ipadRectConfig": {"positionOffset": [30, -40], "scaleOffset": [0.8, 0.7, 5]}}}]}]}])");
    // Set before the first frame, which is when the components apply their placement.
    VariableConstants::DEVICE_RESULATION_ID = 2;
    Frames(1);
    auto* badge = Get<wm::RectTransform>("Canvas/Badge");
    EXPECT_EQ(badge->anchoredPosition(), glm::vec2(30, -40));
    // Only x and y of the scale are taken; the 5 given for z is ignored and z stays 1.
    EXPECT_EQ(badge->transform()->localScale(), glm::vec3(0.8f, 0.7f, 1));
    auto* backdrop = Get<wm::RectTransform>("Canvas/Backdrop");
    EXPECT_EQ(backdrop->anchoredPosition(), glm::vec2(5, 5));
    EXPECT_EQ(backdrop->transform()->localScale(), glm::vec3(1));
    // The device class is static, so it is put back for the tests that follow.
    VariableConstants::DEVICE_RESULATION_ID = 0;
}

TEST_F(MenuWidgets, TheYearWheelShowsItsYearsAndTheCentredOneIsTheAnswer) {
    // Each entry shows startingYear plus its ID: -1 gives 1989, 0 gives 1990 and 1 gives 1991. The
    // entry with ID 0 is the centred one.
    Build(R"([{"name": "Wheel", "components": [{"type": "year", "fields": {"startingYear": 1990,
        "Dimcolor": [0.5, 0.5, 0.5, 1], "WhiteColor": [1, 1, 1, 1]}}], "children": [
        {"name": "Above", "components": [{"type": "Text"}, {"type": "scrocontroller", "fields": {"ID": -1, "text": "Wheel/Above"}}]},
        {"name": "Centre", "components": [{"type": "Text"}, {"type": "scrocontroller", "fields": {"ID": 0, "text": "Wheel/Centre"}}]},
        {"name": "Below", "components": [{"type": "Text"}, {"type": "scrocontroller", "fields": {"ID": 1, "text": "Wheel/Below"}}]}]}])");
    Frames(1);
    // Calls the scroll handler directly, as nothing here drags the wheel. Each entry then sets its
    // own text, size and colour.
    for (const char* entry : {"Wheel/Above", "Wheel/Centre", "Wheel/Below"})
        Get<scrocontroller>(entry)->OnScrolled();
    EXPECT_EQ(Get<wm::Text>("Wheel/Above")->text, "1989");
    EXPECT_EQ(Get<wm::Text>("Wheel/Below")->fontSize, 100);
    EXPECT_EQ(Get<wm::Text>("Wheel/Below")->color.r, 0.5f);
    EXPECT_EQ(Get<wm::Text>("Wheel/Centre")->fontSize, 136);
    // The answer is the centred entry's text, handed over as a string and not as a number.
    EXPECT_EQ(FrontendCalls::PickedYear(), std::optional<std::string>("1990"));
}

TEST_F(MenuWidgets, TheDropDownFillerAddsTheNumbersAfterItsStartUpToItsEnd) {
    auto* object = wm::GameObject::Create("Days");
    auto* dropdown = object->AddComponent<wm::Dropdown>();
    // An option left from before must be replaced: were it kept, the list would hold 32 entries
    // and begin with "stale".
    dropdown->AddOptions({"stale"});
    auto* filler = object->AddComponent<AddValuesScript>();
    // The start is left out and the end is included, so 0 and 31 give the days 1 to 31.
    filler->startValue = 0;
    filler->endValue = 31;
    filler->AddValues();
    ASSERT_EQ(dropdown->options.size(), 31u);
    EXPECT_EQ(dropdown->options.front().text, "1");
    EXPECT_EQ(dropdown->options.back().text, "31");
}

TEST_F(MenuWidgets, AFallingPropRestsOnTheGroundWhateverItsSpeed) {
    // The box is 1 high and centred at -0.5, which puts its top at 0, the height where the props
    // must stop.
    Build(R"([{"name": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]}])");  // its top at 0
    struct Case {
        float height, speed;
        int frames;
    };
    // Within the check it snaps at once; a fast fall takes steps longer than the check.
    const Case cases[] = {{0.03f, 5, 1}, {2, 5, 40}, {2, 30, 10}};
    // At 60 frames a second, speed 5 moves about 0.083 a frame and needs some 24 frames for a
    // height of 2. Speed 30 moves 0.5 a frame and could step through the surface if the landing
    // were judged by the short check alone.
    for (const Case& c : cases) {
        auto* prop = wm::GameObject::Create("Prop")->AddComponent<FallingObjectOptimized>();
        prop->fallSpeed = c.speed;
        prop->transform()->SetPosition({0, c.height, 0});
        Frames(c.frames);
        EXPECT_NEAR(prop->transform()->position().y, 0, 1e-4f) << "from " << c.height << " at " << c.speed;
        EXPECT_FALSE(prop->isFalling);
        // Half a second more shows that a landed prop neither sinks nor starts falling again.
        Frames(30);
        EXPECT_NEAR(prop->transform()->position().y, 0, 1e-4f) << "it stays";
        // Destroy takes effect later, so the frame after it clears this prop away before the next
        // one is dropped.
        wm::Destroy(prop->gameObject());
        Frames(1);
    }
}

TEST_F(MenuWidgets, AFullScreenPanelHidesTheBannerWhileItIsUp) {
    std::vector<bool> raised;
    AdManager_Intersititial::OnPanelToggle.Subscribe([&](bool show) { raised.push_back(show); });
    auto* keeps = wm::GameObject::Create("Store")->AddComponent<PanelToggler>();
    auto* quiet = wm::GameObject::Create("Quiz");
    // Hidden before the component is added, so its first enable happens at the SetActive(true)
    // below and the order of the events is known.
    quiet->SetActive(false);
    quiet->AddComponent<PanelToggler>()->IsShowOnDisable = false;
    Frames(1);
    quiet->SetActive(true);
    keeps->gameObject()->SetActive(false);
    quiet->SetActive(false);
    // The store coming up raises false, the quiz coming up raises false, and the store closing
    // raises true. The quiz closing adds nothing, because its IsShowOnDisable is off.
    EXPECT_EQ(raised, (std::vector<bool>{false, false, true}));
}

TEST_F(MenuWidgets, TheMenuSwitchesShowAndreEnableWhatTheyOwn) {
    auto* layout = wm::GameObject::Create("Layout");
    auto* android = wm::GameObject::Create("Android", layout->transform());
    auto* ios = wm::GameObject::Create("Ios", layout->transform());
    // The objects start in the opposite state to the one expected at the end, so a component that
    // did nothing would fail the test. The same goes for the button made non-interactable below.
    android->SetActive(false);
    auto* platform = layout->AddComponent<SwitchPlatform>();
    platform->btns_android = android;
    platform->btn_ios = ios;
    auto* coins = wm::GameObject::Create("Coins");
    auto* buy = wm::GameObject::Create("Buy", coins->transform())->AddComponent<wm::Button>();
    buy->SetInteractable(false);
    // Hidden before CoinLayoutEnabled is added, so that showing it later is the enable that makes
    // the button usable again.
    coins->SetActive(false);
    coins->AddComponent<CoinLayoutEnabled>();
    auto* pulse = wm::GameObject::Create("Pulse");
    auto* animator = pulse->AddComponent<wm::Animator>();
    auto* enabler = pulse->AddComponent<ButtonAnimatorEnabler>();
    // The enabler hasn't had a frame yet and so hasn't found its animator. Hiding it now leaves
    // the animator on; only the second hide, after a frame has run, turns it off.
    pulse->SetActive(false);
    EXPECT_TRUE(animator->enabled()) << "hidden before its start: nothing changes";
    pulse->SetActive(true);
    Frames(1);
    coins->SetActive(true);
    pulse->SetActive(false);
    EXPECT_TRUE(android->activeSelf());
    EXPECT_FALSE(ios->activeSelf());
    EXPECT_TRUE(buy->interactable());
    EXPECT_TRUE(enabler->HasAnimator);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(MenuWidgets, TheRewardBoxHidesItsRewardsThenOpensItsLidAndRaisesTheCoins) {
    // The lid, the coin text and the gift are linked by path, and all three are children of the
    // box that moves them.
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Box", "components": [{"type": "RectTransform"}, {"type": "ScaleUpDownAnimation", "fields": {
            "ObjectToShake": "Canvas/Box/Lid", "textCoinsGet": "Canvas/Box/Coins", "AllRewards": ["Canvas/Box/Gift"]}}],
         "children": [{"name": "Lid", "components": [{"type": "RectTransform"}]},
                      {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                      {"name": "Gift", "components": [{"type": "RectTransform"}]}]}]}])");
    // The rewards are hidden by the box's start, so the gift is checked before OpenBox is called.
    Frames(1);
    auto* box = Get<ScaleUpDownAnimation>("Canvas/Box");
    EXPECT_FALSE(At("Canvas/Box/Gift")->activeSelf());
    box->OpenBox();
    Frames(30);  // half a second
    EXPECT_FALSE(At("Canvas/Box/Lid")->activeSelf()) << "the lid flew off";
    EXPECT_EQ(At("Canvas/Box")->transform()->localScale(), glm::vec3(1));
    // Half a second in, the lid is gone but the coins are still on their way, so the rise is a
    // movement and not a jump.
    EXPECT_NE(At("Canvas/Box/Coins")->transform()->localPosition().y, 600);
    // Together with the first 30 frames this makes two seconds, by which time the coins must have
    // come to rest at 600.
    Frames(60 + 30);
    EXPECT_NEAR(At("Canvas/Box/Coins")->transform()->localPosition().y, 600, 1e-3f);
}

}  // namespace
