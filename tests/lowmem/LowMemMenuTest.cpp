// The low-memory menu and its game manager: Play asks for the relay with "Scene_no" saved
// under a filling bar (and not at all from no scene, or offline), the sound toggle, the
// screen class's background, the privacy page, the fade's middle running its work, and the
// loading screen's picture by screen class.

#include <gtest/gtest.h>

#include <string>

#include "core/VariableConstants.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "lowmem/HomePanelLED.h"
#include "lowmem/LoadingScreenManagerLED.h"
#include "lowmem/StoreManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

using led::HomePanelLED;
using led::StoreManagerLED;
using VC = VariableConstants;

// Wires a game manager and a menu by hand, with just the objects the two need. Each test runs the
// first frame itself, so it can set the screen class or other state before the components start.
class LowMemMenu : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // No build list: the relay's load asked for stays a request, whatever ran before.
        wm::BuildList::Reset();
        wm::GameObject* root = wm::GameObject::Create("GameManagerLED");
        // Makes children of the game manager that start inactive, so a panel found active later
        // was shown by the code under test. The menu's offline dialog is made this way too.
        auto child = [&](const char* name) {
            wm::GameObject* o = wm::GameObject::Create(name, root->transform());
            o->SetActive(false);
            return o;
        };
        game = root->AddComponent<StoreManagerLED>();
        game->canvas_loading = child("LoadingCanvas");
        game->barMain = child("Bar");
        game->bar = child("Fill")->AddComponent<wm::Image>();
        game->loadingPanel2 = child("LoadingPanel2");
        game->screan_fade = child("Fade");
        game->screan_fade->AddComponent<wm::Image>();
        game->screan_fade2 = child("Fade2");

        wm::GameObject* m = wm::GameObject::Create("MenuLED");
        menu = m->AddComponent<HomePanelLED>();
        menu->btns_view_android = wm::GameObject::Create("Buttons", m->transform());
        menu->network_home_dialog = child("Offline");
        // Walks over the addresses of the two fields so both buttons are built alike. The Image
        // sits on the same object as the Button, which is where sprite() reads it.
        for (auto* slot : {&menu->btnSound, &menu->btnSoundAndroid}) {
            wm::GameObject* b = wm::GameObject::Create("Sound", m->transform());
            b->AddComponent<wm::Image>();
            *slot = b->AddComponent<wm::Button>();
        }
        menu->soundEnabledImage = "on";
        menu->soundDisabledImage = "off";
        menu->bg = wm::GameObject::Create("Background", m->transform())->AddComponent<wm::Image>();
    }
    // The online state is global and the offline case turns it off. Putting it back here also
    // covers a test that stopped early at a failed assertion.
    void TearDown() override {
        wm::Reachability::SetDeviceOnline(true);
        PrefsFixture::TearDown();
    }
    std::string sprite(const wm::Ref<wm::Button>& b) const { return b->GetComponent<wm::Image>()->sprite; }

    StoreManagerLED* game = nullptr;
    HomePanelLED* menu = nullptr;
};

TEST_F(LowMemMenu, PlaySavesTheHouseAndLoadsTheRelayUnderAFillingBar) {
    Frames(1);
    ASSERT_EQ(VC::CURRENT_SCENE_INDEX, 0) << "the menu's start allows the switch";
    menu->OnButtonHomePlay();
    EXPECT_FALSE(menu->btns_view_android->activeSelf());
    // The fallback of -1 tells a scene number that was never saved from one that was.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::SCENE_NO, -1), 10);
    EXPECT_EQ(VC::LightType(), 0);
    EXPECT_TRUE(game->canvas_loading->activeSelf());
    EXPECT_TRUE(game->barMain->activeSelf());
    EXPECT_FLOAT_EQ(game->bar->fillAmount(), 0);
    // 25 frames of 0.1 s make 2.5 s, and the bar is then half full, so a full one takes about 5 s.
    // That is 0.02 a frame, and the tolerance allows for one frame either way.
    Frames(25, 0.1f);
    EXPECT_NEAR(game->bar->fillAmount(), 0.5f, 0.021f);
    // 30 more frames bring the total to 5.5 s, past the full bar, so this also checks that the
    // fill stops at 1.
    Frames(30, 0.1f);
    EXPECT_FLOAT_EQ(game->bar->fillAmount(), 1);
    EXPECT_TRUE(game->canvas_loading->activeSelf()) << "the house hides it once it starts";
}

TEST_F(LowMemMenu, NoSwitchFromNoSceneNorOffline) {
    struct Case {
        const char* what;
        bool online;
        bool dialog;
    };
    // Each case has a single obstacle: online with scene index -1, or offline with the valid index
    // 0. Only being offline opens the dialog.
    const Case cases[] = {{"from no scene", true, false}, {"offline", false, true}};
    for (const auto& c : cases) {
        // The frame comes first because the menu's start sets the scene index to 0; a -1 written
        // before it would be lost.
        Frames(1);
        VC::CURRENT_SCENE_INDEX = c.online ? -1 : 0;
        wm::Reachability::SetDeviceOnline(c.online);
        menu->OnButtonHomePlay();
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::SCENE_NO, -1), -1) << c.what;
        EXPECT_FALSE(game->canvas_loading->activeSelf()) << c.what;
        EXPECT_EQ(menu->network_home_dialog->activeSelf(), c.dialog) << c.what;
        // Runs in both cases, so closing a dialog that never opened must leave it closed too.
        menu->OnNetworkDialogClosed();
        EXPECT_FALSE(menu->network_home_dialog->activeSelf()) << c.what;
    }
}

