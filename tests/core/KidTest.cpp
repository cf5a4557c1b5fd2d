// The kid drivers on the game's kid animators: what each operation clears and sets, and the
// breakfast level's seated-idle switch every 10 s, which ends for good once neither is set.

#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "core/Kid.h"
#include "core/Kid2.h"
#include "core/NC_Kid.h"
#include "core/VariableConstants.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// Tests share helpers that build a kid with a loaded animator and a house with a chosen level, the
// two things that the seated-idle switch depends on.
class Kids : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The controllers are loaded from the source tree, so the paths must be set before a test
        // makes a kid.
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    }
    // Works for a driver type with a kidAnimator field. The animator is assigned by hand; a kid
    // made without this step ignores its operations.
    template <class K>
    static K* MakeKid(const char* controller = "kid") {
        wm::GameObject* o = wm::GameObject::Create("Jack");
        auto* animator = o->AddComponent<wm::Animator>();
        animator->SetController(wm::AnimatorController::Load(controller));
        K* kid = o->AddComponent<K>();
        kid->kidAnimator = animator;
        return kid;
    }
    static ReferenceManager* House(int level) {
        auto* house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        house->currentLevel = level;
        return house;
    }
    static bool On(Kid* k, const char* p) { return k->kidAnimator->GetBool(p); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
};

TEST_F(Kids, EachOperationClearsTheLoopingAnimationsButNotIdleOrPlaying) {
    Kid* kid = MakeKid<Kid>();
    kid->PlayKidWalkAnim(1);
    kid->PlayKidEatingAnim(1);
    EXPECT_TRUE(On(kid, "is_walking"));  // eating clears only the second seated idle
    EXPECT_TRUE(On(kid, "is_sit_eating"));

    kid->PlayKidIdleAnim(1);
    kid->PlayKidWalkAnim(1);
    EXPECT_TRUE(On(kid, "is_idle"));
    EXPECT_TRUE(On(kid, "is_walking"));
    EXPECT_FALSE(On(kid, "is_sit_eating"));

    kid->PlayKidPlayingAnim(1);
    kid->PlayKidSitIdleAnim2(1);
    EXPECT_TRUE(On(kid, "is_playing"));
    EXPECT_FALSE(On(kid, "is_walking"));
    // An argument of 0 clears the animation instead of starting it.
    kid->PlayKidSitIdleAnim2(0);
    EXPECT_FALSE(On(kid, "is_sit_idle_2"));

    // Kid2's hand shake is a bool that the others clear.
    Kid2* reduced = MakeKid<Kid2>("kid2");
    reduced->PlayKidHandShakeAnim(1);
    EXPECT_TRUE(reduced->kidAnimator->GetBool("is_hand_shaking"));
    reduced->PlayKidWalkAnim(1);
    EXPECT_FALSE(reduced->kidAnimator->GetBool("is_hand_shaking"));
    EXPECT_TRUE(reduced->kidAnimator->GetBool("is_walking"));
}

TEST_F(Kids, WithoutAnAnimatorNothingHappens) {
    auto* kid = wm::GameObject::Create("Jack")->AddComponent<Kid>();
    kid->PlayKidWalkAnim(1);
    kid->PlayKidSleepAnim(1);
    kid->PlaykidSitIdleAnimsBoth();
    // The switch must not schedule itself either, or it would come back every 10 s with nothing to
    // drive.
    EXPECT_FALSE(kid->IsInvoking());
}

TEST_F(Kids, BreakfastSwitchesTheSeatedIdleEveryTenSecondsUntilNeitherIsSet) {
    ReferenceManager* house = House(VC::LEVEL_MAKE_BREAKFAST_FOR_KID);
    Kid* kid = MakeKid<Kid>();
    kid->PlayKidSitIdleAnim(1);
    // The first call switches at once and schedules the next. Checks at 9.9 and 10.1 s enclose the
    // first timed switch, and the one at 20.1 s follows the second.
    kid->PlaykidSitIdleAnimsBoth();
    EXPECT_TRUE(On(kid, "is_sit_idle_2"));
    Seconds(9.9f);
    EXPECT_TRUE(On(kid, "is_sit_idle_2"));
    Seconds(0.2f);
    EXPECT_TRUE(On(kid, "is_sit_idle"));
    EXPECT_FALSE(On(kid, "is_sit_idle_2"));
    Seconds(10);
    EXPECT_TRUE(On(kid, "is_sit_idle_2"));

    kid->PlayKidWalkAnim(1);  // clears both seated idles: the next check ends the switch
    // Runs past the check at 30 s. It finds neither idle set and doesn't schedule another, which
    // is why setting one again afterwards doesn't revive the switch.
    Seconds(10);
    EXPECT_FALSE(kid->IsInvoking("PlaykidSitIdleAnimsBoth"));
    kid->PlayKidSitIdleAnim(1);
    Seconds(20);
    EXPECT_TRUE(On(kid, "is_sit_idle"));  // not switched again

    // Another level stops the switch as well.
    kid->PlaykidSitIdleAnimsBoth();
    // Started by hand, the switch has turned to the second idle at once; with the level changed,
    // the call due at 10 s leaves it there and ends.
    house->currentLevel = VC::LEVEL_FOOD_SIMPLE;
    Seconds(10.1f);
    EXPECT_TRUE(On(kid, "is_sit_idle_2"));
    EXPECT_FALSE(kid->IsInvoking("PlaykidSitIdleAnimsBoth"));
}

TEST_F(Kids, TheNightKidsSwitchNeedsTheHouseController) {
    NC_Kid* kid = MakeKid<NC_Kid>();
    // Without a house in the scene the call neither switches nor schedules. The house is made
    // after the kid, and the next call finds it.
    kid->PlayKidSitIdleAnim(1);
    kid->PlaykidSitIdleAnimsBoth();
    EXPECT_TRUE(On(kid, "is_sit_idle"));
    EXPECT_FALSE(kid->IsInvoking());

    House(VC::LEVEL_MAKE_BREAKFAST_FOR_KID);
    kid->PlaykidSitIdleAnimsBoth();
    EXPECT_TRUE(On(kid, "is_sit_idle_2"));
    EXPECT_TRUE(kid->IsInvoking("PlaykidSitIdleAnimsBoth"));
}

}  // namespace
