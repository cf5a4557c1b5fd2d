// The stores on the real home scene through the script driver: the menu's Store opens the
// coin store, a room item and the baby's eyes are bought for coins and equipped, a crib is
// chosen, a decoration is bought for keys and placed; both lists survive a restart and the
// house wears the chosen walls, crib and eyes. The counters count to the new balances and open
// the reward panel on their tab.

#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

const std::string kStore = "GameManager/StoreCanvas/StorePanel";
const std::string kFlags = "--date 2026-06-01";

const std::string kToMenu = "set-pref player_coins int 1000\nset-pref total_keys int 10\n" +
                            wm::test::kPastTheAgeGate + "wait-scene Home 5\nwait 5.2\n";

// Buys with a tap, waits out the icons and the input block, then taps again.
std::string TwoTaps(const std::string& cell) {
    return "tap " + cell + "\nwait 5\ntap " + cell + "\nwait 5\n";
}

const nlohmann::json* Last(const ScriptRun& run, const std::string& cmd) {
    for (auto it = run.answers.rbegin(); it != run.answers.rend(); ++it)
        if (it->value("cmd", "") == cmd) return &*it;
    return nullptr;
}

const nlohmann::json& Fields(const nlohmann::json& dump, const std::string& type) {
    for (const auto& c : dump["components"])
        if (c["type"] == type) return c["fields"];
    throw std::runtime_error("no " + type);
}

std::string Text(const ScriptRun& run, const std::string& path) {
    for (const auto& a : run.answers)
        if (a.value("cmd", "") == "texts")
            for (const auto& t : a["texts"])
                if (t["path"] == path) return t["text"];
    return "";
}

TEST(StoreRoad, PurchasesInBothStoresAreSavedSurviveARestartAndDressTheHouse) {
    const std::string data = wm::test::FreshDataDir();
    const ScriptRun buy =
        RunGame(kToMenu +
                    "tap MainMenu/Buttons/Store\n"
                    "tap " +
                    kStore + "/Cat0/Tab3\n" + TwoTaps(kStore + "/Cat0/Page3/Item2") + "tap " +
                    kStore + "/Main/Tab2\n" + TwoTaps(kStore + "/Cat2/Page0/Item1") + "tap " +
                    kStore + "/Main/Tab1\ntap " + kStore + "/Cat1/Tab1\n" + TwoTaps(kStore + "/Cat1/Page1/Item2") +
                    "tap " + kStore + "/Main/Tab3\ntap " + kStore +
                    "/Cat3/Page0/Reward4\nwait 5\n"
                    "tap " +
                    kStore + "/Cat3/Page0/Reward4\ntexts\nwait 5\ntap " + kStore +
                    "/Close\npref player_coins\npref total_keys\nquit\n",
                kFlags, data);
    ASSERT_EQ(buy.exitCode, 0) << buy.stderrText << "\n" << buy.answers.back().dump();
    EXPECT_EQ(Text(buy, "GameManager/StoreCanvas/StorePanel/ItemPlaced/Text"),
              "Placed in your house!");
    EXPECT_EQ(Text(buy, "GameManager/StoreCanvas/KeysCount/Count"), "8");

    const ScriptRun again = RunGame(
        "wait-scene Home 5\nwait 5.2\ndump GameManager/Store\n"
        "pref player_coins\npref total_keys\ntap MainMenu/Buttons/Play\n"
        "wait-scene House 30\nwait 2\ndump Environment/BabyRoom/Cradle/CradleBase\n"
        "dump Environment/BabyRoom/Cradle/Baby/BabyEyeL\ndump Environment/BabyRoom/Walls/Wall_n0\n",
        kFlags, data);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText << "\n" << again.answers.back().dump();
    const auto& store = Fields(again.answers[2], "StorePanel");
    const auto& roomItem = store["all_store_data"][2]["categories"][0]["store_cat_items"][1];
    EXPECT_EQ(roomItem["is_open"], true);
    EXPECT_EQ(roomItem["is_selected"], true);
    EXPECT_EQ(store["all_store_data"][0]["categories"][3]["store_cat_items"][2]["is_selected"],
              true);
    EXPECT_EQ(store["rewardList"][4]["is_unlocked"], true);
    EXPECT_EQ(store["rewardList"][4]["isPlaced"], true);
    EXPECT_EQ(again.answers[3]["value"], 100) << "three items at 300 coins";
    EXPECT_EQ(again.answers[4]["value"], 8) << "one decoration at 2 keys";

    // The third crib, the third eyes and the second walls dress the house.
    const std::string textures = "Store/Textures/";
    const std::string looks[] = {"babycare_cribs_bluecrib_clean", "baby_eyes_greeneyes_clean",
                                 "rooms_babyroom_skywalls_clean"};
    for (size_t k = 0; k < std::size(looks); ++k) {
        const auto& dump = again.answers[again.answers.size() - std::size(looks) + k];
        ASSERT_EQ(dump.value("cmd", ""), "dump") << dump.dump();
        EXPECT_EQ(Fields(dump, "MeshRenderer")["materials"][0]["textures"]["_MainTex"]["texture"],
                  textures + looks[k])
            << dump.dump();
    }
}

