// The diaper's contacts on the real scene: it rings on the boss's armour, breaks a vase in
// the air and turns back, and a blow on an opponent still holding its vase breaks it there.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/UiManager.h"
#include "ThrowSceneFixture.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;

// Loads a vase level or a boss level, puts the diaper in the air or leaves it at home, and feeds
// its contact handlers by hand, so each rule is checked without waiting for physics to bring the
// two things together. The fixture's helpers set the stored level before loading, make a throw
// that meets nobody, and read whether a vase is broken. Sounds, flags and the player's health bar
// are then watched over the following frames. The boss test alone lets a real throw fly to its
// target.
class ThrowContactRules : public wm::test::ThrowGameScene {
protected:
    // Level 2, whose second opponent holds a vase.
    ThrowAtTarget* LoadVaseLevel() {
        // The stored number counts from zero, so 1 means the second level. It has to be written
        // before Load, which picks the level from it.
        PlayerPrefs::SetInt("level", 1);
        Load();
        // Finds the vase only while it still hangs on its holder, so this runs straight after
        // loading. Callers check the result for null.
        auto* vase = Opponent(1)->transform()->Find("Vase");
        return vase ? vase->gameObject()->GetComponent<ThrowAtTarget>() : nullptr;
    }
    // Throws into the empty air above the opponents: out for a couple of seconds.
    void ThrowIntoTheAir() {
        // The aim point goes first, because the release inside Tap throws at wherever it stands
        // then.
        weapon->aimtarget->SetPosition({0, 8, 10});
        Tap();
        ASSERT_TRUE(weapon->move);
    }
    // A vase counts as broken only when all the signs agree: its flight script is off, it can't be
    // thrown again, the shards run and the whole model is hidden. A half-done break therefore
    // fails the test.
    static bool Broken(ThrowAtTarget& vase) {
        auto* shards = vase.GetComponent<ExplodeObject>();
        return !vase.enabled() && !vase.canThrow && shards && shards->enabled() &&
               !vase.transform()->GetChild(0)->gameObject()->activeSelf();
    }
    static float PlayerFill() { return UiManager::Instance()->playerFiller->fillAmount(); }
};

TEST_F(ThrowContactRules, ThrownThingsAndArmourMeetTheDiaperByItsRules) {
    enum class What { VaseInFlight, ArmourPlate };
    struct Case {
        const char* name;
        What what;
        bool out;           // the diaper is in the air
        bool breaks;        // the vase breaks and never lands
        bool turnsBack;     // the diaper turns back 0.1 s later
        bool rings;         // the armour's sound, 0.08 s after the touch
    };
    const Case cases[] = {
        {"vase met in the air", What::VaseInFlight, true, true, true, false},
        {"vase passing the diaper at home", What::VaseInFlight, false, false, false, false},
        {"armour touched in the air", What::ArmourPlate, true, false, false, true},
        {"armour touched at home", What::ArmourPlate, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThrowAtTarget* vase = nullptr;
        wm::Collider* touched = nullptr;
        if (c.what == What::VaseInFlight) {
            vase = LoadVaseLevel();
            ASSERT_NE(vase, nullptr);
            auto* holder = vase->transform()->parent();
            // A new parent is the sign that the vase has left the hand. The loop stops on that
            // very frame, so the contact comes early in the flight, and 180 frames bound the wait
            // if it is never thrown.
            for (int frame = 0; frame < 180 && vase->transform()->parent() == holder; ++frame) Frames(1);
            ASSERT_NE(vase->transform()->parent(), holder) << "thrown by now";
            touched = vase->GetComponent<wm::Collider>();
        } else {
            PlayerPrefs::SetInt("level", 5);
            PlayerPrefs::SetInt("bossLevel", 1);
            Load();
            // With this many chances the boss's own blows can't end the level while the contact is
            // being watched.
            manager->bossLevelPlayerChances = 1000;
            auto* plate = manager->currentLevel->transform()->Find("Plate");
            ASSERT_NE(plate, nullptr);
            touched = plate->gameObject()->GetComponent<wm::Collider>();
        }
        ASSERT_NE(touched, nullptr);
        if (c.out) ThrowIntoTheAir();
        auto* sounds = SoundManager::Instance();
        weapon->OnTriggerEnter(touched);
        // Read before any frame passes: the glass sound starts inside the contact call itself.
        EXPECT_EQ(sounds->glassBreak->isPlaying(), c.breaks);
        // the ring is short: watch for it frame by frame
        int rangAt = 0;
        // At 60 frames a second, seven frames are about 0.117 s, enough to pass both the ring's
        // 0.08 s and the turn's 0.1 s. Frame 3 is only 0.05 s in, so the diaper must still be
        // flying on.
        for (int frame = 1; frame <= 7; ++frame) {
            Frames(1);
            if (!rangAt && sounds->armourHit->isPlaying()) rangAt = frame;
            if (frame == 3) EXPECT_FALSE(weapon->pullBack) << "not at once";
        }
        if (c.rings) {
            // Four frames make 0.067 s, which is too early; five make 0.083 s.
            EXPECT_EQ(rangAt, 5) << "the first frame past 0.08 s";
        } else {
            EXPECT_EQ(rangAt, 0);
        }
        if (c.out) {
            EXPECT_EQ(weapon->pullBack, c.turnsBack);
        }
        if (!vase) continue;
        EXPECT_EQ(Broken(*vase), c.breaks);
        EXPECT_EQ(touched->enabled(), !c.breaks);
        // Long enough for an unbroken vase to finish its flight. Landing costs one share of five,
        // so the bar falls from 1 to 0.8.
        Wait(4);
        EXPECT_FLOAT_EQ(PlayerFill(), c.breaks ? 1.0f : 0.8f) << "a broken vase hurts nobody";
    }
}

TEST_F(ThrowContactRules, TheThrowerOfABrokenVaseLooksAtTheDiaperThenComesOnAtTheRig) {
    ThrowAtTarget* vase = LoadVaseLevel();
    ASSERT_NE(vase, nullptr);
    auto* holder = vase->transform()->parent();
    for (int frame = 0; frame < 180 && vase->transform()->parent() == holder; ++frame) Frames(1);
    OpponentController* thrower = Opponent(1);
    ThrowIntoTheAir();
    // Cleared by hand, so that finding it set again later can only mean that the thrower resumed
    // its advance.
    thrower->moveTowardsPlayer = false;
    weapon->OnTriggerEnter(vase->GetComponent<wm::Collider>());
    const glm::vec3 toDiaper = weapon->transform()->position() - thrower->transform()->position();
    const glm::vec3 facing = thrower->transform()->forward();
    EXPECT_NEAR(facing.y, 0, 1e-4f) << "it turns level";
    // Height is dropped from the direction because the diaper is far above and the thrower only
    // turns about the vertical. A dot product over 0.99 allows an error of about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(toDiaper.x, 0, toDiaper.z)), facing), 0.99f);
    Wait(1.9f);
    EXPECT_FALSE(thrower->moveTowardsPlayer);
    // The two waits bracket the two-second pause: still standing at 1.9 s, moving again by 2.2 s.
    Wait(0.3f);
    EXPECT_TRUE(thrower->moveTowardsPlayer) << "two seconds on, it comes at the rig";
    const glm::vec3 rig = ReferenceManager::Instance()->FPS->position() - thrower->transform()->position();
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(rig.x, 0, rig.z)), thrower->transform()->forward()), 0.99f);
}

