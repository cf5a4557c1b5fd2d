// The supermarket's controller on a small scene of its ten levels (two steps each) under a game
// manager whose plan 4 is the chapter: the hub's answers where this chapter has its own, the
// step texts from its table, pause and resume, the last level's unlock by completion or skip,
// one advance per completed level, and the advance that met no network retried on the
// dialog's close.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/shopping/MsgArrayMarket.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/StoreManager.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using CT = DialogUtils::CallbackType;
using wm::GameObject;
using wm::PlayerPrefs;
using Shop = ReferenceManager_Shoping;

// Index into the manager's level_plans, and the value saved as the current plan.
constexpr int kPlan = 4;
// Two reports of a finished step complete any level built here.
constexpr int kStepsPerLevel = 2;

// A constant signal is enough, as the tests look only at which clip a source holds and whether it
// plays. Each call returns a clip of its own, so comparing pointers tells one slot of a clip list
// from another.
std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(60000, 0.1f));
}

// Builds the chapter's scene in code and starts it through Open. The saved plan and position come
// first, then the manager, text tables, hub, sounds and timer, and the controller after them,
// because its start-up finds its level and partners through these. Tests then act as the hub
// would, by sending callbacks or reporting steps, and read the outcome from the controller, the
// static level state and the saved preferences.
class ShoppingController : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        VC::SetSound(1);
    }

    // The chapter at plan 4, position `position`; runs until the story's level has started.
    void Open(int position, bool withAds = false) {
        // The position has to be saved before any object exists, since the level that starts is
        // picked from it: Open(7) runs level 7.
        PlayerPrefs::SetInt(VC::current_plan_key, kPlan);
        PlayerPrefs::SetInt(VC::current_plan_level_key, position);
        if (withAds) {
            ads = GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
            Frames(12 * 60);  // the SDK started, both formats loaded
        }
        manager = GameObject::Create("GameManager")->AddComponent<StoreManager>();
        // Makes six plans, 0 to 5, with one level each, then replaces plan 4 by the ten levels. In
        // that list position and level number are the same, so a test can use one number for both.
        manager->level_plans.assign(kPlan + 2, LevelN{1, {0}});
        manager->level_plans[kPlan] = LevelN{2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
        manager->screan_fade = GameObject::Create("Fade");  // no picture: the fade passes at once
        GameObject::Create("Texts")->AddComponent<MsgArrayMarket>();
        quotes = GameObject::Create("HouseTexts")->AddComponent<MsgArray>();
        MakeHub();
        MakeSounds();
        GameObject::Create("Timer")->AddComponent<CountDownTimer>();
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        // The ten levels made here must agree with maxLevelNo on the next line.
        shop->levelManager = MakeLevels();
        shop->maxLevelNo = 10;
        shop->currentTaskMsg = GameObject::Create("Task")->AddComponent<wm::Text>();
        shop->fpsPlayer = GameObject::Create("FPS Player");
        // Pose 0 serves every level but the television one, which uses pose 1. The resize in the
        // scene-check helper only appends to these two.
        shop->fps_start_positions = {{1, 0, 1}, {122.71f, 1.3f, -196.8f}};
        // Needs the level holder and the start poses set above, and must run before the frames
        // below, in which the controller starts and checks its scene.
        HoldWhatTheSceneCheckReads();
        Frames(60);
        // Filled after the frames, so nothing the component does at start-up can replace these
        // texts. Twenty entries give the random choice its whole range up to 19, and the number in
        // each text tells which one was taken.
        quotes->level_complete_msgs.resize(20);
        for (size_t i = 0; i < quotes->level_complete_msgs.size(); ++i)
            quotes->level_complete_msgs[i] = "quote " + std::to_string(i);
    }
    // Every dialog starts hidden under one canvas, so a dialog found active later was opened by
    // the code under test.
    void MakeHub() {
        hub = GameObject::Create("DialogUtils")->AddComponent<DialogUtils>();
        GameObject* canvas = GameObject::Create("MsgCanvas");
        hub->MsgCanvas = canvas;
        for (auto* dialog : {&hub->timesUpDialog, &hub->gameOverPanel, &hub->rewardDialog, &hub->PauseMenu,
                             &hub->networkDialog, &hub->network_home_dialog, &hub->retryDialog, &hub->loadingDialog,
                             &hub->unlock_level_dialog, &hub->hint_dialog, &hub->mgsDialog, &hub->currenTaskContent,
                             &hub->MsgCompleteDialog}) {
            *dialog = GameObject::Create("Dialog", canvas->transform());
            (*dialog)->SetActive(false);
        }
        hub->msgTxt_complete = GameObject::Create("Quote")->AddComponent<wm::Text>();
    }
    // Slot 0 is the background music that the tests watch. The sources don't play on awake, so a
    // playing one was started by a call.
    void MakeSounds() {
        sounds = GameObject::Create("Sounds")->AddComponent<SoundManager_Shoping>();
        for (int i = 0; i < 6; ++i) {
            auto* s = GameObject::Create("slot")->AddComponent<wm::AudioSource>();
            s->playOnAwake = false;
            s->clip = Tone("slot");
            s->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
            sounds->sound_AS.push_back(s);
        }
        for (int i = 0; i < 14; ++i) sounds->soundClips.push_back(Tone("clip"));
    }
    // The rest of what the load's check asks of a shipped scene: none of it plays a part here.
    void HoldWhatTheSceneCheckReads() {
        // These resizes keep what Open and MakeLevels have put in and add plain entries up to the
        // size wanted.
        shop->fps_start_positions.resize(Shop::kStartPoses);
        shop->fps_start_rotations.resize(Shop::kStartPoses);
        shop->carPositions.resize(Shop::kCarPoses);
        shop->highlightedObjects.resize(Shop::kGlows);
        auto* levels = shop->levelManager->GetComponent<LevelManager>();
        levels->mapPositions.resize(Shop::kMapPoints, {"point", {0, 0, 0}});
        for (auto* o : {&shop->fpsCamera, &shop->car1, &shop->baby, &shop->information_desker, &shop->tv_market})
            *o = GameObject::Create("Held");
        for (auto* models : {&shop->tv_on_wall, &shop->tv_hands, &shop->tv_garage}) {
            *models = GameObject::Create("Models");
            // Each holder gets one child for each television model.
            for (size_t m = 0; m < Shop::kTvModels; ++m) GameObject::Create("Model", (*models)->transform());
        }
    }
    // Each level's id equals its index, and the same number picks its map point. All levels last
    // 300 seconds, which the countdown check in the pause test relies on.
    static GameObject* MakeLevels() {
        GameObject* holder = GameObject::Create("LevelManager");
        auto* levels = holder->AddComponent<LevelManager>();
        for (int i = 0; i < 10; ++i) {
            Level level;
            level._id = i;
            level._level_time = 300;
            level._player_transform_id = i == VC::LEVEL_MARKET_BUY_TV ? 1 : 0;
            for (int s = 0; s < kStepsPerLevel; ++s) {
                Instruction step;
                step.instruction_id = s;
                // The first step points at the level's own map point; the second carries -1 in
                // place of an index.
                step.map_point_id = s == 1 ? -1 : i;
                step.instruction_object = GameObject::Create("Step");
                level._instructions.push_back(step);
            }
            levels->levels_data.push_back(level);
            levels->levelSelectiveIds.push_back({i, "level"});
            levels->mapPositions.push_back({"point", {float(i), 0, 0}});
        }
        return holder;
    }

    // Frames are counted at 60 a second. Adding a half rounds to the nearest one, so a product
    // that falls just under a whole number, such as 185.99 for 3.1 seconds, still gives 186.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static bool Shows(const wm::Ref<GameObject>& o) { return o && o->activeSelf(); }
    static bool AdUp() { return wm::AdMediationSdk::showing().has_value(); }
    // Two reports are enough here. The limit of ten turns a level that never completes into a
    // failed check instead of an endless loop.
    void ReportEverySteps() {
        for (int guard = 0; guard < 10 && !shop->is_current_level_completed; ++guard) shop->OnInstructionComplete();
    }
    wm::AudioSource* Background() const { return sounds->sound_AS[0].get(); }

    StoreManager* manager = nullptr;
    DialogUtils* hub = nullptr;
    MsgArray* quotes = nullptr;
    SoundManager_Shoping* sounds = nullptr;
    AdManager_Intersititial* ads = nullptr;
    Shop* shop = nullptr;
};

