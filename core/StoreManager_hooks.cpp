// The game manager's store canvases, events panel, mini-game popup and badge hooks.

#include "core/AdService.h"
#include "core/CoinsManagerCV.h"
#include "core/FrontendCalls.h"
#include "core/KeysManager.h"
#include "core/Plug.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/SceneManager.h"

namespace {

// Opens and closes the store canvases, the events panel, the mini-game popup and the badge panel,
// and tells the ad layer when to change its banners or show an interstitial. Panels go through
// SetShown, while callers' close callbacks are kept in members until needed. Both store exits save
// the store, play the click and raise OnCloseEvent, but they order the event and the ad
// differently.
constexpr int kHomeScene = 8;

// These members are static and outlive a manager object, so the reset drops the callbacks and the
// purchase flag that would otherwise carry over.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("StoreManager_hooks", [] {
    StoreManager::OnCloseEvent = nullptr;
    StoreManager::onCloseEventsPanel = nullptr;
    StoreManager::isProcessingPurchase = false;
});

// A missing object counts as not shown, so the exits skip panels that a scene does not have.
bool Shown(const wm::Ref<wm::GameObject>& object) { return object && object->activeSelf(); }

bool InHome() { return wm::SceneManager::GetActiveScene().buildIndex() == kHomeScene; }

void RaiseCloseEvent() {
    if (StoreManager::OnCloseEvent) StoreManager::OnCloseEvent();
}

}  // namespace

// The strings are the names the methods are found by, so a renamed method has to keep its string
// or have its users changed too.
void StoreManager::BindHookMethods(wm::MethodTable& t) {
    t.Add("ShowStoreCanvas2", &StoreManager::ShowStoreCanvas2);
    t.Add("HideStoreCanvas", &StoreManager::HideStoreCanvas);
    t.Add("ShowStore", &StoreManager::ShowStore);
    t.Add("HideStore", &StoreManager::HideStore);
    t.Add("ShowRewardStoreCanvas", &StoreManager::ShowRewardStoreCanvas);
    t.Add("OnStoreExit", &StoreManager::OnStoreExit);
    t.Add("OnStoreBonusLevelExit", &StoreManager::OnStoreBonusLevelExit);
    t.Add("HideMiniGameHUD", &StoreManager::HideMiniGameHUD);
    t.Add("CalculateBadgeDetails", &StoreManager::CalculateBadgeDetails);
}

// Each string is a field's name to the visitor, separate from the member's name; changing one
// breaks the match with data kept under the old name.
void StoreManager::VisitHooks(wm::FieldVisitor& v) {
    v.field("store_canvas", store_canvas);
    v.field("store_coins_bar", store_coins_bar);
    v.field("store_keys_bar", store_keys_bar);
    v.field("store_panel", store_panel);
    v.field("reward_store_panel", reward_store_panel);
    v.field("store_bonus_penal", store_bonus_penal);
    v.field("traitsPanel", traitsPanel);
    v.field("quizPanel", quizPanel);
    v.field("badgeDetailsPanel", badgeDetailsPanel);
    v.field("miniGameStartMsgPopup", miniGameStartMsgPopup);
    v.field("popupManager", popupManager);
    v.field("diaperCollectGameKeyValues", diaperCollectGameKeyValues);
    v.field("alert_titles", alert_titles);
    v.field("alert_msgs", alert_msgs);
    v.field("error_title", error_title);
    v.field("error_msg", error_msg);
}

// The canvas and coins bar are shown whatever val is; val decides on the store panel alone, and
// the second argument is ignored.
void StoreManager::ShowStoreCanvas(bool val, bool) {
    SetShown(store_canvas, true);
    SetShown(store_coins_bar, true);
    SetShown(store_panel, val);
}

void StoreManager::ShowStoreCanvas2(bool val) {
    SetShown(store_canvas, true);
    SetShown(store_coins_bar, val);
}

// val concerns the reward panel: false closes everything here, true leaves that panel showing in
// place of the store.
void StoreManager::HideStoreCanvas(bool val) {
    SetShown(store_coins_bar, false);
    SetShown(store_panel, false);
    SetShown(store_canvas, false);
    SetShown(traitsPanel, false);
    SetShown(reward_store_panel, val);
}

void StoreManager::ShowStore() { SetShown(store_panel, true); }

void StoreManager::HideStore() { SetShown(store_panel, false); }

void StoreManager::ShowRewardStoreCanvas(bool val) {
    SetShown(store_keys_bar, true);
    SetShown(reward_store_panel, val);
    if (auto* ads = Plug<AdService>::Get()) ads->LoadHomeScreenBanner(false);
}

