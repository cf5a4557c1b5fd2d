// The hospital played from its level menu (the generated "HospitalMenu" scene): which buttons
// start their levels, the rating prompt's growing intervals, the chapter's end, the completion
// dialog's next and retry, the rewarded unlock and hint that pay, and the hospital's objects
// reporting to it.

#include <gtest/gtest.h>

#include <vector>

#include "chapters/hospital/BabyCribPickup.h"
#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/night/MsgArray_Night.h"
#include "chapters/night/ReferenceManager_Night.h"
#include "chapters/night/SoundManager_Night.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "core/DialogTypes.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "player/IPickable.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;
using wm::PlayerPrefs;

// Drives the menu scene through the same calls its buttons make: Open writes the saved progress
// and loads the scene, Press picks a level and stages its intro, and PlayThrough accepts the intro
// and reports steps until the level completes. The level machine behind this menu is
// ReferenceManager_Night, reached as menu(), while the dialogs are reached through hub().
// PlayThrough needs an intro already staged, by Press or by the completion dialog's retry or next.
// Time passes only through Frames, counted at 60 to the second.
class HospitalMenu : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        // The base goes first, so `dir` is used only after its own set-up. The build list must be
        // loaded before Open looks the scene up by name.
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        wm::Reachability::SetDeviceOnline(true);
    }
    void TearDown() override {
        // The online flag is static and one test switches it off, so it is put back here before
        // another test can inherit it.
        wm::Reachability::SetDeviceOnline(true);
        PrefsFixture::TearDown();
    }

    // The menu scene on a data folder where `completed` levels are done.
    void Open(int completed, int rated = 0) {
        // Both keys are written before the load, so the scene finds this progress when it starts.
        PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_HOSPITAL, completed);
        PlayerPrefs::SetInt(VC::RATE, rated);
        const auto entry = wm::BuildList::ByName("HospitalMenu");
        ASSERT_TRUE(entry);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*entry, wm::LoadSceneMode::Single));
        Frames(60);  // the subscriptions come 0.7 s after the start
        ASSERT_NE(menu(), nullptr);
    }
    static ReferenceManager_Night* menu() { return ReferenceManager_Night::Instance(); }
    static DialogUtils* hub() { return DialogUtils::Instance(); }
    // Counts an object as shown only when its parents are active too; an unset reference counts as
    // hidden.
    static bool Shows(const wm::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    static LevelManager* Levels() { return menu()->Levels(); }

    // The level button at menu position `position` pressed.
    static void Press(int position) {
        GameObject* button = GameObject::Find("LevelButton_" + std::to_string(position));
        ASSERT_NE(button, nullptr);
        button->GetComponent<LevelItem_Shoping>()->OnLevelSelected();
        Frames(2);
    }
    // The intro's OK, then every step reported: 3 s later the level has handed over.
    static void PlayThrough() {
        hub()->OnMsgPositiveBtnClick();
        Frames(2);
        // Stops at the report that completes the level, so none follows completion. The limit of
        // 20 turns a level that never completes into a failed expectation instead of an endless
        // loop.
        for (int guard = 0; guard < 20 && !menu()->is_current_level_completed; ++guard) menu()->OnInstructionComplete();
        // 200 frames are about 3.3 s, which leaves 20 frames of margin after the 3 s hand-over.
        Frames(3 * 60 + 20);
    }
};

TEST_F(HospitalMenu, OpensOnTheMenuAndStartsOnlyTheLevelsReached) {
    struct Case {
        int position;
        bool starts;
    };
    // With 3 levels completed, positions 0 to 2 are replays and 3 is the next one to play, so 4 is
    // the first locked position.
    const Case cases[] = {{0, true}, {2, true}, {3, true}, {4, false}, {9, false}};
    for (const Case& c : cases) {
        Open(3);
        EXPECT_TRUE(Shows(hub()->LevelMenu)) << "the menu is up at start";
        Press(c.position);
        EXPECT_EQ(Shows(hub()->mgsDialog), c.starts) << "position " << c.position;
        EXPECT_EQ(Shows(hub()->LevelMenu), !c.starts) << "position " << c.position;
        if (c.starts) {
            // The level that runs is the id listed at the position, not the position itself. The
            // dialog's title counts positions from 1, while its text follows the id.
            EXPECT_EQ(ReferenceManager_Night::currentLevel, Levels()->levelSelectiveIds[c.position].id);
            EXPECT_EQ(hub()->dialogTitleTxt->text, "Level: " + std::to_string(c.position + 1));
            EXPECT_EQ(hub()->msgTxt->text, MsgArrayHospital::Title(ReferenceManager_Night::currentLevel));
        }
    }
}

