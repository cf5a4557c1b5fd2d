// What the puppy's pickups, place points and throws tell the controller on the shipped scene,
// and the instruction line with its footstep guidance.

#include <gtest/gtest.h>

#include <vector>

#include "PuppySceneFixture.h"
#include "chapters/puppy/PickAbleItems.h"
#include "chapters/puppy/testing.h"
#include "core/BallisticFlight.h"
#include "core/VariableConstants.h"
#include "engine/physics/Collider.h"
#include "player/FootSteps.h"

namespace {

class PuppyActions : public wm::test::PuppySceneFixture {
protected:
    static int ShownPath() {
        const auto& paths = refs()->footSteps->GetComponent<FootSteps>()->levelPaths;
        int shown = -1;
        for (size_t i = 0; i < paths.size(); ++i)
            if (paths[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    }
    static float BallisticFlightSeconds(const puppy::testing* t) {
        const float d = glm::distance(t->transform()->position(), t->Target->position());
        return BallisticFlight::Plan(d, t->firingAngle, t->gravity).flightDuration;
    }
    static bool ColliderOn(std::string_view path) { return Named(path)->GetComponent<wm::Collider>()->enabled(); }
};

// Ids 1 to 20 pick their footstep path; 21 keeps the last; an id outside the level's list
// leaves the line as it was.
TEST_F(PuppyActions, EachInstructionMovesTheFootstepsAndItsOwnLevelsLine) {
    const int paths[] = {0, 1, 1, 2, 3, 4, 3, 8, 8, 7, 5, 6, 6, 7, 7, 7, 9, 9, 10, 10};
    for (int id = 1; id <= 20; ++id) {
        dog()->SetInstruction(id);
        EXPECT_EQ(ShownPath(), paths[id - 1]) << "instruction " << id;
    }
    Start(4);
    dog()->SetInstruction(20);
    dog()->SetInstruction(21);
    EXPECT_EQ(ShownPath(), 10);
    EXPECT_EQ(Instruction(), "Jack's room is tidy again!");
    dog()->SetInstruction(2);  // a level-0 id: outside level 4's list
    EXPECT_EQ(Instruction(), "Jack's room is tidy again!");
    EXPECT_EQ(ShownPath(), 1);
}

TEST_F(PuppyActions, PadAndCottonInEitherOrderGiveNineThenTen) {
    for (const bool padFirst : {true, false}) {
        SCOPED_TRACE(padFirst ? "pad first" : "cotton first");
        SetUp();
        Start(2);
        std::vector<std::string> lines;
        for (const char* item : padFirst ? std::vector<const char*>{"Levels/Level2/Pad", "Levels/Level2/Cotton"}
                                         : std::vector<const char*>{"Levels/Level2/Cotton", "Levels/Level2/Pad"}) {
            Use(item);
            lines.push_back(Instruction());
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"Take the bandage and the cotton.", "Go to your injured puppy."}));
        EXPECT_TRUE(dog()->isPlayerHasPati && dog()->isPlayerHasCotton);
        EXPECT_EQ(Marker(), At("Puppy")) << "the cotton sends the player to the puppy";
        TearDown();
    }
}

TEST_F(PuppyActions, ALeftHandPickKeepsItsCodePositiveAndShowsTheLeftHand) {
    Start(2);
    auto* cotton = Named("Levels/Level2/Cotton")->GetComponent<PickAbleItems>();
    EXPECT_EQ(cotton->itemCode, -1);
    cotton->PickUpItem();
    EXPECT_EQ(cotton->itemCode, 1);
    EXPECT_TRUE(Shown("FPS Player/Pivot/Main Camera/PuppyLeftHand/HandCotton"));
    EXPECT_FALSE(Named("Levels/Level2/Cotton")->activeSelf());
}

// Each place point takes only its own item, and only while it is held.
TEST_F(PuppyActions, APlacePointWorksOnlyWithItsItemHeld) {
    Start(4);
    dog()->PickUpItemReponseHandler(9);  // the shirt in hand
    Use("Levels/Level4/BagPlace");       // the bag's point, without the bag: a click only
    Use("Levels/Level4/ShirtPlace");
    EXPECT_TRUE(dog()->isPlayerPlaceShirt);
    EXPECT_FALSE(dog()->isPlayerPlaceBag);
    EXPECT_TRUE(ColliderOn("Levels/Level4/JackBag")) << "the shirt placed, the bag can be picked";
    EXPECT_EQ(Instruction(), "Pick up the bag.");
    dog()->isPlayerHasBag = false;
    Use("Levels/Level4/BagPlace");
    EXPECT_FALSE(dog()->isPlayerPlaceBag) << "placed without the bag";
}

// Only the pot and the bone complete a stage when they land; any throw puts the pot on the
// default layer.
TEST_F(PuppyActions, ThrowsLandOnTheirTargetsAndTellTheControllerByName) {
    Start(3);
    refs()->throwAblePot->SetLayer(8);
    auto* bone = refs()->throwAbleBone->GetComponent<puppy::testing>();
    refs()->throwAbleBone->transform()->parent()->gameObject()->SetActive(true);
    bone->SimulateProjectile();
    const float seconds = 0.5f + BallisticFlightSeconds(bone);
    Frames(static_cast<int>(seconds * 60) - 6);
    EXPECT_FALSE(dog()->isPlayerThrowBone);
    EXPECT_EQ(refs()->throwAblePot->layer(), VariableConstants::Default_LAYER);
    Frames(12);
    EXPECT_TRUE(dog()->isPlayerThrowBone);
    EXPECT_LT(glm::distance(refs()->throwAbleBone->transform()->position(), At("Levels/Level3/BoneLanding")), 0.3f);
    EXPECT_FALSE(dog()->isPlayerThrowPot);
    for (const char* other : {"Bone", "poop", "bone_7", ""}) puppy::testing::Landed(other);
    EXPECT_FALSE(dog()->isPlayerThrowPot);
    puppy::testing::Landed("Poop");
    EXPECT_TRUE(dog()->isPlayerThrowPot);
}

}  // namespace