TEST_F(ShoppingController, AStoryLevelIsStagedAtItsStartPoseAtOnceAndRuns) {
    Open(7);
    EXPECT_EQ(Shop::currentLevel, VC::LEVEL_MARKET_BUY_TV);
    EXPECT_EQ(VC::CURRENT_CHAPTER, 2);
    EXPECT_EQ(shop->fpsPlayer->transform()->position(), glm::vec3(122.71f, 1.3f, -196.8f));
    EXPECT_EQ(shop->currentTaskMsg->text, "Go towards information desk");
    // The list must not be empty for front() on the next line.
    ASSERT_FALSE(shop->heard.empty());
    EXPECT_EQ(shop->heard.front(), "OnPositiveButton") << "a story level starts without a start dialog";
}

TEST_F(ShoppingController, TheHubsAnswersThatDifferFromTheHospitalsRunTheirOwnActions) {
    Open(1);
    // The completion quote: the level's own in levels 0 to 2, a random one of 3 to 19 later.
    for (int level : {0, 1, 2}) {
        // Only the level number is changed, without staging the level, as the quote depends on
        // nothing else here.
        Shop::currentLevel = level;
        hub->SetLevelCompleteMsg();
        EXPECT_EQ(hub->msgTxt_complete->text, "quote " + std::to_string(level));
    }
    Shop::currentLevel = 5;
    // Thirty draws make it likely, though not certain, that a wrong range shows itself.
    for (int draw = 0; draw < 30; ++draw) {
        hub->SetLevelCompleteMsg();
        // Cuts off the six characters of "quote " and reads the number, so "quote 12" gives 12.
        const int quote = std::stoi(hub->msgTxt_complete->text.substr(6));
        EXPECT_GE(quote, 3);
        EXPECT_LE(quote, 19);
    }
    Shop::currentLevel = 1;

    // The error: the error clip at the player, then the error is noted.
    shop->fpsPlayer->transform()->SetPosition({4, 0, 2});
    // The player was moved to a point of its own just before, so the position check below can tell
    // that the sound is placed at the player and not at the origin.
    shop->OnDialogUtilsCallback(CT::Type_On_Error);
    EXPECT_TRUE(shop->wasError);
    ASSERT_TRUE(sounds->aSource);
    EXPECT_EQ(sounds->aSource->clip, sounds->soundClips[3]);
    EXPECT_EQ(sounds->aSource->transform()->position(), glm::vec3(4, 0, 2));
    EXPECT_FLOAT_EQ(sounds->aSource->volume, 0.9f);

    // The chat's close arms the kids' room's second trigger, marks the chat done, ends the step.
    shop->mom_kidsroom_collider1 = GameObject::Create("KidsRoom1");
    shop->mom_kidsroom_collider2 = GameObject::Create("KidsRoom2");
    shop->mom_kidsroom_collider2->SetActive(false);
    // Taken before the callback, because the check is that closing the chat moves on by exactly
    // one step.
    const int step = LevelManager::current_level_instruction;
    shop->OnDialogUtilsCallback(CT::Type_Close_Chating);
    EXPECT_TRUE(shop->chating_done);
    EXPECT_TRUE(Shows(shop->mom_kidsroom_collider2));
    EXPECT_TRUE(Shows(shop->mom_kidsroom_collider1));
    EXPECT_EQ(LevelManager::current_level_instruction, step + 1);

    // Next: the background plays before the advance.
    ReportEverySteps();
    // Lets the completion run its course. The background is then stopped by hand, so that if it
    // plays after Next, Next has started it.
    Seconds(3.1f);
    Background()->Stop();
    shop->OnDialogUtilsCallback(CT::Type_Complete_B_Next);
    // Checked with no frame in between: the music starts within the callback, while the advance is
    // given another half second.
    EXPECT_TRUE(Background()->isPlaying());
    Seconds(0.5f);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 2);
}

