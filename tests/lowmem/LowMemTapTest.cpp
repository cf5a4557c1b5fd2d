// The low-memory house's tap: nothing to wash is refused; the first use runs the water and
// puts the player at the sink's pose, a second use while it runs is refused; once the item
// is washed the use stops the water and puts the player back. A level reset stops it too.
// The wash bar fills at each wash's rate with its percentage; the use button's icon follows
// what the use-ray rests on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/PrefsFixture.h"

namespace {

using led::ReferenceManagerLED;

// Builds a player, a look component on the pivot below it, a hose with water and a progress panel,
// all by hand. The hose and the panel start inactive, so finding them active means the tap
// switched them on.
class LowMemTap : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<ReferenceManagerLED>();
        house->fpsPlayer = wm::GameObject::Create("FPS Player");
        // Away from the sink, so both the move there and the return can be seen in the position.
        house->fpsPlayer->transform()->SetPosition({-6, 1.3, -24});
        wm::GameObject* pivot = wm::GameObject::Create("Pivot", house->fpsPlayer->transform());
        look = pivot->AddComponent<SmoothMouseLook>();
        house->fpsCamera = pivot;
        house->hose1 = wm::GameObject::Create("Hose1");
        water = house->hose1->AddComponent<wm::ParticleSystem>();
        house->hose1->SetActive(false);
        house->ProgressPanel = wm::GameObject::Create("ProgressPanel");
        house->progressbar = house->ProgressPanel->AddComponent<wm::Slider>();
        house->progressText = wm::GameObject::Create("Label", house->ProgressPanel->transform())->AddComponent<wm::Text>();
        house->ProgressPanel->SetActive(false);
        Frames(1);
    }
    glm::vec3 Where() const { return house->fpsPlayer->transform()->position(); }

    ReferenceManagerLED* house = nullptr;
    SmoothMouseLook* look = nullptr;
    wm::ParticleSystem* water = nullptr;
};

TEST_F(LowMemTap, TheWaterRunsAtTheSinkUntilTheItemIsWashedThenThePlayerGoesBack) {
    house->OnbtnClicked();
    EXPECT_FALSE(house->tapRunning) << "nothing held to wash";
    EXPECT_EQ(Where(), glm::vec3(-6, 1.3, -24));

    // Stands in for holding something that can be washed; the press before it was refused for want
    // of this flag.
    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->tapRunning);
    EXPECT_TRUE(house->hose1->activeSelf());
    EXPECT_TRUE(water->isPlaying());
    EXPECT_NEAR(glm::length(Where() - glm::vec3(-10.46089f, 1.299995f, -30.305f)), 0, 1e-3f);
    EXPECT_FALSE(look->enabled()) << "the pose holds the view";

    // isWashed is still false, so this press must change nothing. Had it stored the player's place
    // anew, it would have stored the sink, and the return checked below would fail.
    house->OnbtnClicked();
    EXPECT_NEAR(glm::length(Where() - glm::vec3(-10.46089f, 1.299995f, -30.305f)), 0, 1e-3f)
        << "a second use while the water runs starts nothing over";

    // Set by hand instead of filling the bar; it turns the next press from a refused one into the
    // one that ends the wash.
    house->isWashed = true;
    house->OnbtnClicked();
    EXPECT_FALSE(house->tapRunning);
    EXPECT_FALSE(water->isPlaying());
    // Compared exactly, without a tolerance, since the player gets back the very place held before
    // the wash.
    EXPECT_EQ(Where(), glm::vec3(-6, 1.3, -24));
    EXPECT_TRUE(look->enabled());
}

TEST_F(LowMemTap, ALevelResetStopsTheRunningWater) {
    house->isWashable = true;
    house->OnbtnClicked();
    house->ResetAllObjects();
    EXPECT_FALSE(house->tapRunning);
    EXPECT_FALSE(house->hose1->activeSelf());
    // Set again so that the second run does not depend on whether the reset clears the flag.
    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->tapRunning) << "the next level's tap runs again";
}

// Frames until the bar is full, at 60 a second.
int FramesToFill(ReferenceManagerLED& house) {
    // Calls SetProgress directly instead of running frames, so each call adds one frame's share to
    // the bar. The limit of 1000 ends the loop if the bar never moves, and the count then fails
    // the check instead of hanging the test.
    int frames = 0;
    while (house.progress < 1 && frames < 1000) {
        house.SetProgress();
        ++frames;
    }
    return frames;
}