TEST_F(LowMemMenu, TheSoundToggleWritesTheSettingAndBothButtonsFollow) {
    Frames(1);
    // This test has written no sound setting yet, so the menu starts as on. The first press then
    // saves 0 and the second saves 1.
    ASSERT_EQ(sprite(menu->btnSound), "on");
    menu->OnButtonHomeSound();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("sounds", -1), 0);
    EXPECT_EQ(sprite(menu->btnSound), "off");
    EXPECT_EQ(sprite(menu->btnSoundAndroid), "off");
    menu->OnButtonHomeSound();
    EXPECT_EQ(wm::PlayerPrefs::GetInt("sounds", -1), 1);
    EXPECT_EQ(sprite(menu->btnSoundAndroid), "on");
}

TEST_F(LowMemMenu, TheScreenClassPicksTheBackgroundAndThePrivacyPageIsTheMakersOwn) {
    // Set before the first frame, because the background is chosen and the class saved as
    // device_id when the menu starts.
    VC::DEVICE_RESULATION_ID = 1;
    Frames(1);
    EXPECT_EQ(menu->bg->sprite, "xMaxloadingbg");
    EXPECT_EQ(wm::PlayerPrefs::GetInt("device_id", -1), 1);
    EXPECT_EQ(HomePanelLED::PrivacyUrl(), "https://wendmoor.example/privacy-policy.html");
}

// The loading screen takes its picture when it first shows, from the screen class; outside the
// classes, or with no game manager, it keeps its own.
TEST_F(LowMemMenu, TheLoadingScreenShowsTheBackgroundOfTheScreenClass) {
    struct Case {
        int screenClass;
        bool withGameManager;
        const char* picture;
    };
    // Classes 3 and -1 lie just outside 0 to 2 and keep the screen's own picture. The last row
    // repeats class 2, which gives ipadloadingbg in the third, so there only the absent manager
    // explains the difference. It must stay last, since the manager is destroyed for it and not
    // made again.
    for (const Case c : {Case{0, true, "iphoneloadingbg"}, Case{1, true, "xMaxloadingbg"}, Case{2, true, "ipadloadingbg"},
                         Case{3, true, "own"}, Case{-1, true, "own"}, Case{2, false, "own"}}) {
        SCOPED_TRACE("screen class " + std::to_string(c.screenClass) + (c.withGameManager ? "" : ", no game manager"));
        VC::DEVICE_RESULATION_ID = c.screenClass;
        if (!c.withGameManager) wm::DestroyImmediate(game->gameObject());
        wm::GameObject* screen = wm::GameObject::Create("LoadingScreen");
        // Switched off before the component is added, so the component cannot run until the screen
        // is shown further down.
        screen->SetActive(false);
        screen->AddComponent<wm::Image>()->sprite = "own";
        screen->AddComponent<led::LoadingScreenManagerLED>();
        Frames(1);
        EXPECT_EQ(screen->GetComponent<wm::Image>()->sprite, "own") << "nothing before it shows";
        screen->SetActive(true);
        Frames(1);
        EXPECT_EQ(screen->GetComponent<wm::Image>()->sprite, c.picture);
    }
    // The class is static, so the -1 or 2 of the table would otherwise reach later tests.
    VC::DEVICE_RESULATION_ID = 0;
}

TEST_F(LowMemMenu, TheFadeMiddleRunsItsWorkAndALaterMiddleRunsItAgain) {
    Frames(1);
    int ran = 0;
    game->canvas_loading->SetActive(true);
    game->loadingPanel2->SetActive(true);
    // The fade lasts one second at these frame times: the work runs once at the middle, 30 frames
    // in, and the fade object is hidden after 60. The middle also hides the loading canvas and the
    // second loading panel, which is why both were shown first.
    game->ShowFading([&] { ++ran; });
    EXPECT_TRUE(game->screan_fade->activeSelf());
    Frames(30, 1.0f / 60);  // half of the fade
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(game->canvas_loading->activeSelf());
    EXPECT_FALSE(game->loadingPanel2->activeSelf());
    Frames(30, 1.0f / 60);
    EXPECT_FALSE(game->screan_fade->activeSelf());
    // The work is kept after it has run, so calling the middle directly runs it a second time.
    game->OnFadingMiddle();
    EXPECT_EQ(ran, 2);
    // Starting a fade with null replaces the kept work. A whole fade then passes its middle and
    // the count stays at 2.
    game->ShowFading(nullptr);
    Frames(60, 1.0f / 60);
    EXPECT_EQ(ran, 2);
}

}  // namespace
