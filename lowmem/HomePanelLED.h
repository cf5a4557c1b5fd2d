#pragma once
// The low-memory menu: Play into the low-memory house through the game manager, rating,
// more games, the sound toggle, the privacy page and the offline dialog.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace led {

class HomePanelLED : public Singleton<HomePanelLED> {
    WM_COMPONENT_NAMED(HomePanelLED, Singleton<HomePanelLED>, "HomePanelLED")
public:
    static constexpr int kHouseScene = 10;
    static constexpr const char* kPrivacyPath = "/privacy-policy.html";

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> bg, bar;
    wm::Ref<wm::GameObject> bg_mom;
    std::vector<glm::vec3> mom_bg_scales;  // by screen class
    std::vector<glm::vec2> mom_positions;  // by screen class
    wm::Ref<wm::GameObject> btns_view_android, btnsView, homeView, barMain, network_home_dialog;
    wm::Ref<wm::Button> btnSound, btnSoundAndroid;
    std::string soundEnabledImage, soundDisabledImage;
    wm::Ref<wm::AudioSource> aSource;
    std::shared_ptr<const wm::AudioClip> clikSound;
    int scene_no = 0;
    bool is_network_2_dialog_enabled = false;

    void OnEnable() override;
    void Start() override;

    // Play: the click, then the house when online, else the offline dialog.
    void OnButtonHomePlay();
    void OnButtonHomePlay(int val);
    void OnButtonHomeLike();
    void OnButtonHomeMoreGames();
    void OnButtonHomeSound();
    void OnNetworkDialogClosed();
    void PrivacyClick();
    void PlayClickSound();
    // The maker's privacy page: the menu's privacy host with the page's path.
    static std::string PrivacyUrl();

private:
    void ShowSoundFace(bool enabled);
    void ShowOfflineDialog();
};

}  // namespace led
