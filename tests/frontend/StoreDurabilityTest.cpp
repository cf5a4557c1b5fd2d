#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "frontend/StoreFixture.h"

namespace {

using VC = VariableConstants;
using StoreDurability = wm::test::StoreFixture;

// In a child on the data folder: `start` opens the store and taps; after ten frames the child
// tells the parent whether icons are in the air, then runs until it is killed.
[[noreturn]] void TapUntilKilled(const std::string& dir, int ready,
                                 const std::function<IconFlight&()>& start) {
    std::string error;
    if (!wm::PrefsStorage::Open(dir, error)) _exit(2);
    IconFlight& icons = start();
    for (int i = 0; i < 10; ++i) wm::Runtime::Frame(1.0f / 60);
    const char flying = icons.AllIdle() ? 'n' : 'y';
    if (write(ready, &flying, 1) != 1) _exit(3);
    for (;;) wm::Runtime::Frame(1.0f / 60);
}

// Runs `start` in a child killed with SIGKILL while the payment's icons fly, then reads the
// folder as the next start of the game does.
void KillMidFlight(const std::string& dir, const std::function<IconFlight&()>& start) {
    wm::PrefsStorage::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        TapUntilKilled(dir, fds[1], start);
    }
    close(fds[1]);
    char flying = 0;
    const bool told = read(fds[0], &flying, 1) == 1;
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(told) << "the child ended before its payment";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(flying, 'y') << "the icons had landed before the kill";
    std::string error;
    ASSERT_TRUE(wm::PrefsStorage::Open(dir, error)) << error;
}

TEST_F(StoreDurability, AKillDuringTheCoinFlightKeepsBothThePaymentAndTheItem) {
    KillMidFlight(dir, [this]() -> IconFlight& {
        OpenStore(450, 0);
        Cell(2, 0, 1)->OnToggleClicked();
        return coins->pool;
    });
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 150);
    std::vector<StoreData> saved;
    ASSERT_TRUE(wm::SavePackage::Load(VC::STORE_LIST, saved));
    EXPECT_TRUE(saved[2].categories[0].store_cat_items[1].is_open);
}

TEST_F(StoreDurability, AKillDuringTheKeyFlightKeepsBothThePaymentAndTheReward) {
    KillMidFlight(dir, [this]() -> IconFlight& {
        OpenStore(0, 9);
        RewardCell(1, 31)->OnToggleClicked();
        return keys->pool;
    });
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 4);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(StorePanel::PENDING_BOX, -1), 31);
}

}  // namespace
