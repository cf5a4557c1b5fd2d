// The throw game on its real scene: the stored level picks the level resource, the rig
// walks from group to group, a throw at an opponent hits, the last kill wins the level,
// banks its cash and hands it to the shell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/BallisticFlight.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"
#include "ThrowSceneFixture.h"

namespace {

using namespace ThrowGame;
using VC = VariableConstants;
using wm::PlayerPrefs;
using wm::test::ThrowGameScene;

// Plays the throw game through its real scene and checks the rules that join its parts: how the
// stored level is chosen, when a press may throw, how health and cash change, and what winning or
// losing writes back. A typical test stores its preferences, loads the scene, drives it by taps or
// direct calls, then lets time pass before reading the results. Preferences go in before Load
// because the scene takes its level from them. Tests that try several cases on the scene load it
// afresh for each, so no damage or flag carries over.
TEST_F(ThrowGameScene, TheStoredLevelPicksTheLevelResourceAndABadNumberStaysInRange) {
    struct Case {
        int stored;
        const char* level;
        const char* title;
        int opponents;
    };
    // Four levels in the scene: the numbers wrap through them; a tampered negative one
    // reads as the first. The helicopter level has nobody to count.
    const Case cases[] = {{0, "Level1(Clone)", "LEVEL 1", 3}, {1, "Level2(Clone)", "LEVEL 2", 3},
                          {2, "Level3(Clone)", "LEVEL 3", 3}, {3, "Level4(Clone)", "LEVEL 4", 0},
                          {4, "Level1(Clone)", "LEVEL 5", 3}, {-2, "Level1(Clone)", "LEVEL 1", 3}};
    // The level wraps but the title doesn't: a stored 4 gives 4 % 4 = 0, the first level, while
    // the title still counts on to 4 + 1 = 5. The -2 is held at zero for both.
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("level", c.stored);
        Load();
        ASSERT_NE(manager->currentLevel, nullptr) << c.stored;
        EXPECT_EQ(manager->currentLevel->name(), c.level) << c.stored;
        EXPECT_TRUE(manager->currentLevel->activeSelf()) << c.stored;
        EXPECT_EQ(UiManager::Instance()->levelText->text, c.title) << c.stored;
        EXPECT_EQ(manager->totalOpponents, c.opponents) << c.stored;
        EXPECT_EQ(manager->aliveOpponents, manager->totalOpponents) << c.stored;
    }
}

TEST_F(ThrowGameScene, TheFirstPressOnlyArmsAndAReleaseThrowsAtTheAimPoint) {
    PlayerPrefs::SetInt("level", 1);  // past the tutorial
    Load();
    OpponentController* target = Opponent(0);
    weapon->aimtarget->SetPosition(target->transform()->position());
    // The gate is shut before the button goes down and opened while it is still held. The release
    // then falls on the open side, and must not count as a throw because its press did not.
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
    // Half a second in, the diaper is still on its way out, so its scale must be above the 0.3 it
    // has at home.
    Wait(0.5f);
    EXPECT_GT(weapon->transform()->localScale().x, 0.3f) << "it grows on the way out";
    // Follows the diaper until it is home again, with a limit of 600 frames so that one which
    // never returns fails the checks below instead of hanging the test.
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
        // Two blows of 50 are enough for a power of 100. The limit of four leaves room for tougher
        // opponents and still ends the loop when throws miss.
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
    // The shell takes over only after this delay, which is why its screen was still missing a line
    // earlier.
    Wait(2.5f + 2.1f);
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr) << "the shell opened the level-complete screen";
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 7) << "the shell, not the throw game, pays coins";
}

