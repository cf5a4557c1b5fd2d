/*
 * Declares the runner's singleton for panels and sounds. The public sound methods each hand a
 * fixed clip number and volume to the private Play, so callers deal with neither. The start of a
 * run goes out through a static event, while the panels, audio sources and cached references
 * belong to the instance.
 */
#pragma once
// The runner level's screens and sounds: the level-start signal, tap to play, pause, home,
// the skip by rewarded ad and the finish panel.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/arcade/runner/Singleton.h"

namespace RunnerGame {

class CurrencyUI;
class LevelManager;

class UIManager : public Singleton<UIManager> {
    WM_COMPONENT_NAMED(UIManager, Singleton<UIManager>, "RunnerGame.UIManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Static, so it belongs to no instance: its listeners are shared by the whole program and do
    // not go away with a UIManager.
    static inline wm::Event<> ONLevelStart;  // the tap that starts the run
    wm::Ref<wm::GameObject> tapToPlayPanel, finishPanel, pausePanel, skipLevelPanel;
    wm::Ref<wm::AudioSource> audioSource, bgSound;
    std::vector<std::shared_ptr<const wm::AudioClip>> clips;
    wm::Ref<wm::Button> btnPause;

    void Start() override;
    CurrencyUI* currency();
    LevelManager* levelManager();

    void ShowPausePanel();
    void OnResumePressed();
    void OnHomePressed();
    void OnSkipPressed();
    void ShowSkipPanel();
    void OnSkipNo();
    void onSkipYes();
    void OnPlayNextLevel();
    void FinishPanelActive();
    void ShowFinishPanel();

    // These methods use the clip numbers 0 to 6 once each. The number is the only link between a
    // method and its sound, so changing one here redirects all its callers.
    void PlayKeySound() { Play(0, 0.8f); }
    void PlayCoinSound() { Play(1, 0.8f); }
    void PlayBonusSound() { Play(2, 1); }
    void PlayClickSound() { Play(3, 1); }
    void PlayBoxOpenSound() { Play(4, 1); }
    void PlayItemPlacementSound() { Play(5, 1); }
    void PlayLevelUpSound() { Play(6, 1); }

private:
    void OnLevelStarted();
    void Play(int clip, float volume);
    wm::Ref<CurrencyUI> currency_;
    wm::Ref<LevelManager> levelManager_;
};

}  // namespace RunnerGame
