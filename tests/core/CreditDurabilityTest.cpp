#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/CoinsManagerCV.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStorage.h"
#include "support/PrefsFixture.h"

namespace {

using CreditDurability = wm::test::PrefsFixture;

// In a child process: a 300-coin reward flight starts, and the child tells the parent once
// icons are in the air, then keeps flying until it is killed.
[[noreturn]] void FlyUntilKilled(const std::string& dir, int ready) {
    std::string error;
    wm::PrefsStorage::Reset();
    if (!wm::PrefsStorage::Open(dir, error)) _exit(2);
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->btn_get_200_coins = wm::GameObject::Create("btn")->transform();
    auto* icon = wm::GameObject::Create("icon");
    auto* wallet = wm::GameObject::Create("wallet")->AddComponent<CoinsManagerCV>();
    wallet->animatedCoinPrefab = icon;
    wallet->maxCoins = 20;
    for (int i = 0; i < 4; ++i) wallet->coin_collect_positions.emplace_back(wm::GameObject::Create("p")->transform());
    wm::Runtime::Frame(1.0f / 60);
    manager->StartCoinsGetAnim(-1);
    for (int i = 0; i < 10; ++i) wm::Runtime::Frame(1.0f / 60);
    const char flying = wallet->pool.AllIdle() ? 'n' : 'y';
    if (write(ready, &flying, 1) != 1) _exit(3);
    for (;;) wm::Runtime::Frame(1.0f / 60);
}

TEST_F(CreditDurability, KillingTheGameDuringACreditFlightKeepsTheCredit) {
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 25);
    wm::PrefsStorage::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        FlyUntilKilled(dir, fds[1]);
    }
    close(fds[1]);
    char flying = 0;
    const bool told = read(fds[0], &flying, 1) == 1;
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(told) << "the child ended before its flight";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(flying, 'y') << "the icons had landed before the kill";
    Reopen();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, -1), 325);
}

}  // namespace
