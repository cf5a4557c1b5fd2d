// The level-complete screen's buttons: No thanks, 2x, the gift box and its claim, Next,
// and the replay of a lost race.

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/LevelCompleteWidgets.h"
#include "services/AdManager_Intersititial.h"

using VC = VariableConstants;
using namespace lc;

namespace {
// The click is only feedback: without a StoreManager it stays silent and the handler that called
// it carries on.
void Click() {
    if (auto* manager = StoreManager::Instance()) manager->PlayOneShot(manager->click_sound, 1);
}

// The control tutorial's step after the first level's screen: its walk is over (the house has
// nothing pending) and it waits at that step.
void ContinueControlTutorial() {
    constexpr int kAfterTheFirstLevel = 5;
    const ReferenceManager* house = ReferenceManager::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (house && house->has_to_show_tutorial != 0 && tutorial && tutorial->Tutorial_Counter == kAfterTheFirstLevel)
        tutorial->PlayTutorial();
}
}  // namespace

// Without a coins manager nothing is paid, but `done` still runs, at once, so the steps waiting
// behind the payment are not stranded.
void LevelCompleteManager::Pay(int val, Call done) {
    if (coins_manager)
        coins_manager->OnCoinsCollected(val, std::move(done));
    else if (done)
        done();
}

// Both No thanks and 2x end here. In skip mode CloseCompleteDialog is called directly in place of
// a press on Next; otherwise Next appears and the player decides when to leave.
void LevelCompleteManager::AfterPayment() {
    if (isSkipNextButton) {
        Show(btn_next, false);
        CloseCompleteDialog();
    } else {
        Show(btn_next, true);
        ShowLevelBar();
    }
}

void LevelCompleteManager::OnNoThanksClick() {
    if (coins_manager && coins_manager->is2xPending) return;  // the 2x ad's answer decides
    ContinueControlTutorial();
    Click();
    // The 2x button is disabled before the row shrinks, since for those 0.4 seconds it is still on
    // screen and a tap could ask for a second payment.
    SetInteractable(btn_2x, false);
    ShrinkAway(coin_btns, 0.4f);
    ShrinkAway(traitPanel, 0.4f);
    // The callbacks hold a Ref rather than a bare `this`, because the screen may be destroyed
    // before the coins or the ad finish; each one tests it first.
    wm::Ref<LevelCompleteManager> self(this);
    Pay(0, [self] {
        if (!self) return;
        if (!MiniGameMode()) ShowTitle(self->level_title, true);
        self->ShowLevelBar();
        // Whatever the ad layer does, the screen goes on once, and at once when no ad shows.
        auto once = std::make_shared<bool>(false);
        // The flag is shared through a pointer because copying a std::function copies its
        // captures; a plain bool would give every copy its own flag.
        const Call onAdClose = [self, once] {
            if (*once || !self) return;
            *once = true;
            self->AfterPayment();
        };
        if (auto* manager = StoreManager::Instance())
            manager->ShowAdOrRate(onAdClose);
        else
            onAdClose();
    });
}

void LevelCompleteManager::On2xCoins() {
    StoreManager::is_showing_coins_ad = false;
    VC::is_getting_keys = false;
    if (!coins_manager) return;
    wm::Ref<LevelCompleteManager> self(this);
    // The screen goes on only from this callback, so what follows the 2x payment is the same
    // AfterPayment step that No thanks reaches.
    coins_manager->OnRewarding2XCoins(coin_btns, [self] {
        if (self) self->AfterPayment();
    });
}

void LevelCompleteManager::onTaptoOpen() {
    if (redboxAnimated) redboxAnimated->SetTrigger("isOpen");
    if (btnTaptoOpen) wm::Tweens::Scale(btnTaptoOpen->transform(), 0.0f, 0.5f);
    // The delay equals the tap button's 0.5 second shrink, so the transition is due as the button
    // disappears.
    Invoke("ButtonTransition", 0.5f);
}

