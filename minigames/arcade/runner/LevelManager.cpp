/*
 * Reads the level number from the preferences once in Awake, shows it on a label and leads back to
 * the story when the level is over. LoadLastScene uses the same number as a scene build index.
 * NextLevel saves the following bonus level, asks the store manager for the next story level,
 * reports the reward and hides the finish panel.
 */
#include "minigames/arcade/runner/LevelManager.h"

#include <string>

#include "core/ServiceCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "minigames/arcade/runner/RunnerPrefKeys.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(LevelManager)

using VC = VariableConstants;

void LevelManager::BindMethods(wm::MethodTable& t) {
    t.Add("NextLevel", &LevelManager::NextLevel);
    t.Add("LoadLastScene", &LevelManager::LoadLastScene);
}

void LevelManager::visit(wm::FieldVisitor& v) { v.field("levelText", levelText); }

void LevelManager::Awake() { CurrentLevelIndex = RunnerPrefKeys::CurrentLevel(); }

void LevelManager::SetCurrentLevelText() {
    // The label is one above the index: with nothing saved the index is 1 and the text is "Level
    // 2".
    if (levelText) levelText->text = "Level " + std::to_string(CurrentLevelIndex + 1);
}

void LevelManager::LoadLastScene() {
    // Loading the scene that is already active would restart it, so that index is skipped, as is
    // 0.
    if (CurrentLevelIndex != 0 && CurrentLevelIndex != wm::SceneManager::GetActiveScene().buildIndex())
        wm::SceneManager::LoadScene(CurrentLevelIndex);
    SetCurrentLevelText();
}

void LevelManager::AdvanceBonusLevel() {
    // CURRENT_BONUS_LEVEL itself is left as it is, so two calls in a row save the same number
    // instead of skipping a level.
    wm::PlayerPrefs::SetInt(VC::BONUS_LEVEL_KEY, VC::CURRENT_BONUS_LEVEL + 1);
}

void LevelManager::NextLevel() {
    auto* ui = UIManager::Instance();
    if (ui) ui->PlayClickSound();
    AdvanceBonusLevel();
    if (auto* m = StoreManager::Instance()) m->PlayNextStoryLevel();
    ServiceCalls::DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":ClaimedMBReward");
    if (ui && ui->finishPanel) ui->finishPanel->SetActive(false);
}

}  // namespace RunnerGame