TEST_F(ShoppingController, AMessageIdShowsTheRunningLevelsTextFromTheSupermarketsTable) {
    Open(1);
    struct Case {
        int level, id;
        const char* before;
        const char* shown;
    };
    // The text put in beforehand separates a line left alone from a line blanked. Level 2 has two
    // step texts, so id 2 finds none and "kept" stays; level 0 has an empty text at id 3, so
    // "blanked" is wiped.
    const Case cases[] = {
        {1, 4, "x", "Going to Market"},
        {3, 3, "x", "Going home"},
        {5, 3, "x", "Jack is eating icecream"},
        {2, 2, "kept", "kept"},
        {0, 3, "blanked", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " id " + std::to_string(c.id));
        Shop::currentLevel = c.level;
        shop->currentTaskMsg->text = c.before;
        // The hub's static call reaches the running controller, which looks the id up under the
        // level number set just above.
        DialogUtils::SetMessage(c.id);
        EXPECT_EQ(shop->currentTaskMsg->text, c.shown);
    }
}

// The pause comes before the countdown's start a second into the level: the resume must not
// end the level on a count of nothing.
TEST_F(ShoppingController, PauseAfterCompletionDoesNothingARunningPauseStopsTheBackground) {
    Open(2);
    // Started by hand, so that the stop on pause can be seen.
    Background()->Play();
    shop->OnDialogUtilsCallback(CT::Type_B_Pasue);
    EXPECT_TRUE(shop->isPaused);
    EXPECT_FALSE(Background()->isPlaying());
    shop->OnButtonResume();
    EXPECT_FALSE(shop->isPaused) << "at once";
    // Runs past the countdown's start at one second, the moment at which an early resume could
    // have done harm.
    Seconds(1.5f);
    EXPECT_FALSE(shop->isPaused);
    EXPECT_FALSE(VC::IS_LEVEL_FAILED);
    // About half a second of the 300 has run by now, so a value above 290 shows a full count that
    // began normally.
    EXPECT_GT(CountDownTimer::Instance()->counter, 290) << "the countdown started on its own";
    ReportEverySteps();
    shop->OnDialogUtilsCallback(CT::Type_B_Pasue);
    EXPECT_FALSE(shop->isPaused) << "a completed level is not paused";
}

