// The cradle baby of the real house: the pacifier or the feeder quiets its crying before it
// drinks, and it is dressed and coloured through its own parts.

#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "core/SoundsManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "player/Baby.h"
#include "player/BabyStoreAttributes.h"
#include "support/HouseSceneFixture.h"

namespace {

// Loads the real house and drives its baby through the house's ReferenceManager, then checks the
// animator's flags, the sound sources and the parts that are dressed or tinted. SetUp finds the
// managers and the baby once and keeps plain pointers to them for the tests. Sound and pose are
// checked together because one call on the manager has to change both.
class BabyInTheHouse : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is asked for
        // here before the house is used.
        if (HasFatalFailure()) return;
        house = ReferenceManager::Instance();
        sounds = SoundsManager::Instance();
        ASSERT_NE(sounds, nullptr);
        ASSERT_TRUE(house->baby);
        baby = house->baby->GetComponent<Baby>();
        ASSERT_NE(baby, nullptr);
        ASSERT_TRUE(baby->babyAnimator);
    }
    bool On(const char* parameter) const { return baby->babyAnimator->GetBool(parameter); }
    ReferenceManager* house = nullptr;
    SoundsManager* sounds = nullptr;
    Baby* baby = nullptr;
};

TEST_F(BabyInTheHouse, DrinkingStopsTheCryFirst) {
    house->SetBabyCryAnim(true);
    Frames(2);
    ASSERT_TRUE(sounds->babyCrySound->isPlaying());
    ASSERT_TRUE(On("isCrying"));

    // The cry is not switched off by the test: this one call has to end its flag and its sound
    // before the milk sound plays.
    house->SetBabyDrinkingMilkAnim(true);
    Frames(2);
    EXPECT_FALSE(sounds->babyCrySound->isPlaying()) << "the baby does not cry on over its pacifier";
    EXPECT_FALSE(On("isCrying"));
    EXPECT_TRUE(On("isDrinkingMilk"));
    EXPECT_TRUE(sounds->babyMilkingSound->isPlaying());

    house->SetBabyDrinkingMilkAnim(false);
    EXPECT_FALSE(sounds->babyMilkingSound->isPlaying());
    // Ending the drink leaves the baby quiet and does not bring the earlier cry back.
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
}

TEST_F(BabyInTheHouse, StartsInThePlainOutfitAndTheSkinColourTintsSkinPajamaAndRightEye) {
    auto* looks = house->baby->GetComponent<BabyStoreAttributes>();
    ASSERT_NE(looks, nullptr);
    const BabyAttributes& parts = looks->b_attribs;
    // All five parts must be linked in the scene, since the checks below read through them.
    for (const auto* part : {&parts.skin, &parts.hair, &parts.eye_l, &parts.eye_r, &parts.pajama})
        ASSERT_TRUE(*part);
    EXPECT_FALSE(parts.pajama->activeSelf()) << "no outfit chosen: no pyjamas";
    EXPECT_TRUE(Named("BabyDiaper")->activeSelf());
    EXPECT_TRUE(Named("BabyBodySuit")->activeSelf());

    auto colour = [](const wm::Ref<wm::GameObject>& part) {
        return part->GetComponent<wm::Renderer>()->material()->GetColor("_Color");
    };
    // Taken before the tint, because the left eye is the part that must keep whatever colour the
    // scene gave it.
    const wm::Color leftEye = colour(parts.eye_l);
    const wm::Color tint{0.9f, 0.7f, 0.6f, 1};
    looks->ChangeBabySkinAttributes(tint);
    for (const auto* part : {&parts.skin, &parts.pajama, &parts.eye_r}) EXPECT_EQ(colour(*part), tint);
    EXPECT_EQ(colour(parts.eye_l), leftEye);
}

}  // namespace