TEST_F(HospitalMenu, OfflineAPickOpensTheNetworkNoticeAndStagesNothing) {
    Open(3);
    // The network goes only after the scene is up, so the pick itself meets the missing
    // connection.
    wm::Reachability::SetDeviceOnline(false);
    Press(1);
    EXPECT_TRUE(Shows(hub()->network_home_dialog));
    EXPECT_FALSE(Shows(hub()->mgsDialog));
    EXPECT_TRUE(Shows(hub()->LevelMenu));
}

TEST_F(HospitalMenu, TheRatingPromptComesAtGrowingIntervalsAndTheCompletionDialogAlways) {
    struct Case {
        int rated;
        std::vector<int> positions;
        std::vector<bool> prompts;
    };
    // Position 7 prompts as the first or second offer but not as the third, so earlier prompts
    // count as well as the position. The second case prompts at 7 right after the first case was
    // refused there, so each Open has to start the intervals afresh. A saved rating of 1 silences
    // the prompt.
    const Case cases[] = {
        {0, {3, 7, 7}, {true, true, false}},
        {0, {7, 7}, {true, true}},
        {0, {0, 1, 2}, {false, false, false}},
        {1, {3, 7}, {false, false}},
    };
    for (const Case& c : cases) {
        // Nine completed levels leave positions 0 to 9 open to every case.
        Open(9, c.rated);
        for (size_t i = 0; i < c.positions.size(); ++i) {
            // Returns to the menu without reloading the scene, so the interval reached carries
            // over to the next completion.
            hub()->HideAllDialogs(true);
            hub()->ShowPanel(DialogTypes::Panel_Type::LEVEL_PANEL);  // back on the menu
            Press(c.positions[i]);
            PlayThrough();
            EXPECT_EQ(Shows(hub()->ratingDialog), c.prompts[i]) << "rated " << c.rated << ", completion " << i;
            EXPECT_TRUE(Shows(hub()->MsgCompleteDialog)) << "the next, retry and home offer follows every completion";
        }
    }
}

TEST_F(HospitalMenu, TheCompletionDialogsNextStagesTheNextPositionAndRetryTheSame) {
    Open(9);
    Press(1);
    PlayThrough();
    hub()->onCompleteRetry();
    Frames(2);
    // current_level_id holds the menu position: retry keeps it at 1, and next moves it to 2 after
    // the replay.
    EXPECT_EQ(VC::current_level_id, 1);
    EXPECT_TRUE(Shows(hub()->mgsDialog)) << "the same level's intro";
    PlayThrough();
    hub()->OnCompleteNext();
    Frames(2);
    EXPECT_EQ(VC::current_level_id, 2);
    EXPECT_EQ(ReferenceManager_Night::currentLevel, Levels()->levelSelectiveIds[2].id);
    EXPECT_TRUE(Shows(hub()->mgsDialog));
}

TEST_F(HospitalMenu, TheLastPositionSavesTheChapterAndNextShowsItsEnd) {
    struct Case {
        const char* name;
        int maxLevelNo;
        size_t listed;  // the menu's list cut to this many
        int last;       // the position completed
    };
    // The two ways a chapter ends. In the first, completing position 8 makes 9 levels, equal to
    // maxLevelNo, though the list still has an entry at 9. In the second, the next position is 5,
    // below maxLevelNo 10 but past a list of 5 entries.
    const Case cases[] = {
        {"at maxLevelNo", 9, 10, 8},
        {"past the menu's list", 10, 5, 4},
    };
    for (const Case& c : cases) {
        Open(c.last);
        // Limit and list belong to the loaded scene's objects, so they are changed after Open and
        // before the press.
        menu()->maxLevelNo = c.maxLevelNo;
        Levels()->levelSelectiveIds.resize(c.listed);
        Press(c.last);
        PlayThrough();
        EXPECT_EQ(PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_HOSPITAL, 0), c.last + 1) << c.name;
        hub()->OnCompleteNext();
        Frames(2);
        EXPECT_EQ(PlayerPrefs::GetInt("chapter_puppy", 0), 1) << c.name;
        EXPECT_TRUE(Shows(menu()->canvas_particles)) << c.name << ": the chapter-finished presentation";
        EXPECT_FALSE(Shows(hub()->mgsDialog)) << c.name << ": no level staged";
        // Open does not reset this key; left at 1, it would let the second case pass without the
        // unlock being saved.
        PlayerPrefs::DeleteKey("chapter_puppy");
    }
}

