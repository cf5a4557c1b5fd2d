/*
 * Drives the home menu: it loads the saved values, dresses the screen for the device and answers
 * the buttons. Start fills in the shared chapter state and the visible views, and the handlers
 * bound by name then work from them. Both ways into Play stop at the offline dialog when there is
 * no network; otherwise the store manager switches the scene. The sound button and Start share one
 * routine for the icon, so the face shown follows the setting.
 */
#include "lowmem/HomePanelLED.h"

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AppRating.h"
#include "frontend/HomePanel.h"
#include "lowmem/StoreManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(HomePanelLED)

void HomePanelLED::BindMethods(wm::MethodTable& t) {
    // A button may pass its own scene index; without one Play goes to the house.
    t.AddRaw("OnButtonHomePlay", [](wm::Component* c, const wm::Arg& arg) {
        auto* menu = static_cast<HomePanelLED*>(c);
        // An empty argument picks the Play without a number. A value that does not convert to an
        // int returns false before the menu is touched, so a bad binding starts no scene.
        if (std::holds_alternative<std::monostate>(arg)) {
            menu->OnButtonHomePlay();
            return true;
        }
        int scene = 0;
        if (!wm::MethodTable::Convert(arg, scene)) return false;
        menu->OnButtonHomePlay(scene);
        return true;
    });
    t.Add("OnButtonHomeLike", &HomePanelLED::OnButtonHomeLike);
    t.Add("OnButtonHomeMoreGames", &HomePanelLED::OnButtonHomeMoreGames);
    t.Add("OnButtonHomeSound", &HomePanelLED::OnButtonHomeSound);
    t.Add("OnNetworkDialogClosed", &HomePanelLED::OnNetworkDialogClosed);
    t.Add("PrivacyClick", &HomePanelLED::PrivacyClick);
}

void HomePanelLED::visit(wm::FieldVisitor& v) {
    v.field("bg", bg);
    v.field("bg_mom", bg_mom);
    v.field("mom_bg_scales", mom_bg_scales);
    v.field("mom_positions", mom_positions);
    v.field("btns_view_android", btns_view_android);
    v.field("homeView", homeView);
    v.field("bar", bar);
    v.field("barMain", barMain);
    v.field("btnSound", btnSound);
    v.field("btnSoundAndroid", btnSoundAndroid);
    v.field("soundEnabledImage", soundEnabledImage);
    v.field("soundDisabledImage", soundDisabledImage);
    v.field("aSource", aSource);
    v.field("clikSound", clikSound);
    v.field("network_home_dialog", network_home_dialog);
}

// Runs at each enabling, so the coin total is read afresh and time runs at normal speed whatever
// scale was set before.
void HomePanelLED::OnEnable() {
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    wm::Time::SetTimeScale(1);
}

void HomePanelLED::Start() {
    Singleton::Start();
    const int screen = VariableConstants::DEVICE_RESULATION_ID;
    wm::PlayerPrefs::SetInt("device_id", screen);
    // A negative id is used as 0, while the saved device_id keeps the raw value. Each list is
    // checked against the index separately: with id 3 and only three scales, the scale is left
    // alone but a fourth background is still used.
    const auto at = static_cast<size_t>(screen < 0 ? 0 : screen);
    if (bg && at < VariableConstants::bgs.size()) bg->sprite = VariableConstants::bgs[at];
    if (bg_mom) {
        if (at < mom_bg_scales.size()) bg_mom->transform()->SetLocalScale(mom_bg_scales[at]);
        if (auto* rect = bg_mom->GetComponent<wm::RectTransform>(); rect && at < mom_positions.size())
            rect->SetAnchoredPosition(mom_positions[at]);
    }
    // The game manager's switch only runs from a scene the game knows it is in.
    VariableConstants::CURRENT_SCENE_INDEX = 0;
    // btnsView is not among the visited fields, so it gets its value here, before it is first
    // shown; Play later hides the same view.
    btnsView = btns_view_android;
    SetShown(barMain, false);
    SetShown(btnsView, true);
    SetShown(homeView, false);
    VariableConstants::CURRENT_STORY_LEVEL = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0);
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, 0);
    if (bar) bar->SetFillAmount(0);
    ShowSoundFace(VariableConstants::GetSoundValue() == 1);
    // Being offline does not stop the setup; the dialog comes up over the menu, and Play checks
    // the network again when pressed.
    if (!VariableConstants::IsNetworkAvailable()) ShowOfflineDialog();
}

void HomePanelLED::OnButtonHomePlay() {
    PlayClickSound();
    if (!VariableConstants::IsNetworkAvailable()) return ShowOfflineDialog();
    // The number takes the same path as a button with its own scene, including its network check.
    OnButtonHomePlay(kHouseScene);
}

void HomePanelLED::OnButtonHomePlay(int val) {
    PlayClickSound();
    if (!VariableConstants::IsNetworkAvailable()) return ShowOfflineDialog();
    SetShown(btnsView, false);
    scene_no = val;
    if (auto* game = StoreManagerLED::Instance()) game->SwitchScene(scene_no);
}

void HomePanelLED::OnButtonHomeLike() {
    PlayClickSound();
    AppRating::RateUs();
}

void HomePanelLED::OnButtonHomeMoreGames() {
    PlayClickSound();
    AppRating::MoreGames();
}

void HomePanelLED::OnButtonHomeSound() {
    PlayClickSound();
    // Any value other than 1 counts as off, so a press turns the sound on; only 1 turns it off.
    const bool enable = VariableConstants::isSoundEnabled != 1;
    VariableConstants::SetSound(enable ? 1 : 0);
    ShowSoundFace(enable);
}

void HomePanelLED::OnNetworkDialogClosed() {
    PlayClickSound();
    // A close with no dialog open plays the click and changes nothing else.
    if (!is_network_2_dialog_enabled) return;
    is_network_2_dialog_enabled = false;
    SetShown(network_home_dialog, false);
}

std::string HomePanelLED::PrivacyUrl() {
    const std::string menu = HomePanel::kPrivacyUrl;
    const size_t hostEnd = menu.find('/', menu.find("://") + 3);
    return menu.substr(0, hostEnd) + kPrivacyPath;
}

void HomePanelLED::PrivacyClick() { wm::AndroidBridge::OpenUrl(PrivacyUrl()); }

void HomePanelLED::PlayClickSound() {
    // Either the source or the clip may be unset in the scene; the button then works without a
    // click.
    if (aSource && clikSound) aSource->PlayOneShot(clikSound, 1);
}

void HomePanelLED::ShowSoundFace(bool enabled) {
    // Both sound buttons are passed, so the shared routine of the main menu serves this one too.
    HomePanel::ShowSoundFace(enabled, {btnSound.get(), btnSoundAndroid.get()}, soundEnabledImage, soundDisabledImage,
                             aSource.get());
}

void HomePanelLED::ShowOfflineDialog() {
    // The flag goes with the dialog: the close handler hides it only while this is set.
    is_network_2_dialog_enabled = true;
    SetShown(network_home_dialog, true);
}

}  // namespace led
