#pragma once
// The runner's level label and the way back to the story once the level is over.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

namespace RunnerGame {

class LevelManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LevelManager, wm::MonoBehaviour, "RunnerGame.LevelManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> levelText;
    int CurrentLevelIndex = 0;

    void Awake() override;
    void SetCurrentLevelText();
    void LoadLastScene();
    void NextLevel();
    // The next plan's end brings the next bonus level.
    static void AdvanceBonusLevel();
};

}  // namespace RunnerGame
