/*
 * Checks the level data in three ways: a Level built through its constructor, the instruction
 * cursor that LevelManager moves, and a LevelManager filled from scene JSON. The cursor is static,
 * so it belongs to no object; the tests that read it first give it a known value. The scene test
 * parses the text, loads the objects and then reads the fields back, partly through the accessors
 * that the constructor test uses.
 */
#include <gtest/gtest.h>

#include "chapters/house/ReferenceManager.h"
#include "core/Level.h"
#include "core/LevelManager.h"
#include "engine/core/ObjectSerializer.h"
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
    house->miniMap = wm::GameObject::Create("mini-map");
    // The marker starts off, so finding it on afterwards shows that the call switched it, not its
    // default state.
    house->miniMap->SetActive(false);
    LevelManager::OnInstructionComplete();
    EXPECT_EQ(LevelManager::current_level_instruction, 2);
    EXPECT_TRUE(house->miniMap->activeSelf()) << "the house's marker moved to the next step";
}

TEST_F(LevelModel, CursorIsBackAtZeroAfterAReset) {
    // Any start but zero will do; from zero the test would pass even if the reset left the static
    // alone.
    LevelManager::current_level_instruction = 5;
    wm::Runtime::ResetAll();
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
}

TEST_F(LevelModel, AChapterSceneLaysOutItsLevelsWithTheirSteps) {
    const auto scene = wm::ObjectSerializer::Parse(R"([
      {"name": "Levels", "components": [{"type": "LevelManager", "fields": {
        "levels_data": [{"_id": 4, "_name": "Breakfast", "_level_time": 120, "_level_msgs": [3, 4],
                         "_player_transform_id": 2,
                         "_instructions": [{"instruction_id": 9, "map_point_id": -1, "instruction_type": 1,
                                            "instruction_object": "Levels/Plate", "instruction_text": "Wash the plate"}]}],
        "mapPositions": [{"name": "sink", "position": [1, 0, 2]}],
        "LevelMainObjectList": ["Levels/Plate"],
        "levelSelectiveIds": [{"id": 0, "name": "Breakfast"}]}}],
       "children": [{"name": "Plate"}]}
    ])", "levels.json");
    const auto objects = wm::ObjectSerializer::Load(scene, nullptr, 0, "levels.json");
    // Plate is nested under Levels, so a size of one shows that Load hands back the roots and not
    // their children.
    ASSERT_EQ(objects.size(), 1u);
    auto* holder = objects[0]->GetComponent<LevelManager>();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->levels_data.size(), 1u);
    Level& level = holder->levels_data[0];
    EXPECT_EQ(level.Id(), 4);
    EXPECT_FLOAT_EQ(level.LevelTime(), 120);
    EXPECT_EQ(level.PlayerPositionPoint(), 2);
    ASSERT_EQ(level.LevelInstructions().size(), 1u);
    const Instruction& step = level.LevelInstructions()[0];
    // The JSON holds the enum as the number 1.
    EXPECT_EQ(step.instruction_type, Interaction_Type::INTERACTABLE);
    EXPECT_EQ(step.map_point_id, -1);
    // The JSON gives a path, "Levels/Plate", and loading turns it into a reference to the child
    // defined in the same text. The assert stops the test before an unresolved reference is
    // followed.
    ASSERT_TRUE(step.instruction_object);
    EXPECT_EQ(step.instruction_object->name(), "Plate");
    EXPECT_EQ(holder->mapPositions[0].position, glm::vec3(1, 0, 2));
    EXPECT_EQ(holder->levelSelectiveIds[0].id, 0);
}

}  // namespace