TEST_F(LowMemTap, TheBarFillsAtEachWashsRateShowingItsPercentage) {
    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->ProgressPanel->activeSelf()) << "the tap shows the bar";
    EXPECT_EQ(house->progressText->text, "0%");
    // At 0.5 a second and 60 frames a second each call adds 1/120, so 120 calls fill the bar. The
    // tolerance of one call covers rounding in the repeated sum.
    EXPECT_NEAR(FramesToFill(*house), 120, 1) << "the pacifier: 2 s at 0.5 a second";
    EXPECT_EQ(house->progressText->text, "100%");
    house->isWashed = true;
    house->OnbtnClicked();
    EXPECT_FALSE(house->ProgressPanel->activeSelf()) << "the wash's end hides it";

    house->StartWashHandAnim();
    EXPECT_TRUE(house->ProgressPanel->activeSelf());
    EXPECT_EQ(house->progressText->text, "0%");
    // Each frame adds 0.4/60, so 149 frames reach about 0.993 and 151 about 1.007. The exact end
    // at 150 is stepped over because rounding could tip it either way.
    Frames(149);
    EXPECT_FALSE(house->isHandWashed);
    EXPECT_TRUE(house->ProgressPanel->activeSelf());
    Frames(2);
    EXPECT_TRUE(house->isHandWashed) << "the hands: 2.5 s at 0.4 a second";
    EXPECT_FALSE(house->ProgressPanel->activeSelf());

    struct Case {
        float progress;
        const char* text;
    };
    // halves go to the even neighbour; past full it still reads full
    const Case cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {0.999f, "100%"}, {1.3f, "100%"}};
    // A rate of 0 keeps SetProgress from adding anything, so the values set by hand in the loop
    // are shown as they are. For example 0.125 is 12.5 percent and reads 12%, while 0.375 is 37.5
    // and reads 38%.
    house->ShowProgressBar(0);
    for (const Case& c : cases) {
        house->progress = c.progress;
        house->SetProgress();
        EXPECT_EQ(house->progressText->text, c.text) << c.progress;
        // The slider stops at 1 even where progress itself has gone past it, as with 1.3.
        EXPECT_FLOAT_EQ(house->progressbar->value(), std::min(c.progress, 1.0f)) << c.progress;
    }
}

TEST_F(LowMemTap, ALevelResetHidesTheBar) {
    // The wash is started but not finished, so only the reset can have hidden the bar.
    house->isWashable = true;
    house->OnbtnClicked();
    house->ResetAllObjects();
    EXPECT_FALSE(house->ProgressPanel->activeSelf());
}

TEST_F(LowMemTap, TheUseButtonShowsTheIconOfWhatTheRayRestsOn) {
    house->btnUse = wm::GameObject::Create("UseButton");
    house->btnUse->SetActive(false);
    house->touchButtonSpriteAnimator = house->btnUse->AddComponent<wm::Image>();
    // Each name carries its index, so a wrong icon in a failed check shows which index was picked.
    for (int i = 0; i < 11; ++i) house->images.push_back("icon" + std::to_string(i));
    struct Case {
        const char* hit;
        bool holding;
        const char* icon;
    };
    // WashEmpty depends on the hands: icon 4 while holding something, icon 10 with nothing held.
    // WashEmptyHand gives 10 even while holding. Both toilet names give 9, and names with no use
    // of their own, such as Drawer, fall back to 0.
    const Case cases[] = {{"basket", false, "icon5"},        {"Toilet", false, "icon9"},
                          {"toilet2", true, "icon9"},        {"WashEmpty", true, "icon4"},
                          {"WashEmpty", false, "icon10"},    {"WashEmptyHand", true, "icon10"},
                          {"Choosni", false, "icon0"},       {"Drawer", true, "icon0"}};
    for (const Case& c : cases) {
        // Cleared so that an icon left by the case before cannot pass for a new one, as it could
        // where two neighbouring cases both expect icon9.
        house->touchButtonSpriteAnimator->sprite.clear();
        house->HasBabyItem = c.holding;
        auto* collider = wm::GameObject::Create(c.hit)->AddComponent<wm::BoxCollider>();
        house->onItemHit(collider);
        EXPECT_EQ(house->touchButtonSpriteAnimator->sprite, c.icon) << c.hit << (c.holding ? " holding" : "");
        EXPECT_TRUE(house->btnUse->activeSelf()) << c.hit;
    }
    const int heard = house->itemHits;
    // A null collider must be accepted and still raise the counter by exactly one.
    house->onItemHit(nullptr);
    EXPECT_EQ(house->itemHits, heard + 1) << "a hit of nothing is still heard";
    // Only indexes 0 to 2 remain, while basket asks for 5, so the index has to be checked against
    // the list before the sprite is replaced.
    house->images.resize(3);
    house->touchButtonSpriteAnimator->sprite = "kept";
    house->onItemHit(wm::GameObject::Create("basket")->AddComponent<wm::BoxCollider>());
    EXPECT_EQ(house->touchButtonSpriteAnimator->sprite, "kept") << "an icon the scene lacks changes nothing";
}

}  // namespace
