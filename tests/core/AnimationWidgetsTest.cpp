/*
 * Steps small animation and turning scripts through a fixed number of frames and compares the
 * scales, colours, flags and directions they leave behind. Objects from Make start inactive: a
 * test sets the fields and the starting pose, then activates the object so that the script starts
 * from those values, then lets frames pass. Sixty frames count as one second, and many checks sit
 * a frame or two past a boundary so that they do not depend on the exact frame of a change.
 */
#include <gtest/gtest.h>

#include "core/AnimmationEventHandler.h"
#include "core/AutoRotate.h"
#include "core/CameraFollowObject.h"
#include "core/Navigation.h"
#include "core/OLV_Cursor.h"
#include "core/ObjectScaleAnimator.h"
#include "core/SurpriseBoxAnimation.h"
#include "core/SwitchAnimation.h"
#include "core/UIEffects.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "support/PrefsFixture.h"

namespace {

using AnimationWidgets = wm::test::PrefsFixture;

// The object is deactivated before T is added, which holds back T's start-up until the test
// activates it. In the other order T would wake with its default fields and miss what the test
// sets.
template <class T>
T* Make(const std::string& name = "object") {
    auto* object = wm::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

// The tests here scale all axes alike, so x stands for the whole scale.
float ScaleX(const wm::Component* c) { return c->transform()->localScale().x; }

TEST_F(AnimationWidgets, TheScalePulseGrowsAndShrinksInTimeOrStays) {
    struct Case {
        bool repeatable;
        float multiplier, speed;
        float atOne, atTwo, atThree;  // x scale after 1, 2 and 3 s, from 2
    };
    // The peak is 2 * 1.2 = 2.4, and the times fit a half pulse of 2 / speed seconds: speed 2 is
    // up at 1 s, back at 2 s and up again at 3 s. Speed 0 must leave the scale at 2 rather than
    // divide by zero.
    const Case cases[] = {
        {true, 1.2f, 2, 2.4f, 2, 2.4f},
        {false, 1.2f, 2, 2, 2, 2},
        {true, 1.2f, 0, 2, 2, 2},
        {true, 1.2f, 4, 2, 2, 2},  // halves of 0.5 s: back at every whole second
    };
    for (const Case& c : cases) {
        auto* pulse = Make<ObjectScaleAnimator>();
        pulse->repeatable = c.repeatable;
        pulse->scaleMultiplyer = c.multiplier;
        pulse->speed = c.speed;
        pulse->transform()->SetLocalScale(glm::vec3(2));
        pulse->gameObject()->SetActive(true);
        Frames(1);  // it starts
        Frames(60);
        EXPECT_NEAR(ScaleX(pulse), c.atOne, 0.03f) << c.repeatable << " " << c.speed;
        Frames(60);
        EXPECT_NEAR(ScaleX(pulse), c.atTwo, 0.03f) << c.repeatable << " " << c.speed;
        Frames(60);
        EXPECT_NEAR(ScaleX(pulse), c.atThree, 0.03f) << c.repeatable << " " << c.speed;
        // Removes the object at once, so it does not go on pulsing during the next case.
        wm::DestroyImmediate(pulse->gameObject());
    }
}

TEST_F(AnimationWidgets, TheSurpriseBoxBouncesAroundItsRestScaleForever) {
    auto* box = Make<SurpriseBoxAnimation>();
    box->transform()->SetLocalScale(glm::vec3(3));
    box->gameObject()->SetActive(true);
    // Kept across all five cycles, so a bounce that took the current scale as its new rest would
    // push it past the limit. The limit is 3 * 1.2 = 3.6.
    float peak = 0;
    for (int cycle = 0; cycle < 5; ++cycle) {
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            peak = std::max(peak, ScaleX(box));
        }
        EXPECT_LE(peak, 3.6f + 1e-3f) << cycle;
    }
    // The loop only proves the peak is not passed; this proves it is reached.
    EXPECT_NEAR(peak, 3.6f, 0.01f);
    // Every down phase ends on the rest scale.
    float low = 10;
    // Two more seconds, looking for the lowest point. A value under 3 would mean the box shrinks
    // below its rest scale, a higher one that it never gets back.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, ScaleX(box));
    }
    EXPECT_NEAR(low, 3, 0.01f);
}