TEST_F(ThrowGameScene, TheRigWalksFromGroupToGroupAndStopsAfterTheLast) {
    PlayerPrefs::SetInt("level", 4);  // the first level again, past the tutorial
    Load();
    ASSERT_EQ(manager->currentLevel->name(), "Level1(Clone)");
    // The scene isn't loaded again in this test, so the walker can be held in a plain pointer
    // throughout.
    auto* walker = weapon->pathFollower.get();
    EXPECT_FALSE(walker->Walking()) << "the first group's marker stops it on its stand";
    EXPECT_NEAR(RigZ(), 0, 0.2f);
    ASSERT_NE(weapon->currentGroup, nullptr);
    EXPECT_EQ(weapon->currentGroup->gameObject()->name(), "Group0");
    Tap();  // arms
    KillGroup(0);
    EXPECT_FALSE(manager->levelCompleted) << "one group is left";
    // The rig doesn't leave at the last kill: the diaper has to come home first.
    Wait(1.5f);
    EXPECT_TRUE(walker->Walking()) << "on to the next group once the diaper is home";
    EXPECT_TRUE(weapon->movementLocked);
    // A living opponent is in aim, so the refused throw below can only be due to the walk.
    weapon->aimtarget->SetPosition(Opponent(0, 1)->transform()->position());
    Tap();
    EXPECT_FALSE(weapon->move) << "no throw while the rig walks";
    // Covers the rest of the walk. On arrival the marker of the second group stops the rig, makes
    // that group the current one and gives the controls back.
    Wait(4);
    EXPECT_FALSE(walker->Walking());
    EXPECT_NEAR(RigZ(), 14, 0.3f) << "the second group's stand";
    EXPECT_EQ(weapon->currentGroup->gameObject()->name(), "Group1");
    EXPECT_FALSE(weapon->movementLocked);
    KillGroup(1);
    EXPECT_TRUE(manager->levelCompleted);
    EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, "0/3");
    // As long as the rig would need to set off again if there were another group to go to.
    Wait(2);
    EXPECT_NEAR(RigZ(), 14, 0.3f) << "no group left: it stays";
    EXPECT_FALSE(MoveThePlayer::OfRig()->move);
}

TEST_F(ThrowGameScene, AnOpponentsVaseFliesTheArcOntoThePlayerAndHurtsOnce) {
    PlayerPrefs::SetInt("level", 1);  // the level with a vase in its first group
    Load();
    auto* vase = Opponent(1)->transform()->Find("Vase");
    ASSERT_NE(vase, nullptr);
    auto* thrown = vase->gameObject()->GetComponent<ThrowAtTarget>();
    Wait(1.2f);  // the second opponent is set going a second after the first
    EXPECT_TRUE(thrown->enabled());
    EXPECT_FLOAT_EQ(thrown->firingAngle, 23);
    EXPECT_FLOAT_EQ(thrown->gravity, 1.5f);
    // The expected numbers follow from range = speed² × sin(2 × angle) / gravity. For 6 units, 23
    // degrees and 1.5, speed² = 9 / sin 46° = 12.5, so the speed is 3.54. It splits into 3.26
    // along and 1.38 up, and 6 / 3.26 gives 1.84 s of flight.
    const BallisticFlight arc = BallisticFlight::Plan(6, thrown->firingAngle, thrown->gravity);
    EXPECT_NEAR(std::hypot(arc.Vx, arc.Vy), 3.54f, 0.01f);
    EXPECT_NEAR(arc.Vx, 3.26f, 0.01f);
    EXPECT_NEAR(arc.Vy, 1.38f, 0.01f);
    EXPECT_NEAR(arc.flightDuration, 1.84f, 0.01f);
    auto* filler = UiManager::Instance()->playerFiller.get();
    EXPECT_FLOAT_EQ(filler->fillAmount(), 1);
    // Time for the throw and the flight, so the vase has reached the player by the end.
    Wait(4);
    EXPECT_NEAR(filler->fillAmount(), 0.8f, 1e-5f) << "one of five shares";
    EXPECT_FALSE(thrown->once);
    auto* hurt = weapon->pathFollower->transform()->Find("PlayerTrigger");
    // Repeats the contact by hand. The first hit has cleared the vase's flag, so this one must
    // leave the bar alone.
    thrown->OnTriggerEnter(hurt->gameObject()->GetComponent<wm::Collider>());
    EXPECT_NEAR(filler->fillAmount(), 0.8f, 1e-5f) << "the same vase hurts once";
    EXPECT_FALSE(manager->gameFail);
}

