#include "frontend/HomePanel.h"

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(HomePanel)

void HomePanel::Start() {
    Singleton::Start();
    VariableConstants::CURRENT_SCENE_INDEX = 0;
    VariableConstants::CURRENT_STORY_LEVEL = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0);
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, 0);
}