TEST_F(AnimationWidgets, PanelEffectsPopAndFadeOnlyForTheirTwoKinds) {
    struct Case {
        UIEffects::EffectType type;
        bool image;
        float scaleAtStart, alphaAtStart, scaleAfter, alphaAfter;
    };
    using T = UIEffects::EffectType;
    // An alpha of -1 means there is no image. Popup goes from 0 to full scale 1, not back to the
    // panel's 0.5, and leaves alpha alone; Fade takes alpha from 0 to 1, not to the earlier 0.7,
    // and leaves the scale alone.
    const Case cases[] = {
        {T::Popup, true, 0, 0.7f, 1, 0.7f},
        {T::Fade, true, 0.5f, 0, 0.5f, 1},
        {T::Fade, false, 0.5f, -1, 0.5f, -1},
        {T::CutOff, true, 0.5f, 0.7f, 0.5f, 0.7f},
        {T::Flip, true, 0.5f, 0.7f, 0.5f, 0.7f},
    };
    for (const Case& c : cases) {
        auto* effects = Make<UIEffects>();
        effects->effectType = c.type;
        effects->transform()->SetLocalScale(glm::vec3(0.5f));
        wm::Image* image = c.image ? effects->gameObject()->AddComponent<wm::Image>() : nullptr;
        if (image) image->color.a = 0.7f;
        effects->gameObject()->SetActive(true);
        // Read before any frame has passed: the effect must set its first value on activation, or
        // the panel would show for a frame in its old state.
        const float alpha = image ? image->color.a : -1;
        EXPECT_FLOAT_EQ(ScaleX(effects), c.scaleAtStart) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(alpha, c.alphaAtStart) << static_cast<int>(c.type);
        Frames(62);
        EXPECT_NEAR(ScaleX(effects), c.scaleAfter, 1e-4f) << static_cast<int>(c.type);
        EXPECT_NEAR(image ? image->color.a : -1, c.alphaAfter, 1e-4f) << static_cast<int>(c.type);
    }
}

TEST_F(AnimationWidgets, APopDownCanHideThePanelAtItsEnd) {
    auto* effects = Make<UIEffects>();
    effects->effectType = UIEffects::EffectType::Popup;
    effects->disableOnEnd = true;
    effects->gameObject()->SetActive(true);
    // Lets the opening finish first. The panel is still active halfway through the later pop-down,
    // so disableOnEnd does not act at the end of the opening.
    Frames(62);
    effects->PopDown();
    Frames(30);
    EXPECT_TRUE(effects->gameObject()->activeSelf());
    // 30 + 32 frames bring the pop-down just past one second, where the panel is switched off.
    Frames(32);
    EXPECT_FALSE(effects->gameObject()->activeSelf());
}

TEST_F(AnimationWidgets, TheCursorBlinksBetweenItsHandsEveryHalfSecond) {
    using Quendax::Orlivane::Components::OLV_Cursor;
    auto* cursor = Make<OLV_Cursor>();
    cursor->Hand_Grab_Open_Image = wm::GameObject::Create("open")->AddComponent<wm::Image>();
    cursor->Hand_Grab_Close_Image = wm::GameObject::Create("closed")->AddComponent<wm::Image>();
    cursor->gameObject()->SetActive(true);
    auto open = [&] { return cursor->Hand_Grab_Open_Image->gameObject()->activeSelf(); };
    auto closed = [&] { return cursor->Hand_Grab_Close_Image->gameObject()->activeSelf(); };
    EXPECT_TRUE(open());
    EXPECT_FALSE(closed());
    // A blink takes 30 frames; the two extra put this check, and the one after 30 more, just past
    // the switch.
    Frames(32);
    EXPECT_FALSE(open());
    EXPECT_TRUE(closed());
    Frames(30);
    EXPECT_TRUE(open());

    auto* half = Make<OLV_Cursor>("half");  // one image missing: nothing changes
    half->Hand_Grab_Open_Image = wm::GameObject::Create("open2")->AddComponent<wm::Image>();
    half->Hand_Grab_Open_Image->gameObject()->SetActive(false);
    half->gameObject()->SetActive(true);
    // Past the first blink at 30 frames but short of the second at 60, so the flag has flipped
    // just once while the image stayed as it was.
    Frames(40);
    EXPECT_FALSE(half->Hand_Grab_Open_Image->gameObject()->activeSelf());
    EXPECT_FALSE(half->isHandGrabToggle);  // the blink still runs
}

