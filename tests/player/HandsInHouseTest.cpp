// The hands as the house places them: the named operations and the walking speed reach the
// scene's hands animator, and the chores' clip events come from that animator's clips.

#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "player/HandAnimEvents.h"
#include "player/HandsAnimation.h"
#include "player/Mother_Hands.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "support/HouseSceneFixture.h"

namespace {

class HandsInHouse : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        hands = Named("Hands");
        ASSERT_NE(hands, nullptr);
        anim = hands->GetComponent<wm::Animator>();
        ASSERT_NE(anim, nullptr);
    }
    static ReferenceManager& House() { return *ReferenceManager::Instance(); }
    wm::GameObject* hands = nullptr;
    wm::Animator* anim = nullptr;
};

TEST_F(HandsInHouse, TheNamedOperationsDriveTheHandsAnimatorTheControllerUses) {
    auto* named = hands->GetComponent<Mother_Hands>();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->handsAnim.get(), anim);
    EXPECT_EQ(House().handsAnim.get(), anim) << "one animator for the chores and the operations";
    ASSERT_NE(hands->GetComponent<HandAnimEvents>(), nullptr) << "and its events' relay beside it";
    named->PlayWashAnimation(true);
    EXPECT_TRUE(anim->GetBool("isWashing"));
    named->PlayWashAnimation(false);
    EXPECT_FALSE(anim->GetBool("isWashing"));
}

TEST_F(HandsInHouse, WalkingFeedsTheWalkersSpeedToTheHands) {
    ASSERT_NE(hands->GetComponent<HandsAnimation>(), nullptr);
    auto* walker = House().fpsPlayer->GetComponent<FPSRigidBodyWalker>();
    ASSERT_NE(walker, nullptr);
    wm::Input::FeedJoystick({0, 1});
    Frames(5);
    EXPECT_GT(walker->currentSpeed, 0.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("ForwardSpeed"), walker->currentSpeed);
    wm::Input::FeedJoystick({0, 0});
    Frames(5);
    EXPECT_FLOAT_EQ(anim->GetFloat("ForwardSpeed"), 0);
}

// The throw clip lets the diaper go at 0.66 s of its 0.9: the held diaper leaves the hand
// and the throw may fly, by the clip's own event, not by a call from a test.
TEST_F(HandsInHouse, TheThrowClipsEventReachesTheControllerFromThePlacedAnimator) {
    ReferenceManager& house = House();
    ASSERT_NE(house.diapperHand, nullptr);
    house.diapperHand->SetActive(true);
    house.HasBabyItem = true;
    house.isThrowable = false;
    wm::GameObject* bin = Named("TrashBin");
    ASSERT_NE(bin, nullptr);
    house.StartThrowAnim(bin->transform());
    Frames(24);  // 0.4 s: the clip has not reached its event
    EXPECT_TRUE(house.HasBabyItem);
    EXPECT_TRUE(house.diapperHand->activeSelf());
    Frames(30);  // past 0.66 s
    EXPECT_FALSE(house.HasBabyItem);
    EXPECT_FALSE(house.diapperHand->activeSelf());
    EXPECT_TRUE(house.isThrowable);
}

}  // namespace
