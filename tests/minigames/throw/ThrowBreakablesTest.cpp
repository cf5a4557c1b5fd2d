// The throw game's breakables: what bursts into how many parts and which of them settle, the
// ice block that sets off the frozen barrel behind it on the third level, the door that
// bursts its crates and the pane that breaks, on the second.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/throw/Crates.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/ExplodeObject1.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/UiManager.h"
#include "minigames/throw/explosionNew.h"
#include "ThrowLevelFixture.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;

// Checks breakables in two ways: small hand-built objects high above the scene test which parts a
// burst or a push touches, while real levels test what a throw sets off. The level tests load a
// level, bring the rig to the right group, then throw or call the blast directly. They read the
// outcome from the state the fixture shares: the manager's living count and win flag, the weapon's
// flags and the counter text. Each case builds or loads its own objects, so an altered range or a
// spent part does not reach the next one.
class ThrowBreakables : public wm::test::ThrowLevelScene {
protected:
    // A breakable off the level, its children spread apart and given colliders.
    static wm::GameObject* Breakable(int children) {
        auto* root = wm::GameObject::Create("Breakable");
        root->transform()->SetPosition({0, 50, 0});
        for (int i = 0; i < children; ++i) {
            auto* child = wm::GameObject::Create("Child" + std::to_string(i), root->transform());
            child->transform()->SetLocalPosition({i * 3.0f, 0, 0});
            child->AddComponent<wm::BoxCollider>();
            // Children start inactive, so a part found active after the burst was switched on by
            // it.
            child->SetActive(false);
        }
        return root;
    }
    // The third level with its first group beaten, the rig standing at the second.
    void AtTheFrozenBarrel() {
        // The level index counts from zero, so 2 loads Level3.
        LoadLevel(2, "Level3(Clone)");
        KillGroup(0);
        // The rig needs this time to walk on from the beaten group; the check below confirms it
        // arrived near z 12 before a test relies on the barrel's surroundings.
        Wait(6);
        ASSERT_NEAR(RigZ(), 12, 0.3f);
    }
};

TEST_F(ThrowBreakables, ABurstLoosensItsPartsAndOnlyTheFirstAndLastKeepFlying) {
    struct Case {
        bool monsterLev;
        int parts;
        bool wholeHidden;
        std::vector<bool> moving;  // after the settling, by part
    };
    // Both cases have five children. Without MonsterLev the first child is the whole object and
    // stays out of the list, leaving four parts; with it all five are parts, and the last one
    // flies on as well as the first.
    const Case cases[] = {{false, 4, true, {true, false, false, false}},
                          {true, 5, false, {true, false, false, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterLev);
        wm::GameObject* root = Breakable(5);
        root->SetActive(false);  // fields first, as a scene load does
        auto* burst = root->AddComponent<ExplodeObject>();
        // Switched off before the root becomes active, so the burst waits for the explicit enable
        // after one frame.
        burst->SetEnabled(false);
        burst->MonsterLev = c.monsterLev;
        root->SetActive(true);
        Frames(1);
        burst->SetEnabled(true);
        ASSERT_EQ(static_cast<int>(burst->objectParts.size()), c.parts);
        EXPECT_EQ(!root->transform()->GetChild(0)->gameObject()->activeSelf(), c.wholeHidden);
        // At 60 frames a second, 26 frames are about 0.43 s, just past the settling.
        Frames(26);  // the settling comes 0.4 s after the burst
        for (int i = 0; i < c.parts; ++i) {
            auto* body = burst->objectParts[i]->GetComponent<wm::Rigidbody>();
            ASSERT_NE(body, nullptr) << i;
            EXPECT_TRUE(burst->objectParts[i]->activeSelf()) << i;
            // A speed above 2 counts as flying, so a settled part may still drift slowly.
            EXPECT_EQ(glm::length(body->velocity()) > 2, c.moving[i]) << "part " << i;
        }
        // Despite its name, this is expected to hide the parts: all of them in the first case, all
        // but the last with MonsterLev.
        burst->MakeAllObjectsFall();
        for (int i = 0; i < c.parts; ++i)
            EXPECT_EQ(burst->objectParts[i]->activeSelf(), i == c.parts - 1 && c.monsterLev) << "part " << i;
        // Enabling is what triggers the burst, so a second round would show up here as a longer
        // list if the parts were gathered again.
        burst->SetEnabled(false);
        burst->SetEnabled(true);
        EXPECT_EQ(static_cast<int>(burst->objectParts.size()), c.parts) << "it bursts once";
        wm::World::DestroyImmediate(root);
    }
}

TEST_F(ThrowBreakables, ACrateStackFillsItsGridRowByRowAndPushesOnlyFilledCells) {
    struct Case {
        int children;
        int filled;
    };
    // Three boxes leave one cell of the two-by-two grid empty, four fill it, and six leave Box4
    // and Box5 outside it.
    for (const Case& c : {Case{3, 3}, Case{4, 4}, Case{6, 4}}) {
        SCOPED_TRACE(c.children);
        auto* stack = wm::GameObject::Create("Stack");
        for (int i = 0; i < c.children; ++i) {
            auto* box = wm::GameObject::Create("Box" + std::to_string(i), stack->transform());
            auto* whole = wm::GameObject::Create("Whole", box->transform());
            whole->transform()->SetPosition({i * 2.0f, 60, 0});
            whole->AddComponent<wm::BoxCollider>();
            // Without gravity, any speed measured later comes from the push alone; a falling box
            // would pass the 0.1 limit by itself.
            whole->AddComponent<wm::Rigidbody>()->useGravity = false;
        }
        auto* crates = stack->AddComponent<Crates>();
        // The grid size must be set before the first frame, which is when the cells are filled.
        crates->rows = crates->cols = 2;
        Frames(1);
        int filled = 0;
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col)
                if (crates->allBoxes[r][col]) {
                    // Row by row means row 1, column 0 holds box 1 * 2 + 0, Box2.
                    EXPECT_EQ(crates->allBoxes[r][col]->name(), "Box" + std::to_string(r * 2 + col));
                    ++filled;
                }
        EXPECT_EQ(filled, c.filled);
        crates->ApplyMinorForceOnAllBoxes();
        for (int i = 0; i < c.children; ++i) {
            auto* body = stack->transform()->GetChild(i)->GetChild(0)->gameObject()->GetComponent<wm::Rigidbody>();
            // With three boxes the push must skip the empty cell; with six, the two boxes outside
            // the grid must stay still.
            EXPECT_EQ(glm::length(body->velocity()) > 0.1f, i < c.filled) << "box " << i;
        }
        wm::World::DestroyImmediate(stack);
    }
}

