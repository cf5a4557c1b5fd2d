// The game manager's lifetime, start sequence, loading bar, alert and input blockers.

#include <cmath>

#include "core/DeepLinkManager.h"
#include "core/FrontendCalls.h"
#include "core/ServiceCalls.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"


// Sets up the manager that lives on across scenes and runs its loading bar, alert box and input
// blockers. Start subscribes to engine events, reads the saved keys and shows a five second bar
// whose end leads to the main menu tutorial. A bar's normal end opens a deep-linked mini-game,
// hides the loading canvas and then calls its callback. progressRoutine is 0 whenever no bar is
// running, and OnDeepLinkAccepted relies on that.
void StoreManager::Start() {
    Singleton::Start();
    // Both handlers capture this, so their subscriptions are kept and OnDestroy must cancel them.
    sceneUnloadedSubscription =
        wm::SceneManager::sceneUnloaded.Subscribe([this](wm::Scene scene) { OnSceneUnloaded(scene); }, this);
    writeRefusedSubscription = wm::PrefsStorage::writeRefused().Subscribe(
        [this] { ShowErrorMsg(save_error_title, save_error_msg, nullptr); }, this);
    wm::DontDestroyOnLoad(gameObject());
    audio_source = GetComponent<wm::AudioSource>();
    // Lets the manager's own sounds go on while the listener is paused.
    if (audio_source) audio_source->ignoreListenerPause = true;
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
    EnableInteraction();
    LoadTraitsData();
    ServiceCalls::SetupRemoteConfig();
    // Called by name three seconds later, so the ad layer is not made during the first moments of
    // the start.
    Invoke("CheckAd", 3);
    wm::Ref<StoreManager> self(this);
    ShowLoadingCanvas2(5, [self] {
        if (self) self->Invoke("ShowMainMenuTutorial", 1);
        VariableConstants::LogAnalyticsSFEvent(VariableConstants::SF_0_MainMenuLoaded);
    });
}

void StoreManager::OnEnable() {
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
}

void StoreManager::OnDisable() {
    StopAllCoroutines();
    // The coroutines are already stopped; the handles are cleared so that a dead bar does not
    // count as running.
    progressRoutine = swapRoutine = 0;
}

void StoreManager::OnDestroy() {
    wm::SceneManager::sceneUnloaded.Unsubscribe(sceneUnloadedSubscription);
    wm::PrefsStorage::writeRefused().Unsubscribe(writeRefusedSubscription);
}

void StoreManager::OnSceneUnloaded(wm::Scene) { wm::Resources::UnloadUnusedAssets(); }

void StoreManager::ShowMainMenuTutorial() {
    // A missing entry reads as 0, so a new player gets the tutorial.
    if (wm::PlayerPrefs::GetInt(VariableConstants::KEY_MAIN_MENU_TUTORIAL, 0) == 0) FrontendCalls::ShowPlayGameTutorial();
}

void StoreManager::ShowLoadingCanvas2(float val, std::function<void()> onLoadingDone) {
    // A bar already running is dropped together with its callback; only the newest caller is told
    // of the end.
    StopCoroutine(progressRoutine);
    if (bar) bar->SetFillAmount(0);
    SetShown(canvas_loading, true);
    SetShown(barMain, true);
    if (bar) bar->gameObject()->SetActive(true);
    progressRoutine = StartCoroutine(LoadingBar(val, std::move(onLoadingDone)));
}

wm::Coroutine StoreManager::LoadingBar(float seconds, std::function<void()> onLoadingDone) {
    // Fifty whole steps: a float count-down can take a fifty-first.
    constexpr int kSteps = 50;
    if (bar) bar->SetFillAmount(0);
    if (barProgressTxt) barProgressTxt->text = "0%";
    for (int done = 0; done < kSteps; ++done) {
        // A 5 second bar waits 0.1 seconds per step. The first step still shows 0%, the 26th shows
        // 50%, and the last shows 98% just before the canvas closes.
        co_await wm::WaitForSeconds{seconds / kSteps};
        const float fill = static_cast<float>(done) / kSteps;
        if (bar) bar->SetFillAmount(fill);
        if (barProgressTxt) barProgressTxt->text = std::to_string(static_cast<int>(std::floor(fill * 100))) + "%";
    }
    // Cleared before the end handler runs, since its callback may start a new bar whose handle
    // must not be wiped.
    progressRoutine = 0;
    OnLoadingBarEnd(onLoadingDone);
}

