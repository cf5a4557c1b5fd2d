// The throw game on its real scene: the stored level picks the level resource, a throw at
// an opponent hits, the last kill wins the level, banks its cash and hands it to the shell.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"
#include "support/PrefsFixture.h"

namespace {

using namespace ThrowGame;
using VC = VariableConstants;
using wm::PlayerPrefs;

class ThrowGameScene : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        KeepFilesInDataDir();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        auto* gm = wm::GameObject::Create("GameManager");
        wm::DontDestroyOnLoad(gm);
        store = gm->AddComponent<StoreManager>();
        store->alert_dialog = wm::GameObject::Create("alert", gm->transform());
        store->alert_dialog->SetActive(false);
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        PrefsFixture::TearDown();
    }
    void Load() {
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName("DiaperThrow"), wm::LoadSceneMode::Single));
        Frames(2);
        VC::IS_MINIGAME_POPUP_CLOSE = true;  // as the start popup's close does a second later
        manager = GameManager::Instance();
        weapon = ThrowWeaponController::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(weapon, nullptr);
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void Tap() {
        wm::Input::FeedMouseButton(0, true);
        Frames(1);
        wm::Input::FeedMouseButton(0, false);
        Frames(1);
    }
    OpponentController* Opponent(int index) const {
        auto* enemies = manager->currentLevel->transform()->Find("Groups/Group0/Enemies");
        return enemies ? enemies->GetChild(index)->gameObject()->GetComponent<OpponentController>() : nullptr;
    }
    // Aims at an opponent's body and throws; waits until the diaper is home again.
    void ThrowAt(OpponentController* opponent) {
        weapon->aimtarget->SetPosition(opponent->transform()->position());
        Tap();
        for (int frame = 0; frame < 600 && (weapon->isAttacking || weapon->move); ++frame) Frames(1);
    }

    StoreManager* store = nullptr;
    wm::Ref<GameManager> manager;
    wm::Ref<ThrowWeaponController> weapon;
};

TEST_F(ThrowGameScene, TheStoredLevelPicksTheLevelResourceAndABadNumberStaysInRange) {
    struct Case {
        int stored;
        const char* level;
        const char* title;
    };
    // Three levels in the scene: the numbers wrap through them; a tampered negative one
    // reads as the first.
    const Case cases[] = {{0, "Level1(Clone)", "LEVEL 1"}, {1, "Level2(Clone)", "LEVEL 2"},
                          {2, "Level3(Clone)", "LEVEL 3"}, {3, "Level1(Clone)", "LEVEL 4"},
                          {-2, "Level1(Clone)", "LEVEL 1"}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("level", c.stored);
        Load();
        ASSERT_NE(manager->currentLevel, nullptr) << c.stored;
        EXPECT_EQ(manager->currentLevel->name(), c.level) << c.stored;
        EXPECT_TRUE(manager->currentLevel->activeSelf()) << c.stored;
        EXPECT_EQ(UiManager::Instance()->levelText->text, c.title) << c.stored;
        EXPECT_GT(manager->totalOpponents, 0) << c.stored;
        EXPECT_EQ(manager->aliveOpponents, manager->totalOpponents) << c.stored;
    }
}

TEST_F(ThrowGameScene, TheFirstPressOnlyArmsAndAReleaseThrowsAtTheAimPoint) {
    PlayerPrefs::SetInt("level", 1);  // past the tutorial
    Load();
    OpponentController* target = Opponent(0);
    weapon->aimtarget->SetPosition(target->transform()->position());
    VC::IS_MINIGAME_POPUP_CLOSE = false;
    wm::Input::FeedMouseButton(0, true);  // the press that closes the start popup
    Frames(1);
    VC::IS_MINIGAME_POPUP_CLOSE = true;
    wm::Input::FeedMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(weapon->isAttacking) << "a press from before the gate opened throws nothing";
    Tap();
    EXPECT_TRUE(weapon->move) << "the first press after the gate arms, its release throws";
    Tap();
    EXPECT_TRUE(weapon->move) << "a release while the diaper is out starts nothing new";
    Wait(0.5f);
    EXPECT_GT(weapon->transform()->localScale().x, 0.3f) << "it grows on the way out";
    for (int frame = 0; frame < 600 && weapon->move; ++frame) Frames(1);
    EXPECT_FLOAT_EQ(target->healthFill(), 0.5f) << "damage 50 on power 100";
    EXPECT_FALSE(target->standing);
    EXPECT_FLOAT_EQ(weapon->transform()->localScale().x, 0.3f) << "home at its own size";
    EXPECT_FALSE(weapon->movementLocked);
}

