// The device's disk full while playing: the player is told once, plays on, and loses nothing
// once there is room again.

#include <gtest/gtest.h>

#include "reliability/DataFolder.h"
#include "reliability/LiveGame.h"
#include "support/GameProcess.h"
#include "support/SmallDisk.h"

namespace wm::test {
namespace {

TEST(FullDisk, ThePlayerIsToldOnceAndNothingIsLostWhenThereIsRoomAgain) {
    const SmallDisk disk(4096);
    if (!disk.ok()) GTEST_SKIP() << "no right to mount a small file system here";
    {
        // The game lives in this inner block, so it is gone before the second run opens the same
        // folder.
        LiveGame game(disk.path(), {"--date", "2026-06-01T09:00", "--frame-ms", "50"});
        game.AskEach(kPastTheAgeGate + "wait-scene Home 10\nwait 6\n", "to the menu");
        // The disk is filled only once the menu is up, so the start itself still has room to
        // write.
        disk.Fill();
        game.AskEach("set-pref player_coins int 77\nwait-text \"Your device is full\" 5\n", "full");
        EXPECT_EQ(game.AskOk("pref player_coins", "full")["value"], 77) << "the game plays on with it";
        // The second value is set while there is still no room. The 20 frames of 50 ms give a
        // repeated alert one second of game time to appear.
        game.AskEach("tap GameManager/AlertDialog/OK\nset-pref total_keys int 4\nframes 20\n", "still full");
        const auto texts = game.AskOk("texts", "still full").dump();
        EXPECT_EQ(texts.find("Your device is full"), std::string::npos) << "told once: " << texts;
        disk.Empty();
        game.AskEach("wait 3\n", "room again");
        EXPECT_EQ(game.KillNow(), true) << "a kill once the save went through loses nothing";
    }
    // A new process has only the disk to read from, so 77 and 4 prove that both changes made on
    // the full disk were saved later.
    const auto after = RunGame("pref player_coins\npref total_keys\n", "", disk.path());
    ASSERT_EQ(after.exitCode, 0) << after.stderrText;
    EXPECT_EQ(after.answers[0]["value"], 77);
    EXPECT_EQ(after.answers[1]["value"], 4);
    EXPECT_TRUE(DataFolder::Strangers(disk.path()).empty()) << nlohmann::json(DataFolder::Strangers(disk.path()));
}

}  // namespace
}  // namespace wm::test