void StoreManager::OnStoreExit() {
    // Minus one stands for no category, so the next opening does not start from the last
    // selection.
    VariableConstants::SELECTED_STORE_CAT = -1;
    VariableConstants::SELECTED_STORE_SUB_CAT = -1;
    FrontendCalls::SaveStore();
    SetShown(store_canvas, false);
    PlayClickSound();
    auto* ads = Plug<AdService>::Get();
    // The banners change only in the home scene; elsewhere the exit leaves them as they are.
    if (ads && InHome()) {
        ads->LoadHomeScreenBanner(false);
        ads->ShowMediumRectangleBanner(false);
    }
    // Listeners hear of the closing before the interstitial is asked for. During the store
    // tutorial no ad is shown, so the tutorial is not interrupted.
    RaiseCloseEvent();
    if (ads && !VariableConstants::STORE_TUTORIAL_PLAYING) ads->ShowInterAd(nullptr);
}

void StoreManager::OnStoreBonusLevelExit() {
    FrontendCalls::SaveStore();
    PlayClickSound();
    SetShown(store_bonus_penal, false);
    // The canvas is closed only if the traits panel was open on it; otherwise it stays as it was.
    if (Shown(traitsPanel)) {
        SetShown(traitsPanel, false);
        SetShown(store_canvas, false);
    }
    if (Shown(quizPanel)) {
        SetShown(quizPanel, false);
        // Leaving the quiz closes the whole store set, including the coins bar and the reward
        // panel.
        HideStoreCanvas(false);
    }
    auto* ads = Plug<AdService>::Get();
    if (ads && InHome()) ads->LoadHomeScreenBanner(false);
    // Here the ad is asked for before the close event, in any scene and without the tutorial check
    // of OnStoreExit.
    if (ads) ads->ShowInterAd(nullptr);
    RaiseCloseEvent();
}

void StoreManager::ShowEventsPanel(Call onClose) {
    // Replaces the callback of an earlier opening, which is then not run.
    onCloseEventsPanel = std::move(onClose);
    SetShown(eventsPanle, true);
    if (auto* ads = Plug<AdService>::Get()) ads->ToggleGameplayBanner(false);
    // Logs two events for each opening: one that tells the main menu from a running game, and one
    // that counts both.
    VariableConstants::LogAnalyticsSFEvent(FrontendCalls::InHomeMenu() ? VariableConstants::Challenges_Opened_MainMenu
                                                                 : VariableConstants::Challenges_Opened_InGame);
    VariableConstants::LogAnalyticsSFEvent(VariableConstants::Challenges_Opened);
}

void StoreManager::ShowMiniGameStartPopup(Call onPopupClose) {
    if (miniGameStartMsgPopup) miniGameStartMsgPopup->ShowPopup(VariableConstants::CURRENT_MINI_GAME, std::move(onPopupClose));
}

void StoreManager::SetMiniGamePauseButton(Call listener) {
    if (miniGameStartMsgPopup) miniGameStartMsgPopup->SetPauseButtonListener(std::move(listener));
    // The events panel is closed even when there is no popup object to take the listener.
    SetShown(eventsPanle, false);
}

void StoreManager::HideMiniGameHUD() {
    if (miniGameStartMsgPopup) miniGameStartMsgPopup->CloseHUD();
}

void StoreManager::ShowEventUnlockPopup(Call onComplete) {
    if (!popupManager) return;
    // The caller's callback moves into the close handler, so it runs when the popup closes and not
    // when it opens.
    popupManager->ShowPopup("Important Update", "New changes have been applied to the system.",
                            [onComplete = std::move(onComplete)] {
                                wm::Log::Info("Popup closed!");
                                if (onComplete) onComplete();
                            });
}

void StoreManager::CalculateBadgeDetails() { myMultiDelegate.Raise(); }

void StoreManager::ShowBadgeDetails(Call badgeAction) {
    // Stored first in both cases: with a panel the action waits here for the closing, and without
    // one it is taken out again and run at once.
    badDetailCloseAction = std::move(badgeAction);
    // No rank panel in this scene: nothing to wait for, the caller goes on.
    if (!badgeDetailsPanel) return std::exchange(badDetailCloseAction, nullptr)();
    // The details are refreshed before the panel is shown, so it does not appear with old ones.
    if (wm::Transform* parent = badgeDetailsPanel->transform()->parent())
        FrontendCalls::RefreshBadgeDetails(parent->gameObject());
    SetShown(badgeDetailsPanel, true);
}

// Currency 0 means coins and any other value keys. Without that wallet, or without its alert
// panel, nothing happens.
void StoreManager::ShowShortageAlert(int currency) {
    wm::GameObject* panel = nullptr;
    if (currency == 0) {
        if (auto* wallet = CoinsManagerCV::Instance()) panel = wallet->coins_alert_panel.get();
    } else if (auto* wallet = KeysManager::Instance()) {
        panel = wallet->coins_alert_panel.get();
    }
    if (!panel) return;
    // A negative currency becomes a huge index, so it fails both size checks below; the panel then
    // opens with the texts it already had.
    const auto at = static_cast<size_t>(currency);
    if (error_title && at < alert_titles.size()) error_title->text = alert_titles[at];
    if (error_msg && at < alert_msgs.size()) error_msg->text = alert_msgs[at];
    panel->SetActive(true);
}