TEST_F(ShoppingController, EveryResumeRequestsAnInterstitialEvenAfterASilentPause) {
    Open(2, true);
    hub->showPauseDialog = false;  // the store's silent pause
    shop->OnDialogUtilsCallback(CT::Type_B_Pasue);
    ASSERT_TRUE(shop->isPaused);
    // Set between the pause and the resume, right before the request that the test is about.
    ads->canShowAd = true;
    shop->OnDialogUtilsCallback(CT::Type_B_Resume);
    EXPECT_TRUE(AdUp());
}

TEST_F(ShoppingController, TheNetworkDialogsCloseAfterCompletionLeavesTheCountdownStopped) {
    Open(2);
    // Past the first second, so the countdown is running before the level is completed.
    Seconds(1.2f);
    ReportEverySteps();
    auto* timer = CountDownTimer::Instance();
    // The value at completion; two seconds later it has to be the same, although closing this
    // dialog resumes play in a level that is still running.
    const float left = timer->counter;
    shop->OnDialogUtilsCallback(CT::Type_Close_B_Network);
    Seconds(2);
    EXPECT_FLOAT_EQ(timer->counter, left);
    EXPECT_TRUE(shop->isPaused || DialogUtils::isGameOvered);
}

// The skip records the last level before completing it: the chapter's unlock still follows.
TEST_F(ShoppingController, TheLastLevelUnlocksTheHospitalOnCompletionOrSkip) {
    struct Case {
        const char* what;
        int position, record;
        bool skip;
        int savedRecord, hospital;
    };
    // The record counts completed levels: finishing level 9 with a record of 9 raises it to 10 and
    // unlocks the hospital. Replaying level 3 changes neither, because the record is already
    // beyond it.
    const Case cases[] = {
        {"completing level 9", 9, 9, false, 10, 1},
        {"replaying level 3", 3, 9, false, 9, 0},
        {"skipping level 9", 9, 9, true, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case fresh preferences and a fresh scene. The calls stay paired, since the
        // framework's own set-up comes before the first of these and its own tear-down after the
        // last.
        TearDown();
        SetUp();
        // Saved before Open, so the controller starts with this record.
        PlayerPrefs::SetInt(VC::COMPLETED_LEVEL_SHOPING, c.record);
        Open(c.position);
        if (c.skip) {
            // Both flags are in place before the reward is reported; together they make it a skip
            // of the level, with no step reported.
            VC::is_unlocking_next_level = true;
            VC::hasRewarded = true;
            shop->OnRewarded();
        } else {
            ReportEverySteps();
        }
        EXPECT_EQ(PlayerPrefs::GetInt(VC::COMPLETED_LEVEL_SHOPING, -1), c.savedRecord);
        EXPECT_EQ(PlayerPrefs::GetInt("chapter_hospital", 0), c.hospital);
        EXPECT_EQ(shop->MaxCompletedLevel, c.savedRecord);
    }
}

// Next pressed before the 1.2 s preparation, and again: the story moves on by one level.
TEST_F(ShoppingController, NextBeforeThePreparationAdvancesOncePerCompletedLevel) {
    Open(2);
    ReportEverySteps();
    Seconds(3.1f);
    // The two presses come with no frame between them, so the second arrives before the first
    // one's advance has been carried out.
    shop->OnDialogUtilsCallback(CT::Type_Complete_B_Next);
    shop->OnDialogUtilsCallback(CT::Type_Complete_B_Next);
    Seconds(2);
    // The position in memory, the saved one and the staged level must agree on 3; a second advance
    // would give 4.
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 3);
    EXPECT_EQ(Shop::currentLevel, 3);
}

