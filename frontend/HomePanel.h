#pragma once
// The main menu of the home scene. Its presence tells other code it runs in the menu; it
// restores the saved story position, labels Play with it and sends the player into the
// story through the relay scene, unlocks the shopping chapter for coins, toggles sound,
// opens the coin store, the reward store, the traits panel, the events panel and the store
// links, and in debug builds carries the developer's level-select panel.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuTutorial.h"

class HomePanel : public Singleton<HomePanel> {
    WM_COMPONENT(HomePanel, Singleton<HomePanel>)
public:
    // The coins of the chapter unlock, and the icons that carry them.
    static constexpr int kChapterPrice = 300;
    static constexpr int kUnlockIcons = 20;
    static constexpr int kCoinsPerIcon = kChapterPrice / kUnlockIcons;
    static constexpr const char* kOwnStoreId = "lorveth";
    static constexpr const char* kOtherGameStoreId = "pellavine";
    static constexpr const char* kPrivacyUrl = "https://wendmoor.example/privacy";
    // Whether this build carries the developer's level-select panel.
    static constexpr bool kLevelSelect =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    // Raised after a chapter was unlocked with coins.
    static inline wm::Event<> OnChapterUnlcoked;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    wm::Ref<wm::Image> bar;
    wm::Ref<wm::GameObject> barMain;
    wm::Ref<wm::Button> btnSound, btnSoundAndroid;
    std::string soundEnabledImage, soundDisabledImage;
    bool is_network_2_dialog_enabled = false;
    wm::Ref<wm::AudioSource> aSource;
    std::shared_ptr<const wm::AudioClip> clikSound;
    wm::Ref<wm::GameObject> homeView, btnsView, btns_view_ios, btns_view_android;
    wm::Ref<wm::Image> bg;
    wm::Ref<wm::GameObject> bg_mom;
    std::vector<glm::vec3> mom_bg_scales;
    std::vector<glm::vec2> mom_positions;
    int scene_no = 0;
    std::vector<wm::Ref<wm::Transform>> targets;
    std::vector<wm::Ref<wm::GameObject>> coin_layouts;
    int current_sl = -1, current_sl_level = -1;
    wm::Ref<wm::GameObject> level_select_panel;
    wm::Ref<wm::InputField> input_sl, input_si;
    wm::Ref<wm::Text> tmpPlay;
    wm::Ref<wm::Image> imgEvent;
    wm::Ref<MainMenuTutorial> mainMenuTutorial;
    wm::Ref<wm::GameObject> eventsParent;
    wm::Ref<wm::Button> btnPlay;

    // Play: the click now, the story 0.5 s later.
    void OnButtonHomePlay();
    void ButtonPlay();
    void OnButtonHomePlay(int val);
    void OnUnlockChapter_Coins();
    void OnStoreButtonClick();
    void OnBonusRewardButtonClick();
    void OnTraitsButtonClick();
    void ShowEventsPanel();
    void Get50Coins(wm::GameObject* val);
    void Get1Key(wm::GameObject* val);
    void OnButtonHomeSound();
    void OnButtonHomeLike();
    void RateBtn();
    void ClickADBtn();
    void ShowRating();
    void PrivacyClick();
    void OnButtonHomeMoreGames();
    void OnUnlockAllEvents();
    void UpdateImage();
    void LoadHouse();
    void ResetSoundsAfterAd();
    void UpdateEventData() {}
    // Start-up's delayed calls: the intro cut-scene goes once the very first level is behind
    // the player; the rank panel and the badge dot are worked out again.
    void DeleteVideo();
    void SetupRandetails();
    // Applies the developer's level-select panel (debug builds only).
    void Test();

    // Whether plan `plan`, position `position` names a level of the game manager's plans.
    static bool IsStoryPosition(int plan, int position);
    // The sound toggle's face on both menus: the buttons' sprite and the menu music's mute.
    static void ShowSoundFace(bool enabled, std::initializer_list<wm::Button*> buttons, const std::string& enabledImage,
                              const std::string& disabledImage, wm::AudioSource* music);

private:
    void PlayClick();
    void ShowSoundFace(bool enabled);
    void ShowBackground();
    void RestoreStoryPosition();
    void OnUnlockFlightDone();
    wm::Coroutine WaitForBanner();
    static void SaveStoryPosition(int plan, int position);
};
