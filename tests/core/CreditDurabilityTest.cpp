#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/CoinsManagerCV.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStorage.h"
#include "frontend/HomePanel.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using CreditDurability = wm::test::PrefsFixture;

// A game manager and the menu's coin wallet with four collect positions.
CoinsManagerCV* MakeWallet() {
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->btn_get_200_coins = wm::GameObject::Create("btn")->transform();
    auto* wallet = wm::GameObject::Create("wallet")->AddComponent<CoinsManagerCV>();
    wallet->animatedCoinPrefab = wm::GameObject::Create("icon");
    wallet->maxCoins = 20;
    for (int i = 0; i < 4; ++i) wallet->coin_collect_positions.emplace_back(wm::GameObject::Create("p")->transform());
    return wallet;
}

// In a child process on the data folder: `start` begins a flight and returns the wallet;
// after ten frames the child tells the parent whether icons are in the air, then keeps
// running until it is killed.
[[noreturn]] void FlyUntilKilled(const std::string& dir, int ready, const std::function<CoinsManagerCV*()>& start) {
    std::string error;
    wm::PrefsStorage::Reset();
    if (!wm::PrefsStorage::Open(dir, error)) _exit(2);
    CoinsManagerCV* wallet = start();
    for (int i = 0; i < 10; ++i) wm::Runtime::Frame(1.0f / 60);
    const char flying = wallet->pool.AllIdle() ? 'n' : 'y';
    if (write(ready, &flying, 1) != 1) _exit(3);
    for (;;) wm::Runtime::Frame(1.0f / 60);
}

// Runs `start` in a child killed with SIGKILL mid-flight, then reads the folder as the next
// start of the game does.
void KillMidFlight(const std::string& dir, const std::function<CoinsManagerCV*()>& start) {
    wm::PrefsStorage::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        FlyUntilKilled(dir, fds[1], start);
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
    std::string error;
    ASSERT_TRUE(wm::PrefsStorage::Open(dir, error)) << error;
}

TEST_F(CreditDurability, KillingTheGameDuringACreditFlightKeepsTheCredit) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 25);
    KillMidFlight(dir, [] {
        CoinsManagerCV* wallet = MakeWallet();
        wm::Runtime::Frame(1.0f / 60);
        StoreManager::Instance()->StartCoinsGetAnim(-1);
        return wallet;
    });
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 325);
}

// The chapter bought for 300 coins: killed between the payment and the last of its 20 icons,
// the next start finds both the coins taken and the chapter open.
TEST_F(CreditDurability, KillingTheGameDuringAChapterUnlockKeepsThePaymentAndTheUnlockTogether) {
    wm::PlayerPrefs::SetInt(VC::PLAYER_COINS, 450);
    KillMidFlight(dir, [] {
        CoinsManagerCV* wallet = MakeWallet();
        auto* home = wm::GameObject::Create("MainMenu")->AddComponent<HomePanel>();
        wm::Transform* tile = wm::GameObject::Create("Shopping")->transform();
        home->targets = {tile, tile, tile, tile};
        wm::Runtime::Frame(1.0f / 60);
        home->OnUnlockChapter_Coins();
        return wallet;
    });
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 150);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CHAPTERS[1], -1), 1);
}

}  // namespace
