/*
 * Moves the game from scene to scene and covers the change on screen. SwitchScene stores the
 * target, shows the loading canvas, starts the timed bar and loads the relay scene; the object
 * outlives that load, so the bar goes on filling. ShowFading later takes the loading screens away
 * at its middle and runs the caller's callback there. The fade and the alert each hold one
 * callback, and a new request replaces it.
 */
#include "lowmem/StoreManagerLED.h"

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/ScreenFade.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace led {

WM_REGISTER_COMPONENT(StoreManagerLED)

void StoreManagerLED::BindMethods(wm::MethodTable& t) {
    t.Add("CheckAd", &StoreManagerLED::CheckAd);
    t.Add("OnFadingMiddle", &StoreManagerLED::OnFadingMiddle);
    t.Add("OnFadingEnd", &StoreManagerLED::OnFadingEnd);
    t.Add("ShowLoadingPanel2", &StoreManagerLED::ShowLoadingPanel2);
    t.Add("HideLoadingPanel2", &StoreManagerLED::HideLoadingPanel2);
    t.Add("OnErrorAlertOK", &StoreManagerLED::OnErrorAlertOK);
    // SwitchScene is overloaded, so its bare address would be ambiguous; the lambda picks the
    // version with one argument. It returns false, without switching, when the argument does not
    // convert to an int.
    t.AddRaw("SwitchScene", [](wm::Component* c, const wm::Arg& arg) {
        int scene = 0;
        if (!wm::MethodTable::Convert(arg, scene)) return false;
        static_cast<StoreManagerLED*>(c)->SwitchScene(scene);
        return true;
    });
}

void StoreManagerLED::visit(wm::FieldVisitor& v) {
    v.field("canvas_loading", canvas_loading);
    v.field("bar", bar);
    v.field("barMain", barMain);
    v.field("loadingPanel2", loadingPanel2);
    v.field("screan_fade", screan_fade);
    v.field("screan_fade2", screan_fade2);
    v.field("alert_dialog", alert_dialog);
    v.field("alert_title", alert_title);
    v.field("alert_msg", alert_msg);
}

void StoreManagerLED::Start() {
    Singleton::Start();
    Invoke("CheckAd", 3);
    // The handler captures `this`, so the subscription number is kept for OnDestroy; without that
    // removal a later unload would call into a destroyed object.
    sceneUnloadedSubscription =
        wm::SceneManager::sceneUnloaded.Subscribe([this](wm::Scene scene) { OnSceneUnloaded(scene); }, this);
    // Without this the scene load in SwitchScene would destroy the object along with its
    // Countdown.
    wm::DontDestroyOnLoad(gameObject());
}

void StoreManagerLED::OnEnable() {
    // The saved coin count replaces the one in memory each time the component is enabled, and a
    // player with nothing saved gets 0.
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
}

void StoreManagerLED::OnDisable() { StopAllCoroutines(); }

void StoreManagerLED::OnDestroy() { wm::SceneManager::sceneUnloaded.Unsubscribe(sceneUnloadedSubscription); }

void StoreManagerLED::OnSceneUnloaded(wm::Scene) { wm::Resources::UnloadUnusedAssets(); }

void StoreManagerLED::CheckAd() {
    if (AdService* ads = Plug<AdService>::Get()) ads->isInterstitialAdLoaded();
}

void StoreManagerLED::SwitchScene(int c_scene) {
    if (VariableConstants::CURRENT_SCENE_INDEX < 0) return;
    // The bar is emptied before the canvas appears, so the fill of an earlier load is not seen.
    if (bar) bar->SetFillAmount(0);
    scene_no = c_scene;
    wm::PlayerPrefs::SetInt(VariableConstants::SCENE_NO, c_scene);
    SetShown(canvas_loading, true);
    if (bar) bar->gameObject()->SetActive(true);
    SetShown(barMain, true);
    StartCoroutine(Countdown(kBarSeconds));
    VariableConstants::SetLightType(scene_no == 5 ? 1 : 0);
    wm::SceneManager::LoadScene("SceneSwitcher");
}

void StoreManagerLED::SwitchScene(int, int sceneToLoad) { wm::SceneManager::LoadScene(sceneToLoad); }

wm::Coroutine StoreManagerLED::Countdown(float seconds) {
    // Whole steps: a float count-down can take one step more.
    const float interval = seconds / kBarSteps;
    // With 5 seconds and 50 steps each wait is 0.1 s. The first pass has left = 50 and sets 1 -
    // 49/50 = 0.02; the last has left = 1 and sets exactly 1.
    for (int left = kBarSteps; left > 0; --left) {
        co_await wm::WaitForSeconds{interval};
        // The bar is tested after every wait because it may have gone while the coroutine slept.
        if (!bar || bar->fillAmount() > 1) break;
        bar->SetFillAmount(1 - static_cast<float>(left - 1) / kBarSteps);
    }
}

void StoreManagerLED::ShowFading(std::function<void()> onFadeMiddle) {
    // The callback is stored before the fade starts so that OnFadingMiddle finds it. A second
    // ShowFading before the first has reached its middle replaces the callback, and the first one
    // is never run.
    onFadeM = std::move(onFadeMiddle);
    ScreenFade::Run(this, screan_fade.get(), [this] { OnFadingMiddle(); }, [this] { OnFadingEnd(); });
}

void StoreManagerLED::OnFadingMiddle() {
    // The loading screens are hidden before the callback runs, so a callback that shows one of
    // them again keeps it on screen.
    SetShown(screan_fade2, false);
    SetShown(canvas_loading, false);
    SetShown(loadingPanel2, false);
    if (onFadeM) onFadeM();
}

void StoreManagerLED::OnFadingEnd() { SetShown(screan_fade, false); }

void StoreManagerLED::ShowLoadingPanel2() { SetShown(loadingPanel2, true); }

void StoreManagerLED::HideLoadingPanel2() { SetShown(loadingPanel2, false); }

void StoreManagerLED::ShowErrorMsg(const std::string& title, const std::string& msg, std::function<void()> onDialogOK) {
    onCloseAlert = std::move(onDialogOK);
    // An empty title or message leaves the label with the text it already has.
    if (alert_title && !title.empty()) alert_title->text = title;
    if (alert_msg && !msg.empty()) alert_msg->text = msg;
    SetShown(alert_dialog, true);
}

void StoreManagerLED::OnErrorAlertOK() {
    SetShown(alert_dialog, false);
    // The callback stays stored until the next ShowErrorMsg, so another OK call would run it
    // again.
    if (onCloseAlert) onCloseAlert();
}

}  // namespace led