TEST_F(ShoppingController, TheNetworkDialogsCloseRetriesTheAdvanceThatFoundNoNetwork) {
    Open(2);
    ReportEverySteps();
    Seconds(3.1f);
    // Goes offline only after the completion, so it is the advance alone that meets no network.
    wm::Reachability::SetDeviceOnline(false);
    shop->OnDialogUtilsCallback(CT::Type_Complete_B_Next);
    Seconds(0.5f);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 2);
    EXPECT_TRUE(Shows(hub->networkDialog));
    // The network is back before the dialog closes, so the retry made by the close can succeed
    // without another press of Next.
    wm::Reachability::SetDeviceOnline(true);
    shop->OnDialogUtilsCallback(CT::Type_Close_B_Network);
    Seconds(2);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 3);
    EXPECT_EQ(Shop::currentLevel, 3);
}

// The level menu's button: a locked level or one without network answers with the error sound
// and stays unstaged (the network dialog comes up for the network); an unlocked one is staged.
TEST_F(ShoppingController, TheLevelMenuStagesOnlyAnUnlockedLevelWithTheNetworkUp) {
    struct Case {
        int chosen;
        bool online;
        bool staged, networkDialog;
    };
    // With a record of 2, level 3 is locked and level 1 is open. The locked case is online and the
    // offline case is unlocked, so each refusal has a single cause.
    const Case cases[] = {{3, true, false, false}, {1, false, false, true}, {1, true, true, false}};
    Open(0);
    shop->MaxCompletedLevel = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen * 10 + c.online);
        // Level and dialog are reset for each case, otherwise the result of the one before could
        // pass for this one's.
        Shop::currentLevel = 0;
        hub->network_home_dialog->SetActive(false);
        wm::Reachability::SetDeviceOnline(c.online);
        VC::current_level_id = c.chosen;
        shop->OnLevelSelected();
        EXPECT_EQ(Shop::currentLevel, c.staged ? c.chosen : 0);
        EXPECT_EQ(Shows(hub->network_home_dialog), c.networkDialog);
    }
    // The online state is shared by the whole process. The last case already leaves it on, and
    // this line keeps that true if the cases are reordered.
    wm::Reachability::SetDeviceOnline(true);
}

}  // namespace
