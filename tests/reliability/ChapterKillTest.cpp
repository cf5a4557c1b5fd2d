// Kills in a chapter: the autoplayer plays a level until it has paid, what was saved is read
// back (acknowledged), and the game is killed at a random frame of the next level. The start
// after keeps every acknowledged key with its type, every record list whole, the currencies at
// least where they were and the forward-only keys no lower. Label soak: it plays whole levels.

#include <gtest/gtest.h>

#include <cstdio>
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
    int plan, position;  // where its first level stands in the story
    int rounds;          // levels played to the pay-out, each followed by a kill in the next
};

// Two levels of each chapter, each with a kill in the level after it, which stays in the chapter.
const Chapter kChapters[] = {
    {"House", 0, 0, 2}, {"Shopping", 4, 4, 2}, {"Hospital", 7, 0, 2}, {"Night", 10, 0, 2}, {"Puppy", 9, 0, 2},
};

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

// The story at the chapter's level, its tutorial and opening cut scene seen.
std::string StoryAt(const Chapter& chapter) {
    return "set-pref control_t int 1\nset-pref mcutscene int 1\nset-pref cpKey int " + std::to_string(chapter.plan) +
           "\nset-pref cp_level_key int " + std::to_string(chapter.position) + "\n";
}

TEST(ChapterKills, AKillInTheNextLevelLosesNothingTheLastLevelPaid) {
    for (const Chapter& chapter : kChapters) {
        const std::string data = FreshDataDir();
        std::mt19937 pick(20260601 + chapter.plan);
        json acked, records;
        std::string killedAt;  // the frames of the next level each kill came at
        for (int round = 0; round < chapter.rounds && !::testing::Test::HasFatalFailure(); ++round) {
            const std::string where = std::string(chapter.scene) + ", round " + std::to_string(round);
            LiveGame game(data, {"--date", "2026-06-01T09:00", "--frame-ms", "50", "--seed", std::to_string(round)});
            const json prefs = game.AskOk("prefs", where)["prefs"];
            if (round > 0) ExpectKeptAfterTheKill(acked, records, prefs, game.AskOk("records", where), where);
            EXPECT_TRUE(DataFolder::Strangers(data).empty()) << where << ": " << json(DataFolder::Strangers(data));

            game.AskOk("frames 1", where);
            if (game.AskOk("find Canvas/AgeCheckPanel", where)["active"] == true) game.AskEach(kPastTheAgeGate, where);
            if (round == 0 && chapter.plan > 0) game.AskEach(StoryAt(chapter), where);  // the house: a fresh save
            game.AskOk("wait-scene Home 10", where);
            const json played = game.AskOk("bot 1", where);
            EXPECT_EQ(game.AskOk("scene", where)["active"].value("name", ""), chapter.scene) << where;
            ASSERT_EQ(played.value("completed", false), true) << where << ": " << played.dump();
            EXPECT_GT(played.value("coins", 0), 0) << where;
            acked = game.AskOk("prefs", where)["prefs"];
            records = game.AskOk("records", where)["records"];

            // On to the next level, killed somewhere in its first half minute.
            game.AskOk("tap Next", where);
            const int frame = std::uniform_int_distribution<int>(1, 600)(pick);
            game.AskOk("frames " + std::to_string(frame), where);
            ASSERT_TRUE(game.KillNow()) << where << ": the game ended before the kill";
            killedAt += " " + std::to_string(frame);
        }
        std::printf("kills %-9s %d, at frames%s of the level after a paid one; %d coins acknowledged\n", chapter.scene,
                    chapter.rounds, killedAt.c_str(), acked.value("player_coins", 0));
        const auto last = RunGame("prefs\nrecords\n", "", data);
        ASSERT_EQ(last.exitCode, 0) << last.stderrText;
        ExpectKeptAfterTheKill(acked, records, last.answers.at(0)["prefs"], last.answers.at(1), chapter.scene);
        EXPECT_TRUE(DataFolder::Strangers(data).empty()) << json(DataFolder::Strangers(data));
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace wm::test
