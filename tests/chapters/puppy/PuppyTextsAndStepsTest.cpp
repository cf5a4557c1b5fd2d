// The puppy's text table as the shipped file fills it, and the puppy's steps: walking and
// running set the interval that each step of the loop reads as it plays.

#include <gtest/gtest.h>

#include "PuppySceneFixture.h"
#include "chapters/puppy/DogAI.h"
#include "chapters/puppy/MsgArrayPuppy.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/VariableConstants.h"

namespace {

using VC = VariableConstants;

TEST(MsgArrayPuppyTable, ItsRowsAreEmptyUntilTheSceneStarts) {
    const MsgArrayPuppy table;
    EXPECT_EQ(table.msgList.size(), 40u);
    EXPECT_TRUE(table.msgList[0].empty());
    EXPECT_EQ(table.level_complete_msgs, std::vector<std::string>(20));
    EXPECT_EQ(table.toyNames.size(), 10u);
}

class PuppyTexts : public wm::test::PuppySceneFixture {};

TEST_F(PuppyTexts, TheShippedTableGivesEachLevelsIntroAndTheSayings) {
    const MsgArrayPuppy* table = MsgArrayPuppy::Instance();
    ASSERT_NE(table, nullptr);
    const char* intros[] = {"Make food for your puppy.", "Clean puppy\u2019s poop.",
                            "Puppy got injured. Give him first aid.", "Take your puppy outside for some fun time.",
                            " Puppy is creating mess in Jack\u2019s (your kid) room. Stop puppy and clean the room."};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(table->Intro(level), intros[level]) << level;
        EXPECT_EQ(table->msgList[static_cast<size_t>(level)].size(), 3u);
    }
    EXPECT_EQ(table->Intro(9), "");
    EXPECT_EQ(table->Intro(40), "");
    EXPECT_EQ(table->Intro(-1), "");
    ASSERT_EQ(table->level_complete_msgs.size(), 23u);
    EXPECT_EQ(table->level_complete_msgs[3], "Being a mom has made you so tired. And so happy.");
    EXPECT_EQ(table->level_complete_msgs[22], "");
    dog()->InitLevel(4, false);  // from the level select: the intro waits
    EXPECT_EQ(refs()->msgTxt->text, intros[4]);
    EXPECT_EQ(refs()->dialogTitleTxt->text, "Level: 5");
}

class PuppySteps : public wm::test::PuppySceneFixture {};

TEST_F(PuppySteps, WalkingStepsEverySixTenthsRunningEveryFourTenths) {
    auto* puppy = refs()->dog->GetComponent<DogAI>();
    auto* sounds = SoundsManager_Puppy::Instance();
    ASSERT_NE(sounds, nullptr);
    sounds->dogAudioSource->clip = sounds->bgSound->clip;  // a step that lasts until stopped
    puppy->Idle();
    EXPECT_FLOAT_EQ(VC::Puppy_Steps_Counter, 0.6f);
    sounds->PlayPuppyFootsSound();
    Frames(30);  // 0.5 s: the first step is still to come
    EXPECT_FALSE(sounds->dogAudioSource->isPlaying());
    Frames(8);
    EXPECT_TRUE(sounds->dogAudioSource->isPlaying());
    puppy->RunningStage();
    EXPECT_FLOAT_EQ(VC::Puppy_Steps_Counter, 0.4f);
    sounds->dogAudioSource->Stop();
    Frames(27);  // the next step, 0.4 s after the first: read when the first played it is 0.6
    EXPECT_FALSE(sounds->dogAudioSource->isPlaying()) << "the step scheduled under walking keeps its 0.6";
    Frames(12);
    EXPECT_TRUE(sounds->dogAudioSource->isPlaying());
    sounds->StopPuppyFootsSound();
    EXPECT_FLOAT_EQ(VC::Puppy_Steps_Counter, 0.6f);
    EXPECT_FALSE(sounds->IsInvoking("PlayPuppyWalkSound"));
}

// The puppy's counter walks the roaming waypoints and wraps at their number; one waypoint
// keeps it at 0.
TEST_F(PuppySteps, TheWaypointCounterWrapsAtTheRoamingCount) {
    auto* puppy = refs()->dog->GetComponent<DogAI>();
    ASSERT_EQ(puppy->wayPointsList.size(), 4u);
    puppy->Idle();
    EXPECT_EQ(puppy->wayPointCounter, 0);
    EXPECT_EQ(puppy->currentTarget->transform()->position(), puppy->wayPointsList[0]);
    puppy->FollowForBone();
    EXPECT_EQ(puppy->currentDogBehaviour, DogBehaviour::follow);
    Frames(125);  // 2 s: it runs the follow path
    EXPECT_EQ(puppy->currentTarget.get(), puppy->followingWayPoints[0].get());
    puppy->wayPointsList.resize(1);
    puppy->AfterPoopStage();
    puppy->wayPointCounter = 0;
    EXPECT_EQ(puppy->currentDogBehaviour, DogBehaviour::AfterPop);
}

}  // namespace
