// Washing in the house as it ships: the feeder level's dirty feeder washed under the kitchen
// tap by the water itself, and the basins' hand washing after the diaper is thrown away.

#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/house/FeederPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/WashHandPickup.h"
#include "chapters/house/WashObject.h"
#include "chapters/house/WashPickup.h"
#include "core/VariableConstants.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;

class WashInHouse : public wm::test::HouseSceneFixture {
protected:
    static ReferenceManager& House() { return *ReferenceManager::Instance(); }
    // A missing object is recorded as a failure and null comes back. ASSERT cannot be used here,
    // because it needs a function that returns void, so the test goes on after the failure.
    static wm::GameObject* At(const char* path) {
        wm::GameObject* o = wm::World::FindByPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    // The -1 lies outside the fade, which runs from 0 for dirty to 1 for clean, so a missing
    // object, renderer or material matches neither expectation.
    static float Blend(const char* path) {
        wm::GameObject* o = At(path);
        auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr;
        return renderer && renderer->material() ? renderer->material()->GetFloat("_Blend") : -1;
    }
};

// The feeder in the hand is an object of its own: the pickup sits on the kitchen's feeder, while
// the water washes this one.
constexpr const char* kHeldFeeder = "FPS Player/Pivot/Main Camera/Hands/FeederHand/Feeder";

TEST_F(WashInHouse, TheFeederLevelsDirtyFeederIsWashedByTheTapsWaterAndTheLevelMovesOn) {
    ReferenceManager& house = House();
    VC::current_level_id = VC::LEVEL_FEEDER_SIMPLE;
    house.InitLevel(VC::LEVEL_FEEDER_SIMPLE, true);
    Frames(2);
    ASSERT_FALSE(house.isWashed);

    wm::GameObject* feeder = At("Environment/Kitchen/Feeder");
    ASSERT_NE(feeder, nullptr);
    feeder->GetComponent<FeederPickup>()->PickUpItem();
    ASSERT_TRUE(house.HasBabyItem);
    ASSERT_TRUE(house.isWashable);
    wm::GameObject* held = At(kHeldFeeder);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->activeInHierarchy()) << "the dirty feeder is in the hand";
    EXPECT_EQ(Blend("FPS Player/Pivot/Main Camera/Hands/FeederHand/Feeder/FeederHandBottle"), 0);

    At("Environment/Kitchen/KitchenTapGroup/KitchenTap")->GetComponent<WashPickup>()->PickUpItem();
    ASSERT_NE(house.tapWater, nullptr);
    EXPECT_TRUE(house.tapWater->isPlaying()) << "the tap runs";
    // Stays -1 unless some frame shows the bar between 0.3 and 0.7, so a wash that jumped straight
    // to done would fail the check after the loop.
    float midway = -1;
    // Nothing here calls the wash; the tap's particles have to hit the held feeder themselves, so
    // the moment is not fixed. The loop stops at completion and gives up after 360 frames.
    for (int frame = 0; frame < 360 && !house.isWashed; ++frame) {
        Frames(1);
        if (house.isWashing && house.progress > 0.3f && house.progress < 0.7f) midway = house.progress;
    }
    EXPECT_GT(midway, 0) << "the wash filled its bar while the water ran";
    ASSERT_TRUE(house.isWashed) << "the water reached the held feeder and its wash completed";
    EXPECT_TRUE(held->GetComponent<WashObject>()->isDone);
    EXPECT_FALSE(house.isWashing);
    EXPECT_NEAR(Blend("FPS Player/Pivot/Main Camera/Hands/FeederHand/Feeder/FeederHandBottle"), 1, 1e-3f);
    Frames(2);
    // isEmitting is asked and not isPlaying, because drops already in the air may live on after
    // the tap is shut.
    EXPECT_FALSE(house.tapWater->isEmitting()) << "the completed wash turned the tap off";
    ASSERT_GT(house.levelPaths.size(), 9u);
    EXPECT_TRUE(house.levelPaths[9]->activeSelf()) << "the next trail shows";
    // The expected line comes from the loaded texts, so their wording can change without touching
    // the test; the size check guards index 2.
    const auto& steps = MsgArray::Instance()->taskMsgList[VC::LEVEL_FEEDER_SIMPLE];
    ASSERT_GT(steps.size(), 2u);
    EXPECT_EQ(house.currentTaskMsg->text, steps[2]);
}

TEST_F(WashInHouse, TheBasinWashesTheHandsOnlyOnceTheDiaperIsThrownAway) {
    ReferenceManager& house = House();
    VC::current_level_id = VC::LEVEL_DIAPER_CHANGE_SIMPLE;
    house.InitLevel(VC::LEVEL_DIAPER_CHANGE_SIMPLE, true);
    Frames(2);
    auto* basin = At("Environment/Bathroom/WashEmptyHand")->GetComponent<WashHandPickup>();
    ASSERT_NE(basin, nullptr);
    basin->PickUpItem();
    EXPECT_FALSE(house.isWashingHand) << "the diaper is still on the baby";
    // Setting the flag replaces playing the diaper throw, and it is the one thing that changes
    // between the refused use and the accepted one.
    house.isThrownToBasket = true;
    basin->PickUpItem();
    EXPECT_TRUE(house.isWashingHand);
    ASSERT_NE(house.hose2, nullptr);
    EXPECT_TRUE(house.hose2->isPlaying()) << "the basin's water runs";
}

}  // namespace