TEST_F(ThrowContactRules, ABlowOnAnOpponentStillHoldingItsVaseBreaksItThere) {
    struct Case {
        const char* name;
        float damage;  // of the blow
        bool killed;
    };
    const Case cases[] = {{"a blow it survives", 50, false}, {"a killing blow", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThrowAtTarget* vase = LoadVaseLevel();
        ASSERT_NE(vase, nullptr);
        OpponentController* holder = Opponent(1);
        weapon->aimtarget->SetPosition(holder->transform()->position());
        Tap();
        ASSERT_TRUE(weapon->move);
        // Set after the throw has started and before the contact, which is when the damage is
        // worked out.
        weapon->HammerPower = c.damage;
        // The collision is filled in by hand, with collider, object and transform all taken from
        // the same opponent, as a real contact would give them.
        wm::Collision blow;
        blow.collider = holder->GetComponent<wm::Collider>();
        blow.gameObject = holder->gameObject();
        blow.transform = holder->transform();
        weapon->OnCollisionEnter(blow);
        EXPECT_EQ(holder->alive, !c.killed);
        EXPECT_TRUE(Broken(*vase)) << "still in its hand, it breaks with the blow";
        EXPECT_FALSE(vase->GetComponent<wm::Collider>()->enabled());
        Wait(4);
        EXPECT_FLOAT_EQ(PlayerFill(), 1.0f) << "it never flies";
    }
}

TEST_F(ThrowContactRules, AThrowAtTheBossRingsOnItsArmour) {
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::SetInt("bossLevel", 1);
    Load();
    manager->bossLevelPlayerChances = 1000;
    auto* boss = manager->currentLevel->GetComponent<MonsterController>();
    ASSERT_NE(boss, nullptr);
    // Must follow Load, which sets the boss moving, and come before its position is copied into
    // the aim point, or the throw would go where it used to be.
    wm::TweenManager::KillAll();  // it stands still to be hit
    auto* ring = SoundManager::Instance()->armourHit.get();
    weapon->aimtarget->SetPosition(boss->forcePoint->transform()->position());
    Tap();
    bool rang = false;
    for (int frame = 0; frame < 600 && (weapon->isAttacking || weapon->move); ++frame) {
        Frames(1);
        // Remembers the ring once heard, since the sound may be over before the diaper is home.
        rang = rang || ring->isPlaying();
    }
    EXPECT_TRUE(rang);
    EXPECT_LT(boss->healthFill(), 1) << "and goes on to hit it";
}

}  // namespace