// The diaper at the ice block beside the second group: the block bursts, the frozen barrel
// behind it goes off a moment later and fells the opponent in its reach, and the shards go.
TEST_F(ThrowBreakables, TheDiaperBreaksTheIceAndTheFrozenBarrelFellsWhatItReaches) {
    AtTheFrozenBarrel();
    wm::GameObject* whole = Part("IceBlock0/Whole");
    ASSERT_NE(whole, nullptr);
    // Taken after the first group fell, so the blast has to lower it by exactly one.
    const int before = manager->aliveOpponents;
    wm::Ref<ExplodeObject> shards(Part("IceBlock0")->GetComponent<ExplodeObject>());
    ThrowAt(whole->transform()->position());
    EXPECT_TRUE(shards->enabled());
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_FALSE(whole->GetComponent<wm::Collider>()->enabled()) << "it breaks once";
    EXPECT_FALSE(Opponent(1, 1)->alive) << "within the barrel's reach";
    EXPECT_TRUE(Opponent(0, 1)->alive) << "out of its reach";
    EXPECT_EQ(manager->aliveOpponents, before - 1);
    EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, std::to_string(before - 1) + "/3");
    EXPECT_TRUE(Part("FrozenBarrel0")->transform()->GetChild(0)->gameObject()->activeSelf()) << "the blast shows";
    Wait(1.5f);
    for (auto& shard : shards->objectParts) EXPECT_FALSE(shard->activeSelf()) << "the shards are gone";
    EXPECT_FALSE(manager->levelCompleted);
    ThrowAt(Opponent(0, 1));
    // A single hit may not kill, so up to four more throws follow, stopping as soon as the
    // opponent is down.
    for (int hits = 0; hits < 4 && Opponent(0, 1)->alive; ++hits) ThrowAt(Opponent(0, 1));
    EXPECT_TRUE(manager->levelCompleted) << "the last thrown kill still wins";
}

TEST_F(ThrowBreakables, TheFrozenBarrelFellsOnlyTheLivingAndClearsTheGroupWhileTheRigStands) {
    struct Case {
        const char* name;
        float range;
        bool walking;
        bool firstDown;  // the group's first opponent killed before the blast
        int alive;
        bool groupGone;
        bool completed;
    };
    // Two of the level's three opponents are alive before the blast. A range of 0 keeps the
    // barrel's own reach, which fells one; 6 covers both. In the last case one is already dead, so
    // counting it again would give -1 instead of 0.
    const Case cases[] = {
        {"its own reach", 0, false, false, 1, false, false},
        {"the whole group while the rig stands", 6, false, false, 0, true, true},
        {"the whole group while the rig walks leaves it listed", 6, true, false, 0, false, true},
        {"a dead opponent is not counted again", 6, false, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the level for each case, bringing back the opponents, the barrel and its range.
        AtTheFrozenBarrel();
        if (c.firstDown)
            for (int hits = 0; hits < 4 && Opponent(0, 1)->alive; ++hits) ThrowAt(Opponent(0, 1));
        auto* barrel = Part("FrozenBarrel0")->GetComponent<explosionNew>();
        if (c.range > 0) barrel->range = c.range;
        // Set by hand just before the blast, because a cleared group leaves the list only while
        // the rig stands.
        MoveThePlayer::OfRig()->move = c.walking;
        barrel->Explode();
        EXPECT_EQ(manager->aliveOpponents, c.alive);
        EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, std::to_string(c.alive) + "/3");
        bool listed = false;
        // Looks the group up by name and skips empty entries, so it does not matter whether
        // clearing erases the entry or empties it.
        for (auto& group : OpponentsGroupsReferences::Instance()->OpponentGroups)
            listed = listed || (group && group->gameObject()->name() == "Group1");
        EXPECT_EQ(!listed, c.groupGone);
        // The walking case shows why both conditions count: its group stays listed, yet the win
        // still locks throwing.
        EXPECT_EQ(weapon->movementLocked, c.groupGone || c.completed) << "a cleared group or a won level locks throwing";
        EXPECT_EQ(manager->levelCompleted, c.completed);
    }
}

