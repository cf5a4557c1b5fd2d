// The home scene's menu as a new player finds it, through the real game: the ad-paid coins
// and keys land in the wallets, the chapter tiles show their locks, and the events panel
// closes again and leaves the menu working.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

// Past the age gate to the menu, once the loading bar has gone.
const std::string kToMenu =
    wm::test::kPastTheAgeGate +
    "wait-scene Home 5\n"
    "wait 5.2\n";

// The answers of every command named `cmd` (and, for pref, of key `key`), in order.
std::vector<nlohmann::json> All(const ScriptRun& run, const std::string& cmd, const std::string& key = "") {
    std::vector<nlohmann::json> found;
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == cmd && (key.empty() || a.value("key", "") == key)) found.push_back(a);
    return found;
}

TEST(HomeWallets, TheMenusAdRewardsPayThreeHundredCoinsAndThreeKeys) {
    // The ad layer has its first rewarded ad in a few seconds after the menu shows.
    const auto run = RunGame(std::string(kToMenu) +
                                 "wait 4\npref player_coins\npref total_keys\n"
                                 "tap MainMenu/Buttons/Coins\nwait 6\n"
                                 "pref player_coins\ndump MainMenu/Wallet/Count\n"
                                 "tap MainMenu/Buttons/Keys\nwait 6\n"
                                 "pref total_keys\ndump MainMenu/KeyWallet/Count\npref player_coins\n",
                             "--date 2026-06-01 --ads fill");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto coins = All(run, "pref", "player_coins");
    const auto keys = All(run, "pref", "total_keys");
    ASSERT_EQ(coins.size(), 3u);
    ASSERT_EQ(keys.size(), 2u);
    const int coinsBefore = coins[0]["value"].is_null() ? 0 : coins[0]["value"].get<int>();
    const int keysBefore = keys[0]["value"].is_null() ? 0 : keys[0]["value"].get<int>();
    EXPECT_EQ(coins[1]["value"], coinsBefore + 300);
    EXPECT_EQ(keys[1]["value"], keysBefore + 3);
    EXPECT_EQ(coins[2]["value"], coinsBefore + 300) << "the keys left the coins alone";
    const auto counters = All(run, "dump");
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_NE(counters[0].dump().find("\"" + std::to_string(coinsBefore + 300) + "\""), std::string::npos)
        << counters[0].dump();
    EXPECT_NE(counters[1].dump().find("\"" + std::to_string(keysBefore + 3) + "\""), std::string::npos)
        << counters[1].dump();
}

// A fresh player: the shopping tile offers its price, the later tiles wait on the story.
TEST(HomeWallets, TheChapterTilesShowTheirLocksAndTheShoppingPrice) {
    const auto run = RunGame(std::string(kToMenu) +
                                 "find MainMenu/Buttons/Chapters/Shopping/Lock\n"
                                 "find MainMenu/Buttons/Chapters/Shopping/Lock/Unlock/Price\n"
                                 "find MainMenu/Buttons/Chapters/Hospital/Lock/Unlock/Story\n"
                                 "find MainMenu/Buttons/Chapters/Hospital/Lock/Unlock/Wait\n"
                                 "buttons\n",
                             "--date 2026-06-01");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    const auto finds = All(run, "find");
    ASSERT_EQ(finds.size(), 4u);
    EXPECT_EQ(finds[0]["active"], true) << "locked";
    EXPECT_EQ(finds[1]["active"], true) << "the price shows: the house before it is open";
    EXPECT_EQ(finds[2]["active"], false) << "the supermarket before the hospital is locked";
    EXPECT_EQ(finds[3]["active"], true);
    EXPECT_NE(All(run, "buttons").back().dump().find("300 coins"), std::string::npos);
}

// The events panel, opened from the menu or by a deep link to a mini-game (which opens that
// mini-game's details, closed by a first Back), closes with its Back button and the menu
// answers again.
TEST(HomeWallets, TheEventsPanelClosesWithBackAndTheMenuWorksAfter) {
    struct Case {
        const char* what;
        const char* open;  // script lines that open the panel
        const char* flags;
        const char* back;  // script lines that close it
    };
    const Case cases[] = {
        {"the events button", "tap MainMenu/Buttons/Events\n", "--date 2026-06-01",
         "tap GameManager/EventsPanel/Back\n"},
        {"a deep link", "", "--date 2026-06-01 --deeplink wendmoor://open?WaterPark",
         "tap GameManager/EventsPanel/Back\ntap GameManager/EventsPanel/Back\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunGame(std::string(kToMenu) + c.open +
                                     "find GameManager/EventsPanel\n" + c.back + "wait 3\n"
                                     "find GameManager/EventsPanel\n"
                                     "tap MainMenu/Buttons/Store\n"
                                     "find GameManager/StoreCanvas/StorePanel\n",
                                 c.flags);
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.stderrText << "\n" << run.answers.back().dump();
        const auto finds = All(run, "find");  // the panel open, then closed; the store panel
        ASSERT_EQ(finds.size(), 3u) << c.what;
        EXPECT_EQ(finds[0]["active"], true) << c.what;
        EXPECT_EQ(finds[1]["active"], false) << c.what;
        EXPECT_EQ(finds[2]["active"], true) << c.what;
    }
}

// The level-complete screen the game manager makes from its template: Next stays dead for
// the first second, and the story bar that fits the plan shows once it is paid.
TEST(HomeWallets, TheCompleteScreenLocksNextForASecondAndShowsTheBarThatFitsThePlan) {
    struct Case {
        int plan;
        bool shortBar;
    };
    const Case cases[] = {{0, true}, {4, false}};  // five levels, ten levels
    const std::string screen = "ParticlesCamera3(Clone)/Canvas/Panel";
    for (const Case& c : cases) {
        const auto run = RunGame("set-pref cpKey int " + std::to_string(c.plan) + "\n" + kToMenu +
                                     "call GameManager StoreManager InitCompleteParticles\n"
                                     "call GameManager StoreManager Testt\n"
                                     "dump " + screen + "/BtnNext\n"
                                     "wait 1.2\n"
                                     "dump " + screen + "/BtnNext\n"
                                     "wait 1\ntap \"No thanks\"\nwait 4\n"
                                     "find " + screen + "/StoryLevelBar/Short\n"
                                     "find " + screen + "/StoryLevelBar/Scroll\n"
                                     "tap Next\n",
                                 "--date 2026-06-01");
        ASSERT_EQ(run.exitCode, 0) << c.plan << "\n" << run.stderrText << "\n" << run.answers.back().dump();
        const auto dumps = All(run, "dump");
        ASSERT_EQ(dumps.size(), 2u);
        const auto interactable = [](const nlohmann::json& dump) {
            for (const auto& component : dump["components"])
                if (component.value("type", "") == "Button") return component["fields"].value("interactable", true);
            return true;
        };
        EXPECT_FALSE(interactable(dumps[0])) << c.plan << ": at once";
        EXPECT_TRUE(interactable(dumps[1])) << c.plan << ": after a second";
        const auto finds = All(run, "find");
        ASSERT_EQ(finds.size(), 2u);
        EXPECT_EQ(finds[0]["active"], c.shortBar) << c.plan;
        EXPECT_EQ(finds[1]["active"], !c.shortBar) << c.plan;
    }
}

}  // namespace
