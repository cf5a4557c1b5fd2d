/*
 * Drives a home screen whose Play button swaps the button view for a loading view and starts two
 * coroutines, one loading the house and one filling the bar. Start sets the first state of the
 * views, the sound face and the network dialog. The sound setting lives in VariableConstants, and
 * ShowSound brings the button's picture and the audio source in line with it.
 */
#include "frontend/HomeMenu.h"

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frontend/AppRating.h"

WM_REGISTER_COMPONENT(HomeMenu)

namespace {
using VC = VariableConstants;
constexpr float kLoadingSeconds = 5;
// Five seconds in 50 steps moves the bar about every 0.1 seconds, by 2% each time.
constexpr int kCountdownSteps = 50;
constexpr float kActivateAt = 0.9f;
}  // namespace

void HomeMenu::BindMethods(wm::MethodTable& t) {
    t.Add("OnButtonHomePlay", &HomeMenu::OnButtonHomePlay);
    t.Add("OnButtonHomeLike", &HomeMenu::OnButtonHomeLike);
    t.Add("OnButtonHomeMoreGames", &HomeMenu::OnButtonHomeMoreGames);
    t.Add("OnButtonHomeSound", &HomeMenu::OnButtonHomeSound);
    t.Add("OnNetworkDialogClosed", &HomeMenu::OnNetworkDialogClosed);
}

void HomeMenu::visit(wm::FieldVisitor& v) {
    v.field("bar", bar);
    v.field("barMain", barMain);
    v.field("btnSound", btnSound);
    v.field("soundEnabledImage", soundEnabledImage);
    v.field("soundDisabledImage", soundDisabledImage);
    v.field("network_home_dialog", network_home_dialog);
    v.field("aSource", aSource);
    v.field("clikSound", clikSound);
    v.field("homeView", homeView);
    v.field("btnsView", btnsView);
}

void HomeMenu::Start() {
    SetShown(barMain, false);
    SetShown(btnsView, true);
    SetShown(homeView, false);
    if (bar) bar->SetFillAmount(0);
    ShowSound(VC::GetSoundValue() == 1);
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        SetShown(network_home_dialog, true);
    }
}

void HomeMenu::Click() {
    if (aSource && clikSound) aSource->PlayOneShot(clikSound, 1);
}

void HomeMenu::ShowSound(bool enabled) {
    if (auto* face = btnSound ? btnSound->GetComponent<wm::Image>() : nullptr)
        face->sprite = enabled ? soundEnabledImage : soundDisabledImage;
    // Muting leaves the source itself in place, so switching the sound back on needs no new start.
    if (aSource) aSource->mute = !enabled;
}

void HomeMenu::OnButtonHomePlay() {
    // Offline, Play stops before any view changes, so the buttons are still there for another try.
    if (!VC::IsNetworkAvailable()) {
        is_network_2_dialog_enabled = true;
        SetShown(network_home_dialog, true);
        return;
    }
    Click();
    SetShown(btnsView, false);
    SetShown(homeView, true);
    if (bar) bar->gameObject()->SetActive(true);
    SetShown(barMain, true);
    // Neither coroutine waits for the other, so the scene change does not depend on a full bar.
    StartCoroutine(LoadYourAsyncScene(kHouseScene));
    StartCoroutine(Countdown(kLoadingSeconds));
}

wm::Coroutine HomeMenu::LoadYourAsyncScene(int scene) {
    // By the time loading begins, the bar is about a fifth full.
    co_await wm::WaitForSeconds{1};
    auto load = wm::SceneManager::LoadSceneAsync(scene, wm::LoadSceneMode::Single);
    if (!load) co_return;
    // Activation is held back until progress reaches kActivateAt; the loop then keeps running
    // until the load reports that it is done.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        if (load->progress() >= kActivateAt) load->allowSceneActivation = true;
        co_await wm::NextFrame{};
    }
}

wm::Coroutine HomeMenu::Countdown(float seconds) {
    float counter = seconds;
    const float step = seconds / kCountdownSteps;
    while (counter > 0) {
        co_await wm::WaitForSeconds{step};
        counter -= step;
        // The fill is the share of time gone: with 2 of 5 seconds left it is 1 - 2/5 = 0.6.
        if (counter != 0 && bar) bar->SetFillAmount(1 - counter / seconds);
    }
}

void HomeMenu::OnButtonHomeLike() {
    Click();
    AppRating::RateUs();
}

void HomeMenu::OnButtonHomeMoreGames() {
    Click();
    AppRating::MoreGames();
}

void HomeMenu::OnButtonHomeSound() {
    // Any value other than 1 counts as off, so a press then turns the sound on.
    const bool enable = VC::isSoundEnabled != 1;
    VC::SetSound(enable ? 1 : 0);
    ShowSound(enable);
}

void HomeMenu::OnNetworkDialogClosed() {
    // The flag is set where the dialog is opened; a close without it changes nothing.
    if (!is_network_2_dialog_enabled) return;
    is_network_2_dialog_enabled = false;
    SetShown(network_home_dialog, false);
}
