// The kid on the real house: his walks through the navigation mesh in the school-bag and the
// clothes levels, his poses on arrival, the uses he takes with each thing in hand, and his
// walk after a pause that ended with the level skipped.

#include <string>

#include "chapters/house/KidPickup.h"
#include "core/LevelManager.h"
#include "core/Kid.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;

// The helpers keep no state of their own: each looks the kid up by name again, and progress is
// read from the house, the static walking flag and the kid's agent. The order of calls in a test
// therefore matters, as each step starts from what the last one left there.
class KidChores : public wm::test::HouseSceneFixture {
protected:
    void Play(int type) {
        house()->InitLevel(type, true);
        house()->OnMsgPositiveBtnClick();
        Frames(2);
    }
    static KidPickup* Walker() { return Named("Kid")->GetComponent<KidPickup>(); }
    static glm::vec3 KidAt() { return Named("Kid")->transform()->localPosition(); }
    // Poses count from 1 here while the array counts from 0, so Pose(3) reads positions[2]. k must
    // be at least 1, since 0 would wrap to a huge index. The entries are compared with KidAt,
    // which is a local position, not a world one.
    static glm::vec3 Pose(int k) { return Walker()->positions[static_cast<size_t>(k - 1)]; }
    // Height is left out, so (3, 9, 4) lies 5 from the origin and a pose may differ in y from
    // where the floor puts him.
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
    // Runs until the kid has set off (his walks start a moment after what asks for them) and
    // stopped again, at most `seconds`; whether he did.
    bool WalkEnds(float seconds) {
        // One frame count runs through both loops, at 60 frames to the second, so the wait for him
        // to set off is part of the limit. With 40 seconds and a start at frame 60, 2340 frames
        // are left for the walk.
        int f = 0;
        for (; f < 3 * 60 && !ReferenceManager::is_kid_walking; ++f) Frames(1);
        for (; f < static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            // Both signs are needed: while the agent is still enabled the walk does not count as
            // over, even with the flag down.
            if (!ReferenceManager::is_kid_walking && !Walker()->agent->enabled()) return true;
        }
        return false;
    }
    // Callers set the matching flag, such as has_bag_in_hand, themselves, because the kid's uses
    // depend on it as well as on the item.
    void Hold(const char* name) { house()->HoldItem(Named(name)); }
    // Step text n of the running type, or "(none)" where its table has no such step.
    static std::string StepText(int n) {
        const auto& table = MsgArray::Instance()->taskMsgList;
        const auto level = static_cast<size_t>(house()->currentLevel);
        // Both indices are checked before the lookup, the level first, so a level with no row
        // gives "(none)" too.
        return level < table.size() && static_cast<size_t>(n) < table[level].size() ? table[level][static_cast<size_t>(n)]
                                                                                 : "(none)";
    }
};

TEST_F(KidChores, TheSchoolBagLevelWalksHimToTheHallThenWithHisBagToTheBusStop) {
    Play(VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID);
    EXPECT_LT(Flat(KidAt(), Pose(3)), 0.01f) << "he starts by his bed";
    // Targets are indexed from 0, unlike Pose, so this is the second one.
    EXPECT_EQ(VC::CURRENT_DESTINATION.get(), Walker()->targets[1].get());
    ASSERT_TRUE(WalkEnds(40)) << "his walk to the hall";
    EXPECT_LT(Flat(KidAt(), Pose(4)), 0.01f);

    house()->has_bag_in_hand = true;
    Hold("SmallBag");
    Use("Kid");
    EXPECT_TRUE(house()->has_kid_bag);
    EXPECT_TRUE(Shown("KidBag"));
    EXPECT_TRUE(Shown("MomyEnterByePosition")) << "the goodbye spot waits for the mother";
    EXPECT_EQ(Instruction(), Step(2));
    ASSERT_TRUE(WalkEnds(40)) << "his walk to the bus stop";
    EXPECT_LT(Flat(KidAt(), Pose(5)), 0.01f) << "with his bag, at the bus stop";
}

TEST_F(KidChores, TheClothesLevelTakesHisBagToTheTableDressesHimAndEndsWithHisWalk) {
    Play(VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES);
    // the level's own staging comes with its type's set-up: here, the kid in his room
    house()->SetKid1Active(true);
    VC::CURRENT_DESTINATION = Walker()->targets[0];
    ASSERT_TRUE(WalkEnds(40));
    EXPECT_TRUE(house()->has_to_change_kid_direction) << "arrived, he turns to his mother";
    Use("Kid");
    EXPECT_TRUE(house()->has_bag_in_hand);
    EXPECT_EQ(Instruction(), StepText(1));
    Use("StudyTable");
    EXPECT_TRUE(house()->is_bag_on_table);
    EXPECT_TRUE(Shown("SmallBag"));
    Named("KidClothes")->SetActive(true);  // the wardrobe's doors show it
    Use("KidClothes");
    EXPECT_TRUE(Shown("KidClothesHand"));
    EXPECT_EQ(Instruction(), StepText(3));
    Use("Kid");
    EXPECT_FALSE(Shown("KidClothesHand"));
    // This guards the next check: if the table gains a step 4, the test stops agreeing here first.
    EXPECT_EQ(StepText(4), "(none)");
    EXPECT_EQ(Instruction(), StepText(3)) << "step 4, which the table lacks, leaves the last one";
    const auto& materials = Named("KidShirt")->GetComponent<wm::Renderer>()->materials();
    // Stops the test before materials[1] is read from a shorter list.
    ASSERT_GE(materials.size(), 2u);
    EXPECT_EQ(materials[1]->mainTexture(), wm::Texture::Named(house()->kid_shirt_2)) << "his school shirt on";
    Frames(5 * 60);
    EXPECT_TRUE(house()->is_current_level_completed) << "he walks to his room and the level ends";
}

