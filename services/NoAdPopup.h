#pragma once
// The ad-loading popup: polls the ad layer for a rewarded ad a few times, one second of
// game time apart, then offers Retry and Close.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class NoAdPopup : public wm::MonoBehaviour {
    WM_COMPONENT(NoAdPopup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Button> btnRetry, btnClose;
    wm::Ref<wm::GameObject> imgLoadingProgress;
    wm::Ref<wm::Text> txtDescription;
    std::function<void()> onRetry, onPopupClose, onAdShow;
    wm::CoroutineId loadingBarSequence = 0;
    std::string adloadingText = "AD IS LOADING PLEASE WAIT!";
    std::string adnotLoadedText = "AD IS NOT AVAILABLE AT THIS MOMENT!";
    wm::Ref<wm::GameObject> popupPanel;
    int loadingCounter = 4;
    bool isAdReady = false;
    int polls = 0;  // polls made by the running or last sequence

    void ShowAdPopUp(bool isShowLoading, std::function<void()> adShow, std::function<void()> adRetry,
                     std::function<void()> adClose);
    void OnRetryClick();
    void OnCloseClick();
    void OnEnable() override;
    void OnDisable() override;

private:
    wm::Coroutine Poll();
    void ShowFailure();
    void SetButtons(bool interactable, std::optional<bool> shown = std::nullopt);
};