TEST_F(HospitalMenu, TheHospitalsObjectsReportTheirStepToIt) {
    Open(0);
    Press(0);
    hub()->OnMsgPositiveBtnClick();
    Frames(2);
    const auto& steps = menu()->current_level_obj->_instructions;
    // Used out of turn the key closes nothing; the baby in the cradle, the first step, does.
    steps[2].instruction_object->GetComponent<IPickable>()->PickUpItem();
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
    steps[0].instruction_object->GetComponent<BabyCribPickup>()->PickUpItem();
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
    EXPECT_TRUE(menu()->has_hand_item);
}

// The ad layer answers a rewarded ad shown without actions only through the scene's events:
// the unlock and the hint are given theirs, so each pays.
TEST_F(HospitalMenu, RewardedUnlockAndHintPay) {
    Open(2);
    auto* ads = GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
    // 12 s of frames give the ads time to load before either reward is asked for.
    Frames(12 * 60);  // both formats loaded
    ASSERT_TRUE(ads->IsRewardedAdLoaded());
    Press(2);
    hub()->OnMsgPositiveBtnClick();
    Frames(2);
    DialogUtils::StartCallback(DialogUtils::CallbackType::Type_Hint_Dialog_B_Yes);
    Frames(5 * 60);
    EXPECT_TRUE(Shows(menu()->footSteps)) << "the hint's footsteps";
    // The hint used up the loaded ad, so the unlock needs another wait.
    Frames(12 * 60);  // the next rewarded ad loaded
    DialogUtils::StartCallback(DialogUtils::CallbackType::Type_Unlock_B_Yes);
    Frames(5 * 60);
    // Two levels were completed and position 2 was running, so the paid unlock counts it as done
    // and raises the record to 3.
    EXPECT_EQ(PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_HOSPITAL, 0), 3);
    EXPECT_EQ(VC::current_level_id, 3) << "the next level starts at once";
    EXPECT_TRUE(Shows(hub()->mgsDialog));
    wm::Destroy(ads->gameObject());
}

TEST_F(HospitalMenu, ItsSecondTextTableAndSoundSingletonStandInTheScene) {
    Open(0);
    auto* texts = MsgArray_Night::Instance();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->msgList.size(), 40u);
    ASSERT_EQ(texts->taskMsgList.size(), 40u);
    for (int level = 0; level < 10; ++level) {
        EXPECT_EQ(texts->msgList[level][0], MsgArrayHospital::Title(level));
        EXPECT_EQ(texts->taskMsgList[level], MsgArrayHospital::Instance()->taskMsgList2[level]) << "the short texts";
    }
    auto* sounds = SoundManager_Night::Instance();
    ASSERT_NE(sounds, nullptr);
    // Starting unmuted makes the mute checked below the result of SetValume(true), whose argument
    // means mute on.
    sounds->isMuted = false;
    sounds->PlayBGSound();
    wm::AudioSource* music = sounds->sound_AS[0].get();
    EXPECT_FLOAT_EQ(music->volume, SoundManager_Night::kMusicVolume);
    sounds->SetValume(true);
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(music->isPlaying()) << "a mute, not a pause";
    sounds->PlayAllSounds();
    // 40 frames are about 0.67 s, still inside the one-second wait; the 30 that follow bring it to
    // 70 frames, about 1.17 s, when the mute must be gone.
    Frames(40);
    EXPECT_TRUE(music->mute) << "the resume waits a whole second";
    Frames(30);
    EXPECT_FALSE(music->mute);
}

}  // namespace