TEST_F(ThrowGameScene, KillingEveryOpponentWinsBanksTheCashAndHandsTheGameToTheShell) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::SetInt("cash", 30);
    PlayerPrefs::SetInt("player_coins", 7);
    Load();
    Tap();  // arms
    for (int i = 0; i < manager->totalOpponents; ++i) {
        OpponentController* opponent = Opponent(i);
        for (int hits = 0; hits < 4 && opponent->alive; ++hits) ThrowAt(opponent);
        EXPECT_FALSE(opponent->alive) << i;
    }
    EXPECT_EQ(manager->aliveOpponents, 0);
    EXPECT_TRUE(manager->levelCompleted);
    EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, "0/3");
    // Level 2's rewards: two E1 at 10 and one E2 at 15.
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 65);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2) << "the next run plays the next level";
    EXPECT_EQ(PlayerPrefs::GetInt("bossLevel"), 0);
    EXPECT_EQ(LevelCompleteManager::Instance(), nullptr);
    Wait(2.5f + 2.1f);
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr) << "the shell opened the level-complete screen";
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 7) << "the shell, not the throw game, pays coins";
}

TEST_F(ThrowGameScene, AWonLevelRaisesTheStoredLevelAndEveryFifthBringsItsBoss) {
    struct Case {
        int level, boss, gift;
        int nextLevel, nextBoss, nextGift;
    };
    const Case cases[] = {
        {0, 0, 4, 1, 0, 0},    // level 0 is a multiple of 15: the gifts start over
        {3, 0, 4, 4, 0, 4},
        {4, 0, 4, 5, 1, 4},    // the fifth level won: its boss comes next
        {5, 1, 4, 5, 0, 4},    // the boss beaten: the number stays, the next is a normal level
        {15, 0, 2, 16, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("level", c.level);
        PlayerPrefs::SetInt("bossLevel", 0);
        PlayerPrefs::SetInt("giftIndex", c.gift);
        Load();
        Preferences::Instance()->SetBossLevel(c.boss);  // a boss level, as the next load would read it
        manager->LevelComplete(0);
        EXPECT_EQ(PlayerPrefs::GetInt("level"), c.nextLevel) << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("bossLevel"), c.nextBoss) << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("giftIndex"), c.nextGift) << c.level;
    }
}

TEST_F(ThrowGameScene, DamageByCategoryAndCollider) {
    struct Case {
        OpponentController::OpponentCat cat;
        float power;
        bool head;
        float hammer, damage;
    };
    using Cat = OpponentController::OpponentCat;
    const Case cases[] = {{Cat::E1, 100, false, 50, 0.5f}, {Cat::E1, 100, true, 50, 1.0f},
                          {Cat::E3, 150, true, 90, 0.5f},  {Cat::E2, 100, true, 10, 1.0f},
                          {Cat::E3, 150, false, 75, 0.5f}};
    for (const Case& c : cases) {
        OpponentController opponent;
        opponent.opponentCat = c.cat;
        opponent.power = c.power;
        EXPECT_FLOAT_EQ(ThrowWeaponController::HitDamage(opponent, c.head, c.hammer), c.damage);
    }
}

TEST_F(ThrowGameScene, AMissingLevelResourceLogsOnceAndGoesHomeKeepingTheKeys) {
    PlayerPrefs::SetInt("cash", 120);
    Load();
    manager->totalLevels = 9;  // names a level no generator wrote
    PlayerPrefs::SetInt("level", 7);
    Preferences::Instance()->Load();
    log.clear();
    manager->LoadLevel();
    const auto errors = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("FinalizedLevels/Level8") != std::string::npos;
    });
    EXPECT_EQ(errors, 1) << ::testing::PrintToString(log);
    EXPECT_EQ(manager->currentLevel, nullptr);
    Frames(2);
    EXPECT_EQ(wm::SceneManager::GetActiveScene().buildIndex(), 8) << "home";
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 120);
}

}  // namespace