// Both stores read and can be worked at the phone's shape and in the default window: every tab
// and the close buttons are on the screen.
TEST(StoreRoad, BothStoresReadAtThePhonesShapeAndInTheDefaultWindow) {
    for (const char* screen : {"1080x2340", "1280x720"}) {
        const ScriptRun run = RunGame(kToMenu + "tap MainMenu/Buttons/Store\nwait 1\nui-check\ntap " + kStore +
                                          "/Main/Tab2\nwait 0.5\nui-check\ntap " + kStore +
                                          "/Close\nwait 1\ntap MainMenu/Buttons/Collectables\nwait 1\nui-check\n"
                                          "tap GameManager/RewardStorePanel/Close\n",
                                      kFlags + " --screen " + screen);
        ASSERT_EQ(run.exitCode, 0) << screen << ": " << run.answers.back().dump();
        for (const auto& a : run.answers)
            if (a.value("cmd", "") == "ui-check") EXPECT_TRUE(a["problems"].empty()) << screen << ": " << a.dump();
    }
}

TEST(StoreRoad, TheCountersCountToTheNewBalanceAndOpenTheRewardPanelOnTheirTab) {
    struct Case {
        const char* counter;
        const char* page;  // the reward panel's tab shown
    };
    const Case cases[] = {
        {"GameManager/StoreCanvas/CoinsBar", "GameManager/RewardStorePanel/Page1"},
        {"GameManager/StoreCanvas/KeysCount", "GameManager/RewardStorePanel/Page2"}};
    for (const Case& c : cases) {
        const ScriptRun run = RunGame(kToMenu + "tap MainMenu/Buttons/Store\n" + "tap " + kStore +
                                          "/Cat0/Page0/Item3\nwait 5\n"
                                          "texts\ntap " +
                                          c.counter + "\nfind " + c.page + "\n",
                                      kFlags);
        ASSERT_EQ(run.exitCode, 0) << c.counter << "\n"
                                   << run.stderrText << "\n"
                                   << run.answers.back().dump();
        EXPECT_EQ(Text(run, "GameManager/StoreCanvas/CoinsBar/Count"), "700") << c.counter;
        EXPECT_EQ(Text(run, "MainMenu/Wallet/Count"), "700") << c.counter;
        EXPECT_EQ((*Last(run, "find"))["active"], true) << c.counter;
    }
}

}  // namespace

namespace {

// A box bought in the reward panel while prizes are left: paid, saved as pending for the
// runner bonus level, and its cell no longer takes a tap, in this run or the next.
TEST(StoreRoad, ABoxBoughtInTheRewardPanelWaitsForTheBonusLevelAndCannotBeBoughtAgain) {
    const std::string data = wm::test::FreshDataDir();
    const std::string box = "GameManager/RewardStorePanel/Page0/Page1/Reward33";
    const ScriptRun buy =
        RunGame(kToMenu + "tap MainMenu/Buttons/Collectables\nwait 1\ntap " + box +
                    "\nwait 5\nbuttons\npref total_keys\npref store_pending_box\nquit\n",
                kFlags, data);
    ASSERT_EQ(buy.exitCode, 0) << buy.stderrText << "\n" << buy.answers.back().dump();
    EXPECT_EQ((*Last(buy, "pref"))["value"], 33);
    EXPECT_EQ(buy.answers[buy.answers.size() - 3]["value"], 5);
    const ScriptRun again =
        RunGame("wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Collectables\nwait 1\nbuttons\n",
                kFlags, data);
    ASSERT_EQ(again.exitCode, 0) << again.stderrText;
    for (const ScriptRun* run : {&buy, &again}) {
        bool otherBoxes = false;
        for (const auto& b : (*Last(*run, "buttons"))["buttons"]) {
            EXPECT_NE(b["path"], box);
            otherBoxes =
                otherBoxes || b["path"] == "GameManager/RewardStorePanel/Page0/Page1/Reward32";
        }
        EXPECT_TRUE(otherBoxes) << "the boxes still for sale take taps";
    }
}

}  // namespace
