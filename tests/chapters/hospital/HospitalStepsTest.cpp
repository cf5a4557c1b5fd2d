// Each of the ten levels played on the generated scene by its own objects, as the mother
// would: the current step's object used, its volume walked into, its chat read to the end,
// and otherwise the level's own sequence (walks, animations, drives) waited for.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "chapters/hospital/HospitalSceneFixture.h"
#include "engine/physics/TriggerReceiver.h"
#include "player/IPickable.h"

namespace {

using VC = VariableConstants;

class HospitalSteps : public wm::test::HospitalSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    static ::Instruction* Current() {
        Level* level = hospital()->current_level_obj;
        const int i = LevelManager::current_level_instruction;
        if (!level || i < 0 || i >= static_cast<int>(level->_instructions.size())) return nullptr;
        return &level->_instructions[static_cast<size_t>(i)];
    }

    // One action on the current step; false when the step leaves it to the level.
    // A volume is walked into; anything else usable is used.
    static bool Act(wm::GameObject& target) {
        auto* player = hospital()->fpsPlayer ? hospital()->fpsPlayer->GetComponent<wm::Collider>() : nullptr;
        for (const auto& c : target.components())
            if (auto* trigger = dynamic_cast<wm::TriggerReceiver*>(c.get())) {
                trigger->OnTriggerEnter(player);
                return true;
            }
        if (auto* pickable = target.GetComponent<IPickable>()) {
            pickable->PickUpItem();
            return true;
        }
        return false;
    }

    static bool ChatOpen() { return Shows(hospital()->dialog_chatings); }

    // Plays the running level to its completion; the step it stalled on otherwise.
    static int PlayLevel(float seconds) {
        const ::Instruction* acted = nullptr;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (hospital()->is_current_level_completed) return -1;
            if (ChatOpen()) {
                if (Shows(hospital()->Next_Dialog_Button)) hospital()->Next_Instruction_Pressed();
            } else if (::Instruction* step = Current(); step && step != acted && step->instruction_object &&
                                                      step->instruction_object->activeInHierarchy()) {
                Act(*step->instruction_object);
                acted = step;
            }
            Frames(1);
        }
        return LevelManager::current_level_instruction;
    }
};

TEST_P(HospitalSteps, TheLevelEndsByItsOwnObjectsChatsAndSequences) {
    const int level = GetParam();
    Open(1, {level == 0 ? 1 : 0, level});  // past the plan's opening chat
    ASSERT_EQ(hospital()->currentLevel, level);
    EXPECT_EQ(PlayLevel(60), -1) << "the level stalls at this step";
}

INSTANTIATE_TEST_SUITE_P(TenLevels, HospitalSteps, ::testing::Range(0, 10));

// Leaving the hospital, the cot in the boot starts the drive home a second later; the car door
// used meanwhile starts it too. One drive: the car never jumps back to the kerb once under way.
TEST_F(HospitalSteps, TheCotInTheBootAndTheCarDoorDriveHomeOnce) {
    Open(1, {0, VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL});
    ASSERT_EQ(hospital()->currentLevel, VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL);
    for (const char* step : {"L8_Parking", "L8_CarBoot", "L8_CarDrive"}) {
        ASSERT_NE(Current(), nullptr);
        ASSERT_EQ(Current()->instruction_object->name(), step);
        if (std::string(step) != "L8_CarDrive") Frames(1);
        ASSERT_TRUE(Act(*Current()->instruction_object)) << step;
    }
    ASSERT_GE(hospital()->carPositions.size(), 4u);
    const glm::vec3 kerb = hospital()->carPositions[1].localPosition;
    bool underWay = false, backAtKerb = false;
    for (int frame = 0; frame < 60 * 60 && !hospital()->is_current_level_completed; ++frame) {
        Frames(1);
        const float d = glm::distance(hospital()->car1->transform()->localPosition(), kerb);
        if (d > 1.0f) underWay = true;
        else if (underWay && d < 0.01f) backAtKerb = true;
    }
    EXPECT_TRUE(underWay);
    EXPECT_FALSE(backAtKerb) << "a second start put the car back at the kerb";
    EXPECT_TRUE(hospital()->is_current_level_completed);
}

}  // namespace
