/*
 * Runs the runner's panels, sounds and buttons, and gives the flying icons their way to the
 * currency counter. Buttons arrive through the bound names. Pausing stops game time, and both
 * resuming and going home start it again. Skipping goes from the skip panel through a rewarded ad
 * to OnPlayNextLevel, which saves the next bonus level and hands over to the story.
 */
#include "minigames/arcade/runner/UIManager.h"

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/time/Time.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/LevelManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(UIManager)

using VC = VariableConstants;

// These strings are looked up at run time, so a renamed method must keep its string.
// FinishPanelActive depends on the "ShowFinishPanel" entry.
void UIManager::BindMethods(wm::MethodTable& t) {
    t.Add("ShowPausePanel", &UIManager::ShowPausePanel);
    t.Add("OnResumePressed", &UIManager::OnResumePressed);
    t.Add("OnHomePressed", &UIManager::OnHomePressed);
    t.Add("OnSkipPressed", &UIManager::OnSkipPressed);
    t.Add("OnSkipNo", &UIManager::OnSkipNo);
    t.Add("onSkipYes", &UIManager::onSkipYes);
    t.Add("OnPlayNextLevel", &UIManager::OnPlayNextLevel);
    t.Add("ShowFinishPanel", &UIManager::ShowFinishPanel);
    t.Add("PlayItemPlacementSound", &UIManager::PlayItemPlacementSound);
}

void UIManager::visit(wm::FieldVisitor& v) {
    v.field("tapToPlayPanel", tapToPlayPanel);
    v.field("finishPanel", finishPanel);
    v.field("audioSource", audioSource);
    v.field("clips", clips);
    v.field("pausePanel", pausePanel);
    v.field("skipLevelPanel", skipLevelPanel);
    v.field("bgSound", bgSound);
    v.field("btnPause", btnPause);
}

CurrencyUI* UIManager::currency() {
    // Hidden children are searched too, and the result is kept until it is destroyed.
    if (!currency_) currency_ = GetComponentInChildren<CurrencyUI>(true);
    return currency_.get();
}

LevelManager* UIManager::levelManager() {
    if (!levelManager_) levelManager_ = GetComponentInChildren<LevelManager>(true);
    return levelManager_.get();
}

void UIManager::Start() {
    if (!audioSource) audioSource = GetComponent<wm::AudioSource>();
    ONLevelStart.Subscribe([this] { OnLevelStarted(); }, this);
    // Muting leaves the sources usable: music restarted on resume still plays, but silently.
    if (VC::GetSoundValue() == 0) {
        if (audioSource) audioSource->mute = true;
        if (bgSound) bgSound->mute = true;
    }
    VC::LogFBBonusLevelStartEvent();
}

void UIManager::OnLevelStarted() {
    if (tapToPlayPanel) tapToPlayPanel->SetActive(false);
    if (auto* c = currency()) c->HideBonusLevelLabel2(0.5f);
}

void UIManager::Play(int clip, float volume) {
    // A number past the end of the list or an empty slot plays nothing. Callers must pass zero or
    // more.
    if (audioSource && clip < static_cast<int>(clips.size()) && clips[clip]) audioSource->PlayOneShot(clips[clip], volume);
}

void UIManager::ShowPausePanel() {
    if (auto* m = StoreManager::Instance()) m->PlayClickSound();
    // Keeps a second tap from pausing again while the panel is open.
    if (btnPause) btnPause->SetInteractable(false);
    // Zero makes the frame time zero, which halts the run. The scale is global, so every way out
    // of the pause has to set it back to 1.
    wm::Time::SetTimeScale(0);
    if (bgSound) bgSound->Stop();
    if (pausePanel) pausePanel->SetActive(true);
}

void UIManager::OnResumePressed() {
    PlayClickSound();
    wm::Time::SetTimeScale(1);
    // The music was stopped and not paused, so it begins again from its start.
    if (bgSound) bgSound->Play();
    if (btnPause) btnPause->SetInteractable(true);
    if (pausePanel) pausePanel->SetActive(false);
}

void UIManager::OnHomePressed() {
    PlayClickSound();
    // The recorded index and the scene passed to SwitchScene must stay the same number.
    VC::CURRENT_SCENE_INDEX = 8;
    // Home can be pressed while paused, and a scale of zero would carry over into the next scene.
    wm::Time::SetTimeScale(1);
    if (auto* m = StoreManager::Instance()) m->SwitchScene(8);
}

void UIManager::OnSkipPressed() {
    PlayClickSound();
    ShowSkipPanel();
}

void UIManager::ShowSkipPanel() {
    PlayClickSound();
    if (skipLevelPanel) skipLevelPanel->SetActive(true);
}

void UIManager::OnSkipNo() {
    PlayClickSound();
    if (skipLevelPanel) skipLevelPanel->SetActive(false);
}

void UIManager::onSkipYes() {
    PlayClickSound();
    auto* ads = Plug<AdService>::Get();
    if (!ads) return;
    // The ad ends after this call has returned, when the manager may already be destroyed, so the
    // callback tests a reference instead of using a bare `this`.
    const wm::Ref<UIManager> self(this);
    ads->ShowRewardedAd([] {}, [self](bool rewarded) {
        // An ad that ends without a reward changes nothing, and the skip panel stays open.
        if (rewarded && self) self->OnPlayNextLevel();
    }, nullptr);
}

void UIManager::OnPlayNextLevel() {
    // Saved before the story level is asked for, so the progress is stored before the scene can
    // change.
    LevelManager::AdvanceBonusLevel();
    if (auto* m = StoreManager::Instance()) m->PlayNextStoryLevel();
    if (skipLevelPanel) skipLevelPanel->SetActive(false);
}

// Leaves two seconds between the finish and its panel.
void UIManager::FinishPanelActive() { Invoke("ShowFinishPanel", 2); }

void UIManager::ShowFinishPanel() {
    if (finishPanel) finishPanel->SetActive(true);
}

}  // namespace RunnerGame
