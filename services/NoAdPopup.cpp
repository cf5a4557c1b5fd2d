/*
 * Shows either a failure message with Retry and Close, or a loading message while a coroutine
 * waits for a rewarded ad. ShowAdPopUp stores the caller's callbacks and picks the state; the
 * loading state and the Retry button share OnRetryClick, which requests an ad and starts Poll.
 * Poll ends by showing the ad or by ShowFailure, from where the player can try again.
 */
#include "services/NoAdPopup.h"

#include "core/SetShown.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(NoAdPopup)


void NoAdPopup::BindMethods(wm::MethodTable& t) {
    t.Add("OnRetryClick", &NoAdPopup::OnRetryClick);
    t.Add("OnCloseClick", &NoAdPopup::OnCloseClick);
}

void NoAdPopup::visit(wm::FieldVisitor& v) {
    v.field("btnRetry", btnRetry);
    v.field("btnClose", btnClose);
    v.field("imgLoadingProgress", imgLoadingProgress);
    v.field("txtDescription", txtDescription);
    v.field("adloadingText", adloadingText);
    v.field("adnotLoadedText", adnotLoadedText);
    v.field("popupPanel", popupPanel);
    v.field("loadingCounter", loadingCounter);
    v.field("isAdReady", isAdReady);
    v.field("polls", polls);
}

// An empty `shown` changes only whether the buttons react and leaves their visibility alone.
void NoAdPopup::SetButtons(bool interactable, std::optional<bool> shown) {
    for (auto* button : {btnRetry.get(), btnClose.get()}) {
        if (!button) continue;
        if (shown) button->gameObject()->SetActive(*shown);
        button->SetInteractable(interactable);
    }
}

void NoAdPopup::ShowFailure() {
    if (txtDescription) txtDescription->text = adnotLoadedText;
    SetButtons(true, true);
    SetShown(imgLoadingProgress, false);
}

void NoAdPopup::ShowAdPopUp(bool isShowLoading, std::function<void()> adShow, std::function<void()> adRetry,
                            std::function<void()> adClose) {
    onAdShow = std::move(adShow);
    onRetry = std::move(adRetry);
    onPopupClose = std::move(adClose);
    if (isShowLoading) {
        SetButtons(false, false);
        // The panel carries the loading message and, later, the Close button: it must show.
        SetShown(popupPanel, true);
        OnRetryClick();
        return;
    }
    ShowFailure();
    isAdReady = false;
    SetShown(popupPanel, true);
}

void NoAdPopup::OnRetryClick() {
    SetShown(imgLoadingProgress, true);
    SetButtons(false);
    if (txtDescription) txtDescription->text = adloadingText;
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) ads->LoadRewardedAd();
    // The previous sequence is stopped first, so that two polls never run side by side and show
    // two ads.
    StopCoroutine(loadingBarSequence);
    loadingBarSequence = StartCoroutine(Poll());
}

// With `loadingCounter` at 4 the checks fall at about 0, 1, 2 and 3 seconds and the failure shows
// at 4. The wait follows a successful check too: an ad found by the second check leaves the loop
// at about 2 seconds with `polls` at 2.
wm::Coroutine NoAdPopup::Poll() {
    int count = loadingCounter;
    isAdReady = false;
    polls = 0;
    while (count > 0 && !isAdReady) {
        --count;
        ++polls;
        AdManager_Intersititial* ads = AdManager_Intersititial::Instance();
        if (ads && ads->IsRewardedAdLoadedSimple()) isAdReady = true;
        co_await wm::WaitForSeconds{1};
    }
    loadingBarSequence = 0;
    if (!isAdReady) {
        ShowFailure();
        co_return;
    }
    isAdReady = false;
    SetShown(imgLoadingProgress, false);
    if (onAdShow) onAdShow();
    SetShown(popupPanel, false);
    co_await wm::WaitForSeconds{0.1f};
    // The instance is looked up again because the manager may have gone during the wait.
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance()) ads->ShowRewardedAd();
}

void NoAdPopup::OnCloseClick() {
    SetShown(popupPanel, false);
    if (onPopupClose) onPopupClose();
}

void NoAdPopup::OnEnable() {
    if (txtDescription) txtDescription->text = adnotLoadedText;
    SetButtons(true);
    SetShown(imgLoadingProgress, false);
}

void NoAdPopup::OnDisable() {
    StopAllCoroutines();
    // The stored id belongs to a stopped coroutine, so it is cleared before the next retry could
    // use it.
    loadingBarSequence = 0;
}