TEST_F(KidChores, HisUsesByWhatIsInHandAndTheLevel) {
    // The one outcome a row expects; every check below compares against it, so a row also fails
    // when another outcome happens.
    enum Ran { kNone, kBag, kClothes, kToy, kTake };
    struct Case {
        int level;
        const char* held;  // nullptr: empty hands
        bool bagInHand, clothes, toy;
        Ran ran;
    };
    const Case cases[] = {
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "SmallBag", true, false, false, kBag},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "SmallBag", false, false, false, kNone},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, "SmallBag", true, false, false, kNone},
        {VC::LEVEL_FEEDER_SIMPLE, "KidClothes", false, true, false, kClothes},  // in any level
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "KidClothes", false, false, false, kNone},
        {VC::LEVEL_KID_GIVE_TOYS_TO_BABY, "Toy_1", false, false, true, kToy},
        {VC::LEVEL_FIND_TOY_SIMPLE, "Toy_1", false, false, true, kNone},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, nullptr, false, false, false, kTake},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, nullptr, false, false, false, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + (c.held ? c.held : "empty hands"));
        // Only types with an entry in levels_data are started; for the others just the type is
        // changed, and the house keeps what the previous row left except for the fields set below.
        if (c.level < static_cast<int>(Named("LevelManager")->GetComponent<LevelManager>()->levels_data.size()))
            Play(c.level);
        else
            house()->currentLevel = c.level;
        // Set after Play so that the level's set-up cannot overwrite the row's values, and
        // HasBabyItem is cleared before Hold so that an empty-handed row really starts empty.
        house()->has_bag_in_hand = c.bagInHand;
        house()->has_kid_clothes = c.clothes;
        house()->isToy = c.toy;
        house()->HasBabyItem = false;
        if (c.held) Hold(c.held);
        Use("Kid");
        EXPECT_EQ(house()->has_kid_bag, c.ran == kBag);
        // True when something was held and is now gone. The toy row expects false here, as only
        // isToy is cleared and HasBabyItem stays set.
        EXPECT_EQ(c.held && !house()->HasBabyItem, c.ran == kBag || c.ran == kClothes);
        EXPECT_EQ(c.toy && !house()->isToy, c.ran == kToy);
        EXPECT_EQ(house()->is_current_level_completed, c.ran == kToy);
        EXPECT_EQ(house()->HoldsNamed("KidBag"), c.ran == kTake);
    }
}

TEST_F(KidChores, AWalkFrozenByAPauseThatEndsInASkipMovesInTheNextLevel) {
    Play(VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID);
    Frames(2 * 60);  // under way to the hall
    ASSERT_TRUE(ReferenceManager::is_kid_walking);
    house()->OnButtonPause();
    Frames(2);
    // Makes sure the agent really is frozen, or the walk after the skip would prove nothing.
    ASSERT_TRUE(Walker()->agent->isStopped());
    // The level is skipped from the pause: the next one is set up without a resume.
    house()->InitLevel(VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, true);
    house()->OnMsgPositiveBtnClick();
    const glm::vec3 from = Named("Kid")->transform()->position();
    Frames(4 * 60);
    // A walk already over may have left the agent disabled, so being stopped counts against it
    // only while it is active.
    EXPECT_FALSE(Walker()->agent->isActiveAndEnabled() && Walker()->agent->isStopped());
    EXPECT_GT(Flat(Named("Kid")->transform()->position(), from), 0.5f) << "he walks again";
}

// TurnTowards is static and needs only a transform, so the bare engine fixture does without the
// house.
class KidTurning : public wm::test::EngineFixture {};

TEST_F(KidTurning, HeFacesAPointAcrossTheFloorWhateverItsHeight) {
    for (float height : {-2.0f, 0.0f, 3.0f}) {
        wm::GameObject* kid = wm::GameObject::Create("Kid");
        // The point lies along x, a quarter turn from the forward z axis. Aiming straight at
        // height 3 would give a forward y of 3 / sqrt(34), about 0.51, which the tilt check would
        // catch.
        for (int i = 0; i < 30; ++i) KidPickup::TurnTowards(*kid->transform(), {5, height, 0});
        const glm::vec3 forward = kid->transform()->rotation() * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, 1, 1e-3) << height;
        EXPECT_NEAR(forward.y, 0, 1e-4) << height << ": no tilt";
    }
}

}  // namespace