void LevelCompleteManager::OnBtnClaim() {
    if (auto* ads = AdManager_Intersititial::Instance()) {
        ads->ShowMediumRectangleBanner(false);
        ads->HideBanerAd();
    }
    Click();
    SetInteractable(btn_2x, false);
    ShrinkAway(coin_btns, 0.4f);
    // Set before Pay so the multiplier is already in place when the coins manager is called.
    VC::rewardCoinsMultiplyer = 15;
    wm::Ref<LevelCompleteManager> self(this);
    // The bonus callback runs before the canvas is hidden, and Next is shown only after the
    // payment has finished.
    Pay(1, [self] {
        if (!self) return;
        if (self->onBonusRewarded) self->onBonusRewarded();
        Show(self->lc_canvas, false);
        Show(self->btn_next, true);
    });
}

void LevelCompleteManager::CloseCompleteDialog() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowMediumRectangleBanner(false);
    // Offline, this returns before `closed_` is set and before the callback is moved out, so a
    // later press can still complete the hand-back.
    if (!VC::IsNetworkAvailable()) {
        if (auto* manager = StoreManager::Instance()) manager->ShowErrorMsg("", "", nullptr);
        return;
    }
    if (closed_) return;  // the caller has had its one hand-back
    closed_ = true;
    if (auto* next = ButtonOf(btn_next)) {
        next->SetInteractable(false);
        next->onClick.RemoveAllListeners();
    }
    VC::IS_SHOW_SKIP_LEVEL = false;
    // The callback is moved to a local and the member emptied, because a moved-from std::function
    // has no specified content. The local then runs last, after this screen's own closing steps
    // are set up.
    const Call handBack = std::move(OnBtnNext);
    OnBtnNext = nullptr;
    wm::Ref<LevelCompleteManager> self(this);
    ShrinkAway(level_complete_panel, 0.4f, 1.076f, [self] {
        if (self) Show(self->lc_canvas, false);
    });
    // Three seconds leave room for the 0.4 second shrink to finish and hide the canvas before the
    // object is destroyed.
    Invoke("DestroyScreen", 3);
    if (handBack) handBack();
}

void LevelCompleteManager::DestroyScreen() {
    if (auto* noThanks = ButtonOf(btn_no_thanks)) noThanks->onClick.RemoveAllListeners();
    if (auto* next = ButtonOf(btn_next)) next->onClick.RemoveAllListeners();
    wm::Destroy(gameObject());
}

void LevelCompleteManager::OnReplayButtonClick(int requirdKeys) {
    auto* keys = KeysManager::Instance();
    // Holding exactly the price is enough: with a price of 3, 2 keys lead to the shortage alert
    // and 3 go on to the payment.
    if (VC::TOTAL_KEYS < requirdKeys) {
        if (!keys) return;
        VC::CURRENT_KEY_COLLECT_TARGET = 1;
        if (auto* game = StoreManager::Instance())
            game->ShowShortageAlert(1);
        else if (keys->coins_alert_panel)
            keys->coins_alert_panel->SetActive(true);
        return;
    }
    auto* manager = StoreManager::Instance();
    if (!manager) return;  // nobody to take the keys
    auto* replay = btnReplay ? btnReplay->GetComponent<wm::RectTransform>() : nullptr;
    if (keys && keys->screenCameratoScreenSpace && replay) {
        const glm::vec2 at = replay->screenRect().center();
        keys->screenCameratoScreenSpace->SetPosition({at.x, at.y, 0});
    }
    // Disabled before the keys are taken, so a second tap cannot pay again while the first payment
    // runs.
    SetInteractable(btnReplay, false);
    VC::IS_SCREEN_CAMERA_TO_SCREEN_SPACE = true;
    wm::Ref<LevelCompleteManager> self(this);
    manager->SubtractMoney(1, requirdKeys, btnReplay ? btnReplay->transform() : nullptr, 0.2f, 1, [self] {
        if (self) self->PlayMiniGame(0);
    });
}

// The index is ignored: the scene to load comes from ADDRESSABLE_SCENE_NAME, read when the delayed
// call runs.
void LevelCompleteManager::PlayMiniGame(int) { Invoke("ReloadMiniGame", 0.4f); }

void LevelCompleteManager::ReloadMiniGame() {
    if (auto* manager = StoreManager::Instance()) manager->SwitchSceneS(VC::ADDRESSABLE_SCENE_NAME);
}