TEST_F(AnimationWidgets, EachAnimationEventFiresTheNextListUntilNoneIsLeft) {
    auto* relay = Make<AnimmationEventHandler>();
    std::vector<int> fired;
    relay->My_events.resize(2);
    relay->My_events[0].AddListener([&] { fired.push_back(0); });
    relay->My_events[1].AddListener([&] { fired.push_back(1); });
    relay->gameObject()->SetActive(true);
    // Two lists and three calls: the third has no list left, so it fires nothing and logs the one
    // "not enabled" message counted below.
    for (int i = 0; i < 3; ++i) relay->Call_Animation_Event();
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("not enabled") != std::string::npos; }), 1);
    // Switching the object off and on starts again from the first list, so the next call adds
    // another 0.
    relay->gameObject()->SetActive(false);
    relay->gameObject()->SetActive(true);
    relay->Call_Animation_Event();
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 0}));
}

TEST_F(AnimationWidgets, TheCryFlagStartsOnAndFlipsEveryThreeSeconds) {
    auto* object = wm::GameObject::Create("baby");
    auto* animator = object->AddComponent<wm::Animator>();
    // The controller with its "cry" parameter is in place before SwitchAnimation is added, because
    // this object is active from the start and the script sets that flag.
    animator->SetController(wm::AnimatorController::Parse(wm::Json::parse(
        R"({"name": "Baby", "parameters": [{"name": "cry", "type": "bool"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})")));
    object->AddComponent<SwitchAnimation>();
    // This frame starts the script, so the two checks after it fall just past 3 and 6 seconds.
    Frames(1);
    EXPECT_TRUE(animator->GetBool("cry"));
    Frames(60 * 3);
    EXPECT_FALSE(animator->GetBool("cry"));
    Frames(60 * 3);
    EXPECT_TRUE(animator->GetBool("cry"));
}

TEST_F(AnimationWidgets, TurnersFaceTheirTargetsAndTheSpinKeepsItsRate) {
    auto* target = wm::GameObject::Create("target")->transform();
    target->SetPosition({10, 0, 0});
    auto* follower = Make<CameraFollowObject>("follower");
    follower->TargetObject = target;
    follower->gameObject()->SetActive(true);
    // The follower starts facing +z with the target along +x; two seconds give it time to finish
    // the turn.
    Frames(120);
    EXPECT_NEAR(follower->transform()->forward().x, 1, 1e-3f);

    auto* pointer = Make<Navigation>("pointer");
    pointer->NavigationPointerHolder = wm::GameObject::Create("arrow")->transform();
    pointer->navigatePointerTarget = target;
    pointer->transform()->SetPosition({10, 0, -5});
    pointer->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_NEAR(pointer->NavigationPointerHolder->forward().x, 0, 1e-4f);  // off: not turned
    // Seen from the origin the target lies along +x, so once the flag is on the arrow's forward x
    // must reach 1 within two frames.
    pointer->transform()->SetPosition({0, 0, 0});
    pointer->isNavigationPointer = true;
    Frames(2);
    EXPECT_NEAR(pointer->NavigationPointerHolder->forward().x, 1, 1e-4f);

    auto* spin = Make<AutoRotate>("spin");
    // 90 degrees a second for 60 frames is a quarter turn about y, which carries forward from +z
    // to +x. The 0.01 tolerance allows about 8 degrees, or five frames of 1.5 degrees.
    spin->Speed = {0, 90, 0};
    spin->gameObject()->SetActive(true);
    Frames(60);
    EXPECT_NEAR(spin->transform()->forward().x, 1, 0.01f);
}

}  // namespace
