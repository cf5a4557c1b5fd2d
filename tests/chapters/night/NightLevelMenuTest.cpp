// The night's level menu on the shipped night scene: a tap on an unlocked level's button stages
// that level and closes the menu; a locked one leaves the menu up and stages nothing.

#include <gtest/gtest.h>

#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/NC_LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiQuery.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

// An index into the build list and not a level's number; the list must be loaded before it is
// looked up.
constexpr int kNightScene = 5;

class NightLevelMenu : public PrefsFixture {
protected:
    // The order matters: the paths come before the build list, the list before the scene, and the
    // scene before the two instances, which are read only after it has run for 90 frames.
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(kNightScene), LoadSceneMode::Single));
        Frames(90);  // past the manager's subscriptions
        manager = NC_LevelManager::Instance();
        hub = NC_DialogUtils::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(hub, nullptr);
    }
    void Tap(int button) {
        GameObject* target = nullptr;
        // Hidden objects are searched too, so a button that is not in sight is still found and
        // then fails below with its number, not as a missing object.
        for (auto* t : World::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == "LevelButton_" + std::to_string(button)) target = t->gameObject();
        ASSERT_NE(target, nullptr);
        const auto point = UiQuery::TapPoint(target);
        ASSERT_TRUE(point.has_value()) << "button " << button << " cannot be tapped";
        Input::FeedTouch(0, TouchPhase::Began, *point);
        // The press and the release fall in different frames, so the menu sees both of them; the
        // frame after the release lets the click take effect.
        Frames(1);
        Input::FeedTouch(0, TouchPhase::Ended, *point);
        Frames(1);
    }
    NC_LevelManager* manager = nullptr;
    NC_DialogUtils* hub = nullptr;
};

TEST_F(NightLevelMenu, AnUnlockedButtonStagesItsLevelAndALockedOneLeavesTheMenuUp) {
    // Buttons count from 0: with 3 as the highest completed level, button 5, which is level 6, is
    // still locked, while button 2 is open.
    NC_LevelManager::max_completed_level = 3;
    // Cleared so that null after the locked tap means nothing was staged, whatever the scene did
    // as it loaded.
    manager->current_level_obj = nullptr;
    hub->ShowLevelPanel();
    Frames(2);
    Tap(5);
    EXPECT_EQ(manager->current_level_obj.get(), nullptr) << "level 6 is locked";
    EXPECT_TRUE(hub->LevelMenu->activeSelf());
    Tap(2);
    ASSERT_NE(manager->current_level_obj.get(), nullptr);
    EXPECT_EQ(manager->current_level_obj.get(), manager->levels->transform()->GetChild(2)->gameObject());
    EXPECT_EQ(VariableConstants::current_level_id, 2);
    EXPECT_FALSE(hub->LevelMenu->activeSelf());
}

}  // namespace
}  // namespace wm::test
