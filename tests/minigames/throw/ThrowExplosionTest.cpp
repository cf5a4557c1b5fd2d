// The throw game's explosives on the first level: a blast knocks out the opponents in its
// range, takes away only the group it empties, and a blast that takes the last one wins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/WaypointFollower.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/LevelCompleteManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"
#include "minigames/throw/explosion.h"
#include "ThrowSceneFixture.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;

// Sets off the level's barrels, either by calling them directly or by throwing the diaper at them,
// and checks what each blast leaves behind. A blast changes state held in several places: the
// opponents, the manager's count of the living, the list of groups, the weapon's group flag and
// the counter on screen, and the tests compare these with each other. The level has to be loaded
// first, because the helpers look up barrels and groups in the scene as it stands.
class ThrowExplosion : public wm::test::ThrowGameScene {
protected:
    void LoadFirstLevel() {
        // The number wraps through the four levels, so 4 % 4 = 0 gives the first one again.
        PlayerPrefs::SetInt("level", 4);  // the first level, past the tutorial
        Load();
        ASSERT_EQ(manager->currentLevel->name(), "Level1(Clone)");
    }
    explosion* Barrel(int index) const {
        auto* barrel = manager->currentLevel->transform()->Find("Explosive" + std::to_string(index));
        return barrel ? barrel->gameObject()->GetComponent<explosion>() : nullptr;
    }
    // Lists the surviving groups in their order; a slot whose group has been removed is skipped
    // rather than reported.
    static std::vector<std::string> GroupsLeft() {
        std::vector<std::string> names;
        for (auto& group : OpponentsGroupsReferences::Instance()->OpponentGroups)
            if (group) names.push_back(group->gameObject()->name());
        return names;
    }
    // The blast effect is the barrel's first child, hidden until it goes off. The barrel must
    // exist.
    bool BlastShown(int index) const { return Barrel(index)->transform()->GetChild(0)->gameObject()->activeSelf(); }
};

// Group 0 holds two opponents behind which barrel 0 stands; group 1 one, beside barrel 1.
TEST_F(ThrowExplosion, ABlastKnocksOutWhatItReachesAndRemovesOnlyTheGroupItEmpties) {
    struct Case {
        const char* name;
        std::vector<int> barrels;
        bool noCurrentGroup;
        float range;  // 0 keeps the level's own
        int alive;
        std::vector<std::string> groups;
        bool groupKilled;
        bool completed;
    };
    // The level starts with three opponents. Barrel 0 takes two, so one is left and Group0 goes;
    // barrel 1 takes one, so two are left and Group1 goes. A second blast of barrel 0 finds nobody
    // alive, and the count must stay at 1 instead of falling to -1.
    const Case cases[] = {
        {"the current group's barrel", {0}, false, 0, 1, {"Group1"}, true, false},
        {"a later group's barrel leaves the current group", {1}, false, 0, 2, {"Group0"}, true, false},
        {"with no current group no group goes", {0}, true, 0, 1, {"Group0", "Group1"}, false, false},
        {"a blast reaching nobody", {0}, false, 0.1f, 3, {"Group0", "Group1"}, false, false},
        {"the same barrel twice counts its opponents once", {0, 0}, false, 0, 1, {"Group1"}, true, false},
        {"both barrels win the level", {0, 1}, false, 0, 0, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFirstLevel();
        ASSERT_EQ(GroupsLeft(), (std::vector<std::string>{"Group0", "Group1"}));
        // Emptied after loading, which has already given the weapon its first group.
        if (c.noCurrentGroup) weapon->currentGroup = {};
        for (int index : c.barrels) {
            // The range has to be shortened before the blast, which measures its reach as it goes
            // off.
            if (c.range > 0) Barrel(index)->range = c.range;
            Barrel(index)->Explode();
        }
        EXPECT_TRUE(BlastShown(c.barrels[0])) << "the blast shows even when it reaches nobody";
        EXPECT_EQ(manager->aliveOpponents, c.alive);
        // Only the first number falls; the total stays at 3 after a knockout.
        EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, std::to_string(c.alive) + "/3");
        EXPECT_EQ(GroupsLeft(), c.groups);
        EXPECT_EQ(weapon->groupKilled, c.groupKilled);
        EXPECT_EQ(manager->levelCompleted, c.completed);
        if (!c.completed) continue;
        // The same pause after which a cleared group would have the rig walking, so standing still
        // here means that the win stopped it.
        Wait(1.5f);
        EXPECT_FALSE(weapon->pathFollower->Walking()) << "a won level walks no further";
    }
}

TEST_F(ThrowExplosion, AKnockedOutOpponentIsDownForGood) {
    LoadFirstLevel();
    Barrel(0)->Explode();
    for (int i = 0; i < 2; ++i) {
        OpponentController* opponent = Opponent(i);
        SCOPED_TRACE(i);
        EXPECT_FALSE(opponent->alive);
        EXPECT_EQ(opponent->gameObject()->layer(), 0) << "no longer a target";
        EXPECT_FLOAT_EQ(opponent->healthFill(), 0);
        // The parent of the health fill is the whole bar, so the empty frame disappears too.
        EXPECT_FALSE(opponent->health->transform()->parent()->gameObject()->activeSelf());
    }
    // The second argument is the group: this is the first opponent of Group1.
    EXPECT_TRUE(Opponent(0, 1)->alive) << "out of range";
    EXPECT_EQ(Opponent(0, 1)->gameObject()->layer(), ThrowWeaponController::kOpponentLayer);
}

// The diaper thrown at the barrels: the first clears the first group and the rig walks on,
// the second takes the last opponent and the level is won and handed to the shell.
TEST_F(ThrowExplosion, ThrownDiaperSetsOffTheBarrelsAndTheBlastsWinTheLevel) {
    PlayerPrefs::SetInt("cash", 30);
    LoadFirstLevel();
    Tap();  // arms
    explosion* first = Barrel(0);
    ThrowAt(first->transform()->position());
    EXPECT_TRUE(BlastShown(0));
    EXPECT_FALSE(first->GetComponent<wm::Collider>()->enabled()) << "it goes off once";
    EXPECT_FALSE(Opponent(0)->alive);
    EXPECT_FALSE(Opponent(1)->alive);
    EXPECT_EQ(manager->aliveOpponents, 1);
    EXPECT_FALSE(manager->levelCompleted);
    Wait(1.5f);
    EXPECT_TRUE(weapon->pathFollower->Walking()) << "the cleared group lets the rig walk on";
    // Gives the rig time to reach the second stand at z = 14. The next throw has to wait for that,
    // as a throw made while it walks is ignored.
    Wait(4);
    EXPECT_NEAR(RigZ(), 14, 0.3f);
    ThrowAt(Barrel(1)->transform()->position());
    EXPECT_FALSE(Opponent(0, 1)->alive);
    EXPECT_EQ(manager->aliveOpponents, 0);
    EXPECT_TRUE(manager->levelCompleted);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 30) << "a blast pays no reward";
    // The win raises the stored 4 by one, although a blast and not a hit took the last opponent.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
    Wait(2.5f + 2.1f);
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr) << "the shell opened the level-complete screen";
}

}  // namespace