TEST_F(ThrowGameScene, TheLastShareOfHealthLosesTheLevelKeepingTheCash) {
    struct Case {
        int chances;
        bool thrown;           // a thrown object, else a blow by hand
        float failScreenAfter;  // seconds from the last blow
    };
    // Five shares of 0.2 leave 3e-8 in floats: still dead at the one threshold.
    const Case cases[] = {{5, false, 1.2f}, {5, true, 3.2f}, {3, false, 1.2f}, {4, true, 3.2f}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("level", 1);
        PlayerPrefs::SetInt("cash", 40);
        Load();
        // Changed after loading, so that the new number is the one the blows are measured by.
        manager->otherLevelPlayerChances = c.chances;
        OpponentController* hitter = Opponent(1);
        auto* vase = hitter->transform()->Find("Vase")->gameObject()->GetComponent<ThrowAtTarget>();
        auto* hurt = weapon->pathFollower->transform()->Find("PlayerTrigger")->gameObject()->GetComponent<wm::Collider>();
        weapon->cash = 25;  // kills of this run, lost with it
        for (int blow = 1; blow <= c.chances; ++blow) {
            // Checked before every blow, so the level has to be lost on the last share and not one
            // earlier.
            EXPECT_FALSE(manager->gameFail) << c.chances << " before blow " << blow;
            if (c.thrown) {
                // A vase hurts once, so its flag is set again to let the same one deal each blow.
                vase->once = true;
                vase->OnTriggerEnter(hurt);
            } else {
                hitter->DamagePlayer();
            }
        }
        EXPECT_TRUE(manager->gameFail) << c.chances;
        auto* fail = UiManager::Instance()->LevelFailScreen.get();
        // The two waits close in on the moment the screen appears: hidden 0.1 s before it, shown
        // 0.1 s after.
        Wait(c.failScreenAfter - 0.1f);
        EXPECT_FALSE(fail->activeSelf()) << c.chances;
        Wait(0.2f);
        EXPECT_TRUE(fail->activeSelf()) << c.chances << (c.thrown ? " thrown" : " by hand");
        EXPECT_EQ(PlayerPrefs::GetInt("cash"), 40);
        // The fight is over, and a late blow must neither hide the screen nor start the loss
        // again.
        hitter->DamagePlayer();
        EXPECT_TRUE(fail->activeSelf()) << "a beaten player takes no more blows";
        Tap();
        EXPECT_FALSE(weapon->move) << "and throws no more";
    }
}

TEST_F(ThrowGameScene, TheHealthBarTurnsYellowThenRedAndBlinks) {
    struct Case {
        float fill;
        wm::Color colour;
        bool blinks;
    };
    const wm::Color green{0, 1, 0, 1}, yellow{1, 0.922f, 0.016f, 1}, red{1, 0, 0, 1};
    // The values sit on the edges: 0.76 is still green, while exactly 0.75 is already yellow and
    // exactly 0.3 already red.
    const Case cases[] = {{0.76f, green, false}, {0.75f, yellow, false}, {0.3f, red, true}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("level", 1);
        Load();
        auto* ui = UiManager::Instance();
        ui->playerFiller->SetFillAmount(c.fill);
        // Setting the fill doesn't recolour the bar by itself here, so the effect is called by
        // hand as a blow would.
        ui->PlayerHealthBarEffect();
        const wm::Color now = ui->playerFiller->color;
        EXPECT_FLOAT_EQ(now.r, c.colour.r) << c.fill;
        EXPECT_FLOAT_EQ(now.g, c.colour.g) << c.fill;
        // A short way into the blink the alpha has already left 1; a bar that doesn't blink keeps
        // it there.
        Wait(0.05f);
        EXPECT_EQ(ui->playerFiller->color.a < 1, c.blinks) << c.fill;
    }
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
        // Stored as 0 even for the boss case, so that a normal level is loaded; the boss flag is
        // put in afterwards.
        PlayerPrefs::SetInt("bossLevel", 0);
        PlayerPrefs::SetInt("giftIndex", c.gift);
        Load();
        Preferences::Instance()->SetBossLevel(c.boss);  // a boss level, as the next load would read it
        // Winning from level 4 gives 4 + 1 = 5, a multiple of five, so the boss flag is raised.
        // Winning that boss only drops the flag. From 15 the next number is 16, so no boss
        // follows, but 15 % 15 = 0 resets the gifts.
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
    // A body hit costs hammer / power: 50 / 100 and 75 / 150 are both 0.5. A head hit doesn't
    // depend on the hammer: E1 and E2 lose everything, even to a hammer of 10, while E3 loses
    // half, where 90 / 150 would have given 0.6.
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
    // A good level is loaded first, so the scene and its manager exist before the bad number is
    // tried.
    Load();
    // With nine levels the stored 7 no longer wraps to 7 % 4 = 3: it stays 7 and asks for Level8.
    manager->totalLevels = 9;  // names a level no generator wrote
    PlayerPrefs::SetInt("level", 7);
    // The key was written behind the back of Preferences, which has to read it again before
    // LoadLevel can see it.
    Preferences::Instance()->Load();
    // Drops what the first load logged, so only the failed one is counted.
    log.clear();
    manager->LoadLevel();
    const auto errors = std::count_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("FinalizedLevels/Level8") != std::string::npos;
    });
    EXPECT_EQ(errors, 1) << ::testing::PrintToString(log);
    EXPECT_EQ(manager->currentLevel, nullptr);
    // The change of scene isn't finished inside the call, so it gets two frames.
    Frames(2);
    EXPECT_EQ(wm::SceneManager::GetActiveScene().buildIndex(), 8) << "home";
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 120);
}

}  // namespace
