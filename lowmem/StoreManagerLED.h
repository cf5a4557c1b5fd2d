#pragma once
// The low-memory game manager, one object for the low-memory menu and house: the switch into
// the house through the relay under a 5-second loading bar, the screen fade behind which a
// level is swapped, the second loading panel, an alert, and the release of unused assets
// after every scene unload. It has no store: the store's calls do nothing here.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
}  // namespace wm

namespace led {

class StoreManagerLED : public Singleton<StoreManagerLED> {
    WM_COMPONENT_NAMED(StoreManagerLED, Singleton<StoreManagerLED>, "StoreManagerLED")
public:
    static constexpr float kBarSeconds = 5;
    static constexpr int kBarSteps = 50;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> canvas_loading, barMain, loadingPanel2;
    wm::Ref<wm::Image> bar;  // its fill is the progress
    wm::Ref<wm::GameObject> screan_fade, screan_fade2;
    wm::Ref<wm::GameObject> alert_dialog;
    wm::Ref<wm::Text> alert_title, alert_msg;
    int scene_no = 0;
    static inline wm::Event<> OnCloseEvent;  // the store closed; never raised, as there is none

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Asks the ad layer whether an interstitial is ready, which starts a load when none is.
    void CheckAd();
    // From the menu: saves "Scene_no" and loads the relay under the loading bar; nothing
    // while the game says it is in no scene.
    void SwitchScene(int c_scene);
    // Loads `sceneToLoad` at once, without the relay.
    void SwitchScene(int sceneToUnload, int sceneToLoad);
    // Shows the fade overlay; `onFadeMiddle` runs at its middle, and again at a later middle
    // with no new fade.
    void ShowFading(std::function<void()> onFadeMiddle);
    void OnFadingMiddle();
    void OnFadingEnd();
    void ShowLoadingPanel2();
    void HideLoadingPanel2();
    void ShowErrorMsg(const std::string& title, const std::string& msg, std::function<void()> onDialogOK);
    void OnErrorAlertOK();
    void HideStoreCanvas() {}
    void InitCompleteParticles() {}

private:
    wm::Coroutine Countdown(float seconds);
    void OnSceneUnloaded(wm::Scene scene);

    std::function<void()> onFadeM;
    std::function<void()> onCloseAlert;
    int sceneUnloadedSubscription = 0;
};

}  // namespace led
