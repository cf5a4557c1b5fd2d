#pragma once
// The older home screen: Play loads the house directly behind its own five-second loading bar
// (the house shows as soon as it has loaded), with Like, More games and the sound switch
// beside it, and a network dialog while the device is offline.

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class HomeMenu : public Singleton<HomeMenu> {
    WM_COMPONENT(HomeMenu, Singleton<HomeMenu>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> bar;
    wm::Ref<wm::GameObject> barMain;
    wm::Ref<wm::Button> btnSound;
    std::string soundEnabledImage, soundDisabledImage;
    wm::Ref<wm::GameObject> network_home_dialog;
    bool is_network_2_dialog_enabled = false;
    wm::Ref<wm::AudioSource> aSource;
    std::shared_ptr<const wm::AudioClip> clikSound;
    wm::Ref<wm::GameObject> homeView, btnsView;
    static constexpr int kHouseScene = 1;

    void Start() override;
    void OnButtonHomePlay();
    void OnButtonHomeLike();
    void OnButtonHomeMoreGames();
    void OnButtonHomeSound();
    void OnNetworkDialogClosed();
    // Loads build scene `scene` after a second, showing it once it has loaded to 0.9.
    static wm::Coroutine LoadYourAsyncScene(int scene);
    wm::Coroutine Countdown(float seconds);

private:
    void Click();
    void ShowSound(bool enabled);
};
