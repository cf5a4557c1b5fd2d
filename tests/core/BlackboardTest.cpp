/*
 * Checks the game-wide static state in VariableConstants together with what it saves, shows and
 * reports. Setters change a static value, write it to the preferences and, for coins and keys,
 * tell subscribers; event helpers turn zero-based indices into names, which wait in a queue until
 * analytics is ready. Because this state is static, the tests count on starting from cleared
 * values and preferences. Events are checked by reading them back from the analytics log.
 */
#include <gtest/gtest.h>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "frontend/TaskListManager.h"
#include "engine/core/Application.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/IntArrayPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigManager.h"
#include "support/ChecklistRows.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

class Blackboard : public wm::test::PrefsFixture {};

// With nothing saved there are 66 level entries, all zero, the sound is on, and -1 marks that no
// scene or store category is chosen.
TEST_F(Blackboard, FreshInstallReadsDefaults) {
    EXPECT_EQ(VC::level_coins_counts(), std::vector<int>(66, 0));
    EXPECT_EQ(VC::GetSoundValue(), 1);
    EXPECT_EQ(VC::CURRENT_SCENE_INDEX, -1);
    EXPECT_EQ(VC::SELECTED_STORE_CAT, -1);
    EXPECT_EQ(VC::SELECTED_STORE_SUB_CAT, -1);
}

// The first GetSoundValue loads the preference and keeps it, so writing the preference directly
// has no effect after that. SetSound is the way to change it: it updates the kept value and the
// saved one together.
TEST_F(Blackboard, SoundIsReadOnceThenFollowsTheSetter) {
    wm::PlayerPrefs::SetInt(VC::Sounds, 0);
    EXPECT_EQ(VC::GetSoundValue(), 0);
    wm::PlayerPrefs::SetInt(VC::Sounds, 1);  // not read again in this process
    EXPECT_EQ(VC::GetSoundValue(), 0);
    VC::SetSound(1);
    EXPECT_EQ(VC::GetSoundValue(), 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::Sounds), 1);
}

TEST_F(Blackboard, UpdateCoinsSavesAndTellsEverySubscriber) {
    VC::UpdateCoins(125);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 125);
    std::vector<int> heard;
    VC::onCurrencyChanged.Subscribe([&](int kind) { heard.push_back(kind); });
    VC::onCurrencyChanged.Subscribe([&](int kind) { heard.push_back(kind); });
    VC::UpdateCoins(7);
    VC::UpdateKeys(3);
    // Each update reaches both subscribers before the next one runs, so the values come in pairs:
    // 0 for coins, 1 for keys.
    EXPECT_EQ(heard, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(VC::TOTAL_KEYS, 3);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS), 3);
}

TEST_F(Blackboard, SaveLevelCoinsKeepsTheBestPayoutAndNeverAGoesBelowZero) {
    struct Step {
        int id, coins, balanceBefore;
        // The level's earlier best is taken off the balance on each call. Row two: 100 - 40 = 60,
        // and the entry rises to 55. Row three: 60 - 55 = 5, the entry stays at 55 and the
        // multiplier becomes 5. Row four: 10 - 55 is negative, so the balance stops at 0.
        int entryAfter, balanceAfter, multiplierAfter;
    };
    // A first payout, a better replay, a worse replay, and a replay that would go negative.
    const Step steps[] = {
        {3, 40, 0, 40, 0, 1},
        {3, 55, 100, 55, 60, 1},
        {3, 30, 60, 55, 5, 5},
        {3, 20, 10, 55, 0, 5},
    };
    // The balance is set anew for each row but the level's entry carries over, so the rows only
    // work in this order.
    for (const auto& s : steps) {
        VC::total_user_coins = s.balanceBefore;
        VC::SaveLevelCoins(s.id, s.coins);
        EXPECT_EQ(VC::level_coins_counts()[3], s.entryAfter);
        EXPECT_EQ(VC::total_user_coins, s.balanceAfter);
        EXPECT_EQ(VC::coinsMultiplyer, s.multiplierAfter);
    }
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 0);
    EXPECT_EQ(wm::IntArrayPrefs::GetIntArray(VC::LEVELS_COINS)[3], 55);
    // Valid ids run from 0 to 65. One past either end must neither grow the list nor write outside
    // it.
    VC::SaveLevelCoins(66, 10);
    VC::SaveLevelCoins(-1, 10);
    EXPECT_EQ(VC::level_coins_counts().size(), 66u);
}

TEST_F(Blackboard, StepTextShowsTheStepAndTicksThePreviousTask) {
    auto* table = wm::GameObject::Create("Messages")->AddComponent<MsgArray>();
    // The rows differ in text and length, so reading the row of level 0 instead of currentLevel 1
    // would show "a0" or run out of messages.
    table->taskMsgList = {{"a0", "a1"}, {"b0", "b1", "b2", "b3"}};
    auto* house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
    house->currentLevel = 1;
    house->currentTaskMsg = wm::GameObject::Create("Step")->AddComponent<wm::Text>();
    auto* tasks = wm::test::MakeChecklist(4);
    const auto ticked = [tasks] {
        std::vector<int> rows;
        for (int i = 0; i < 4; ++i)
            if (tasks->IsTicked(i)) rows.push_back(i);
        return rows;
    };
    VC::SetMessage(0);
    EXPECT_EQ(house->currentTaskMsg->text, "b0");
    EXPECT_TRUE(ticked().empty());
    // Jumping from step 0 to step 3 ticks row 2 alone, the one just before the new step; the
    // skipped rows 0 and 1 stay unticked.
    VC::SetMessage(3);
    EXPECT_EQ(house->currentTaskMsg->text, "b3");
    EXPECT_EQ(ticked(), std::vector<int>{2});
    VC::SetMessage(4);  // past the row: nothing
    VC::SetMessage(-1);
    EXPECT_EQ(house->currentTaskMsg->text, "b3");
    EXPECT_EQ(ticked(), std::vector<int>{2});
}