TEST_F(ThrowBreakables, AFelledOpponentBlinksOutASecondAfterTheBlast) {
    AtTheFrozenBarrel();
    Part("FrozenBarrel0")->GetComponent<explosionNew>()->Explode();
    auto material = Opponent(1, 1)->GetComponent<wm::MeshRenderer>()->material();
    EXPECT_FALSE(Opponent(1, 1)->alive);
    EXPECT_FLOAT_EQ(Opponent(1, 1)->healthFill(), 0);
    Wait(0.5f);
    EXPECT_GT(material->GetColor("_Color").a, 0.9f) << "still there before the fade";
    // Now 2.5 s after the blast, enough for the one-second delay and all the blinks.
    Wait(2);
    const wm::Color c = material->GetColor("_Color");
    EXPECT_TRUE(c == wm::Color::Clear()) << "gone after ten blinks " << c.r << " " << c.a;
}

// The door beside the second level's group: the diaper bursts it and the crates behind it.
TEST_F(ThrowBreakables, TheDiaperBurstsTheDoorAndEveryCrateBehindIt) {
    LoadLevel(1, "Level2(Clone)");
    auto* crates = Part("Crates0")->GetComponent<Crates>();
    // Only Box0 is on the must-hit list, yet the loop below expects all four crates to burst.
    ASSERT_EQ(crates->mustHitBoxes.size(), 1u);
    EXPECT_EQ(crates->mustHitBoxes[0]->name(), "Box0");
    // Stopped first, so finding it moving after the throw proves that breaking the door set the
    // rig going.
    MoveThePlayer::OfRig()->move = false;
    ThrowAt(Part("Door0")->transform()->position());
    // Accepts the door either gone from the level or merely inactive.
    EXPECT_FALSE(Part("Door0") && Part("Door0")->activeSelf());
    EXPECT_TRUE(MoveThePlayer::OfRig()->move);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        wm::GameObject* box = Part("Crates0/Box" + std::to_string(i));
        EXPECT_TRUE(box->GetComponent<ExplodeObject1>()->enabled());
        wm::GameObject* whole = box->transform()->GetChild(0)->gameObject();
        // Here the whole crate is hidden through its renderer and collider, unlike the ice block
        // and the pane, whose objects are deactivated.
        EXPECT_FALSE(whole->GetComponent<wm::MeshRenderer>()->enabled());
        EXPECT_FALSE(whole->GetComponent<wm::BoxCollider>()->enabled());
        EXPECT_EQ(box->GetComponent<ExplodeObject1>()->objectParts.size(), 4u);
        for (auto& piece : box->GetComponent<ExplodeObject1>()->objectParts) EXPECT_TRUE(piece->activeSelf());
    }
    EXPECT_EQ(manager->aliveOpponents, 3) << "crates hurt nobody";
}

TEST_F(ThrowBreakables, ThePaneBreaksOnTheDiaperAndTurnsItBack) {
    LoadLevel(1, "Level2(Clone)");
    wm::GameObject* pane = Part("Window0/Pane");
    wm::GameObject* window = Part("Window0");
    weapon->aimtarget->SetPosition(pane->transform()->position());
    // Aims and taps directly instead of using ThrowAt, so that each frame of the flight can be
    // watched.
    Tap();
    bool turned = false;
    // Runs until the weapon neither attacks nor moves; the cap of 600 frames keeps a throw that
    // never returns from hanging the test.
    for (int frame = 0; frame < 600 && (weapon->isAttacking || weapon->move); ++frame) {
        Frames(1);
        // Remembers whether pullBack was set in any frame, since it may be cleared again by the
        // time the throw ends.
        turned = turned || weapon->pullBack;
    }
    auto* burst = window->GetComponent<ExplodeObject>();
    EXPECT_TRUE(burst->enabled());
    EXPECT_TRUE(turned);
    EXPECT_FALSE(pane->activeSelf());
    ASSERT_EQ(burst->objectParts.size(), 4u);
    EXPECT_TRUE(burst->objectParts[3]->activeSelf());
    EXPECT_EQ(manager->aliveOpponents, 3);
}

}  // namespace
