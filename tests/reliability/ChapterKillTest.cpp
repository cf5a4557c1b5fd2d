// Kills in a chapter: the autoplayer plays a level until it has paid, what was saved is read
// back (acknowledged), and the game is killed at a random frame of the next level. The start
// after keeps every acknowledged key with its type, every record list whole, the currencies at
// least where they were and the forward-only keys no lower. Label soak: it plays whole levels.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "reliability/DataFolder.h"
#include "reliability/LiveGame.h"
#include "reliability/ProgressKeys.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

using nlohmann::json;

const char* kCurrencies[] = {"player_coins", "total_keys"};

struct Chapter {
    const char* scene;
    int rounds;  // levels played to the pay-out, each followed by a kill in the next
};

// The chapters whose levels the autoplayer finishes.
const Chapter kChapters[] = {{"House", 2}};

void ExpectKeptAfterTheKill(const json& acked, const json& records, const json& prefs, const json& read,
                            const std::string& where) {
    for (const auto& [key, value] : acked.items()) {
        ASSERT_TRUE(prefs.contains(key)) << where << ": '" << key << "' lost";
        EXPECT_EQ(prefs[key].type(), value.type()) << where << ": '" << key << "'";
    }
    for (const char* key : kCurrencies) {
        if (!acked.contains(key)) continue;
        EXPECT_GE(prefs.value(key, 0), acked[key].get<int>()) << where << ": " << key;
    }
    ProgressKeys::ExpectNotLower(acked, prefs, where);
    for (const auto& [key, list] : records.items()) {
        ASSERT_TRUE(read["records"].contains(key)) << where << ": record '" << key << "' lost";
        EXPECT_TRUE(read["records"][key].is_array()) << where << ": record '" << key << "' damaged";
    }
    EXPECT_TRUE(read["damaged"].empty()) << where << ": " << read["damaged"].dump();
}

TEST(ChapterKills, AKillInTheNextLevelLosesNothingTheLastLevelPaid) {
    for (const Chapter& chapter : kChapters) {
        const std::string data = FreshDataDir();
        std::mt19937 pick(20260601);
        json acked, records;
        for (int round = 0; round < chapter.rounds && !::testing::Test::HasFatalFailure(); ++round) {
            const std::string where = std::string(chapter.scene) + ", round " + std::to_string(round);
            LiveGame game(data, {"--date", "2026-06-01T09:00", "--frame-ms", "50", "--seed", std::to_string(round)});
            const json prefs = game.AskOk("prefs", where)["prefs"];
            if (round > 0) ExpectKeptAfterTheKill(acked, records, prefs, game.AskOk("records", where), where);
            EXPECT_TRUE(DataFolder::Strangers(data).empty()) << where << ": " << json(DataFolder::Strangers(data));

            game.AskOk("frames 1", where);
            if (game.AskOk("find Canvas/AgeCheckPanel", where)["active"] == true) game.AskEach(kPastTheAgeGate, where);
            game.AskOk("wait-scene Home 10", where);
            const json played = game.AskOk("bot 1", where);
            ASSERT_EQ(played.value("completed", false), true) << where << ": " << played.dump();
            EXPECT_GT(played.value("coins", 0), 0) << where;
            acked = game.AskOk("prefs", where)["prefs"];
            records = game.AskOk("records", where)["records"];

            // On to the next level, killed somewhere in its first half minute.
            game.AskOk("tap Next", where);
            game.AskOk("frames " + std::to_string(std::uniform_int_distribution<int>(1, 600)(pick)), where);
            ASSERT_TRUE(game.KillNow()) << where << ": the game ended before the kill";
        }
        const auto last = RunGame("prefs\nrecords\n", "", data);
        ASSERT_EQ(last.exitCode, 0) << last.stderrText;
        ExpectKeptAfterTheKill(acked, records, last.answers.at(0)["prefs"], last.answers.at(1), chapter.scene);
        EXPECT_TRUE(DataFolder::Strangers(data).empty()) << json(DataFolder::Strangers(data));
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace wm::test