void StoreManager::OnLoadingBarEnd(const std::function<void()>& onLoadingDone) {
    // The panel opens while the canvas still covers the screen, so the menu is not seen in
    // between.
    OpenDeepLinkedMiniGame();
    SetShown(canvas_loading, false);
    SetShown(barMain, false);
    if (bar) bar->gameObject()->SetActive(false);
    if (onLoadingDone) onLoadingDone();
}

void StoreManager::OpenDeepLinkedMiniGame() {
    DeepLinkManager* links = DeepLinkManager::Instance();
    // A negative index means that no link has chosen a mini-game.
    if (!links || links->selectedMinigameIndex < 0 || !eventsPanle) return;
    FrontendCalls::PressMiniGame(eventsPanle.get(), links->selectedMinigameIndex);
    eventsPanle->SetActive(true);
}

void StoreManager::OnDeepLinkAccepted() {
    // As with the launch link: the start's bar or a running one opens the panel when it
    // ends; on the menu with no bar up it opens now, and elsewhere the next bar's end does.
    if (started() && progressRoutine == 0 && FrontendCalls::InHomeMenu()) OpenDeepLinkedMiniGame();
}

void StoreManager::HideLoadingPanel() {
    SetShown(canvas_loading, false);
    // If the bar is still up, its coroutine is stopped before the end, so neither its callback nor
    // the deep-link step runs.
    if (barMain && barMain->activeSelf()) {
        StopCoroutine(progressRoutine);
        progressRoutine = 0;
        barMain->SetActive(false);
    }
}

// Moves the bar's fill but leaves the percentage text alone.
void StoreManager::SetAsyncLoadProgress(float progress) {
    if (bar) bar->SetFillAmount(progress);
}

void StoreManager::ShowLoadingPanel2() { SetShown(loadingPanel2, true); }
void StoreManager::HideLoadingPanel2() { SetShown(loadingPanel2, false); }

void StoreManager::ShowErrorMsg(const std::string& title, const std::string& msg, std::function<void()> onDialogOK) {
    // One alert has one callback, so a second message replaces the first one's.
    onCloseAlert = std::move(onDialogOK);
    // Empty texts stand for the defaults; ShowNoInternetPopup and the offline reward path count on
    // this.
    if (alert_title) alert_title->text = title.empty() ? default_title : title;
    if (alert_msg) alert_msg->text = msg.empty() ? default_msg : msg;
    SetShown(alert_dialog, true);
}

void StoreManager::OnErrorAlertOK() {
    SetShown(alert_dialog, false);
    if (onCloseAlert) onCloseAlert();
}

void StoreManager::ShowNoInternetPopup() { ShowErrorMsg("", "", nullptr); }

void StoreManager::DisableInteraction(bool val) {
    // Drops the timer of an earlier block, which would otherwise end this new one too soon.
    CancelInvoke("EnableInteraction");
    if (block_panel && !block_panel->activeSelf()) block_panel->SetActive(true);
    if (block_panel2 && !block_panel2->activeSelf()) block_panel2->SetActive(true);
    // With true the block lifts itself after 4.5 seconds; with false it stays until
    // EnableInteraction is called.
    if (val) Invoke("EnableInteraction", 4.5f);
}

void StoreManager::EnableInteraction() {
    if (block_panel && block_panel->activeSelf()) block_panel->SetActive(false);
    if (block_panel2 && block_panel2->activeSelf()) block_panel2->SetActive(false);
}

void StoreManager::OnSpeedIncrease() {
    currentTimeSpeed += 2;
    // From 1 the speed goes to 3, 5 and 7, and then 9 wraps back to 1.
    if (currentTimeSpeed > 7) currentTimeSpeed = 1;
    wm::Time::SetTimeScale(currentTimeSpeed);
}
