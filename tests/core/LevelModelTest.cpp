#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "core/Level.h"
#include "core/LevelManager.h"
#include "support/EngineFixture.h"

namespace {

using LevelModel = wm::test::EngineFixture;

TEST_F(LevelModel, ConstructorKeepsTheGivenListsAndStartsAtPointZero) {
    Instruction step;
    step.instruction_id = 7;
    Level level(3, "Breakfast", 150, {1, 2}, {step}, true);
    EXPECT_EQ(level.Id(), 3);
    EXPECT_EQ(level.Name(), "Breakfast");
    EXPECT_FLOAT_EQ(level.LevelTime(), 150);
    EXPECT_EQ(level.LevelInstructionMsgs(), (std::vector<int>{1, 2}));
    ASSERT_EQ(level.LevelInstructions().size(), 1u);
    EXPECT_EQ(level.LevelInstructions()[0].InstructionId(), 7);
    EXPECT_EQ(level.PlayerPositionPoint(), 0);
    EXPECT_TRUE(level.HasCompleted());
    const Level blank;
    EXPECT_TRUE(blank._name.empty());
    EXPECT_TRUE(blank._instructions.empty());
}

TEST_F(LevelModel, InstructionCompleteMovesTheCursorWithOrWithoutAHouse) {
    LevelManager::current_level_instruction = 0;
    LevelManager::OnInstructionComplete();  // no house controller in the scene
    EXPECT_EQ(LevelManager::current_level_instruction, 1);

    auto* house = wm::GameObject::Create("house")->AddComponent<ReferenceManager>();
    LevelManager::OnInstructionComplete();
    EXPECT_EQ(LevelManager::current_level_instruction, 2);
    EXPECT_EQ(house->mapPointMoves, 1);
}

TEST_F(LevelModel, CursorIsBackAtZeroAfterAReset) {
    LevelManager::current_level_instruction = 5;
    wm::Runtime::ResetAll();
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
}

}  // namespace
