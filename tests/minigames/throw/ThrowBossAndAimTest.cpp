// The throw game's boss on its real scene (its resource by the stored level, its throws'
// cadence, the faster diaper, its hits and its armour), and the aim drag's turn and limits.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "minigames/throw/ArmourReferences.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/TouchCtrl.h"
#include "minigames/throw/UiManager.h"
#include "support/EngineFixture.h"
#include "ThrowSceneFixture.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;
using wm::test::ThrowGameScene;

class ThrowBoss : public ThrowGameScene {
protected:
    MonsterController* LoadBoss(int level) {
        PlayerPrefs::SetInt("level", level);
        PlayerPrefs::SetInt("bossLevel", 1);
        Load();
        manager->bossLevelPlayerChances = 1000;  // the boss's throws never end these tests
        return manager->currentLevel ? manager->currentLevel->GetComponent<MonsterController>() : nullptr;
    }
};

TEST_F(ThrowBoss, TheOddLevelsBringTheFirstBossTheEvenTheSecond) {
    struct Case {
        int level;
        const char* boss;
        MonsterController::MonsterCategory category;
    };
    const Case cases[] = {{5, "MonsterB1(Clone)", MonsterController::MonsterCategory::Monster_B1},
                          {4, "MonsterB2(Clone)", MonsterController::MonsterCategory::Monster_B2},
                          {9, "MonsterB1(Clone)", MonsterController::MonsterCategory::Monster_B1}};
    for (const Case& c : cases) {
        MonsterController* boss = LoadBoss(c.level);
        ASSERT_NE(boss, nullptr) << c.level;
        EXPECT_EQ(manager->currentLevel->name(), c.boss);
        EXPECT_EQ(boss->monsterCategory, c.category);
        EXPECT_EQ(UiManager::Instance()->levelText->text, "BOSS ");
        EXPECT_TRUE(weapon->bossLevel);
        EXPECT_FLOAT_EQ(weapon->weaponThrowSpeed, 4.5f * 1.3f) << "faster out";
        EXPECT_FLOAT_EQ(weapon->weaponPullBackSpeed, 8 * 1.3f) << "and back";
    }
}

TEST_F(ThrowBoss, ItThrowsAtOnceAndThenEveryFiveSixOrSevenWholeSeconds) {
    MonsterController* boss = LoadBoss(5);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->thrown, 1) << "the first item 0.002 s after the start";
    std::vector<float> at;
    float clock = 0;
    int seen = boss->thrown;
    while (clock < 40) {
        Frames(1);
        clock += 1.0f / 60;
        if (boss->thrown != seen) {
            seen = boss->thrown;
            at.push_back(clock);
        }
    }
    ASSERT_GE(at.size(), 5u);
    for (size_t i = 1; i < at.size(); ++i) {
        const float gap = at[i] - at[i - 1];
        const float whole = std::round(gap);
        EXPECT_NEAR(gap, whole, 0.05f) << i;
        EXPECT_GE(whole, 5) << i;
        EXPECT_LE(whole, 7) << i;
    }
}

TEST_F(ThrowBoss, BodyHitsTakeTheirShareTheArmourBreaksOnceAndTheLastHitWins) {
    struct Case {
        int level;
        std::vector<float> fills;  // after each hit
        int armourAfter;           // the hit that breaks it
        int reward;
    };
    // Damage 50: the first boss (power 100) loses 50/100 a body hit, the second (power 120,
    // 12 body chances) 1/12 + 50/120; both lose their armour at the first hit, at half.
    const float b2 = 1.0f / 12 + 50.0f / 120;
    const Case cases[] = {{5, {0.5f, 0}, 1, 50}, {4, {1 - b2, 1 - 2 * b2}, 1, 60}};
    for (const Case& c : cases) {
        MonsterController* boss = LoadBoss(c.level);
        ASSERT_NE(boss, nullptr);
        wm::TweenManager::KillAll();  // it stands still to be hit
        auto* armour = boss->GetComponent<ArmourReferences>();
        for (size_t hit = 0; hit < c.fills.size(); ++hit) {
            ThrowAt(boss->forcePoint->transform()->position());
            EXPECT_NEAR(boss->healthFill(), std::max(c.fills[hit], 0.0f), 1e-4f) << c.level << " hit " << hit;
            const bool broken = static_cast<int>(hit) + 1 >= c.armourAfter;
            EXPECT_EQ(armour->bodySkin->activeSelf(), !broken) << c.level << " hit " << hit;
            EXPECT_EQ(weapon->cash, broken ? c.reward : 0) << "its reward once, with the armour";
            Wait(1.2f);  // up again from the flinch
        }
        EXPECT_EQ(manager->levelCompleted, c.fills.back() <= 0.02f) << c.level;
    }
}

TEST(ThrowBossDamage, HeadAndBodyByBoss) {
    struct Case {
        MonsterController::MonsterCategory category;
        bool head;
        float damage;
    };
    using Cat = MonsterController::MonsterCategory;
    const Case cases[] = {{Cat::Monster_B1, true, 1.5f * 50 / 150}, {Cat::Monster_B1, false, 50.0f / 150},
                          {Cat::Monster_B2, true, 1.2f * 50 / 150}, {Cat::Monster_B2, false, 1.0f / 12 + 50.0f / 150}};
    for (const Case& c : cases) {
        MonsterController boss;
        boss.monsterCategory = c.category;
        boss.power = 150;
        EXPECT_FLOAT_EQ(ThrowWeaponController::BossDamage(boss, c.head, 50, 12), c.damage);
    }
}

class ThrowAim : public wm::test::EngineFixture {};

TEST_F(ThrowAim, TheDragTurnsByItsSensitivityWithinThirtyDegrees) {
    struct Case {
        float pitch, yaw;    // before, local degrees
        float axisX, axisY;  // the drag this frame
        float wantPitch, wantYaw;
    };
    const float dt = 1.0f / 60;
    const float step = 1 / (300 * dt);  // the axis that turns one degree in one frame
    const Case cases[] = {
        {0, 0, 0.1f, 0, 0, 0.5f},          // 300 x 0.1 over 1/60 s
        {350, 0, 0, 5 * step, -15, 0},     // 350 reads as -10; up by 5
        {25, 0, 0, -15 * step, 30, 0},     // down to 40 stops at 30
        {0, -20, -20 * step, 0, 0, -30},   // left to -40 stops at -30
        {0, 0, 0, 0, 0, 0},                // no drag, no turn
    };
    for (const Case& c : cases) {
        auto* aim = wm::GameObject::Create("AimHolder")->AddComponent<TouchCtrl>();
        aim->sensitivity = 300;
        aim->transform()->SetLocalEulerAngles({c.pitch, c.yaw, 0});
        aim->Turn(c.axisX, c.axisY, dt);
        const glm::vec3 e = aim->transform()->localEulerAngles();
        EXPECT_NEAR(TouchCtrl::Wrap(e.x), c.wantPitch, 1e-3f) << c.pitch << "," << c.yaw;
        EXPECT_NEAR(TouchCtrl::Wrap(e.y), c.wantYaw, 1e-3f) << c.pitch << "," << c.yaw;
        EXPECT_NEAR(TouchCtrl::Wrap(e.z), 0, 1e-3f);
    }
    EXPECT_FLOAT_EQ(TouchCtrl::Wrap(350), -10);
    EXPECT_FLOAT_EQ(TouchCtrl::Wrap(-350), 10);
    EXPECT_FLOAT_EQ(TouchCtrl::Wrap(725), 5);
}

}  // namespace