TEST_F(Blackboard, AnalyticsNames) {
    struct Case {
        std::string got, want;
    };
    // Set before the table, because its names are built when the array is initialised and the
    // mini-game and chapter names read these statics.
    VC::CURRENT_MINI_GAME = 2;
    VC::CURRENT_STORY_LEVEL = 0;
    // Level, chapter and challenge indices go up by one in the names, so (0, 2) gives level 3 of
    // 1, while the shop item number 3 stays 3. One outcome can also read differently in the two
    // styles: PASS is "Pass" in one and "Completed" in the other. The SF constants are checked by
    // their text, whose number is two above the one in the constant's name.
    const Case cases[] = {
        {VC::LevelEventName(0, 2, VC::PASS), "sl_1_level_3_Pass"},
        {VC::LevelEventName(4, 9, VC::EXTRA_TIME), "sl_5_level_10_ExtraTime"},
        {VC::LevelDesignEventName(0, 2, VC::PASS), "Chapter1:Level_3_Completed"},
        {VC::LevelDesignEventName(4, 9, VC::EXTRA_TIME), "Chapter5:Level_10_ExtraTime"},
        {VC::LevelDesignEventName(0, 0, VC::START), "Chapter1:Level_1_Started"},
        {VC::MiniGameEventName("_Started"), "Challenge_3_Started"},
        {VC::MiniGameDesignEventName("_Started"), "Chapter1:Challenge3_Started"},
        {VC::ShopEventName(3, 3, "_Purchased"), "Shop_Crib_3_Purchased"},
        {VC::SF_13_Level_5_Started, "SF_15_Level_5_Started"},
        {VC::SF_14_Level_5_Completed, "SF_16_Level_5_Completed"},
        {VC::GetCombinedString({"a", "b", "c"}), "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    VC::CURRENT_STORY_LEVEL = 1;
    EXPECT_EQ(VC::ShopDesignEventName(3, "_Purchased"), "Chapter2:Crib__Purchased");
}

// Reads the whole log in sending order and keeps one SDK's names. Missing fields read as empty
// text, so an incomplete entry does not stop the test.
std::vector<std::string> SentNames(const std::string& sdk) {
    std::vector<std::string> names;
    for (const auto& e : wm::AnalyticsLog::Since(0))
        if (e.value("sdk", "") == sdk) names.push_back(e.value("name", ""));
    return names;
}

TEST_F(Blackboard, QueuedEventsWaitForAnalyticsAndGoOutOnceEachASecondApart) {
    wm::Application::SetPaths(dir, wm::Application::contentRoot());
    // Empties the log, since SentNames reads it from the beginning.
    wm::AnalyticsLog::Reset();
    VC::SendFBEvent(0, 0, VC::START);   // queued
    VC::LogAnalyticsSFEvent(VC::SF_0_MainMenuLoaded);  // dropped while not ready
    VC::SendMainMenuEvent(VC::MM_NEWGAME_EVENT);  // queued
    EXPECT_EQ(VC::pendingEvents, (std::vector<std::string>{"sl_1_level_1_Start", "MM_NewGame"}));

    wm::GameObject::Create("config")->AddComponent<RemoteConfigManager>();
    // At 60 frames a second analytics is ready at about frame 90, and the queued events follow at
    // about 150 and 210. The checks at 100, 160 and 220 fall between those moments.
    Frames(100);  // the start 1 s in, its check half a second later
    EXPECT_TRUE(VC::Analytics_Ready);
    EXPECT_TRUE(SentNames("analytics").empty());
    Frames(60);  // the first queued event a second after that
    EXPECT_EQ(SentNames("analytics"), std::vector<std::string>{"sl_1_level_1_Start"});
    Frames(60);
    EXPECT_EQ(SentNames("analytics"), (std::vector<std::string>{"sl_1_level_1_Start", "MM_NewGame"}));
    EXPECT_TRUE(VC::pendingEvents.empty());

    RemoteConfigManager::Instance()->InitFB();  // a second start sends nothing again
    // Three seconds are more than the two events needed the first time, so a repeat would have
    // shown up by now.
    Frames(180);
    EXPECT_EQ(SentNames("analytics").size(), 2u);
}

TEST_F(Blackboard, DesignEventsNeedTheAnalyticsWrapper) {
    wm::Application::SetPaths(dir, wm::Application::contentRoot());
    wm::AnalyticsLog::Reset();
    VC::SendFBEvent(0, 0, VC::START);
    EXPECT_TRUE(SentNames("design-analytics").empty());
    wm::GameObject::Create("analytics")->AddComponent<AnalyticsManager>();
    VC::SendFBEvent(0, 0, VC::START);
    // Only one name is expected after two identical calls: the one made before the wrapper existed
    // is dropped for this SDK, not sent later.
    EXPECT_EQ(SentNames("design-analytics"), std::vector<std::string>{"Chapter1:Level_1_Started"});
}

}  // namespace
