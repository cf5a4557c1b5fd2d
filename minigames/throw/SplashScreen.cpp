/*
 * Loads the game scene in the background while a bar fills on its own timer, unconnected to the
 * real loading progress. Start requests the load with activation held back, shows a random first
 * value and launches two routines: one waits for the load to finish, the other moves the bar.
 * Activation is allowed when the bar is full, or earlier if StartGame is called.
 */
#include "minigames/throw/SplashScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "minigames/throw/Preferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(SplashScreen)

namespace {
constexpr const char* kGameScene = "GamePlay";
constexpr float kFillDelay = 0.5f;
}  // namespace

void SplashScreen::BindMethods(wm::MethodTable& t) { t.Add("StartGame", &SplashScreen::StartGame); }

void SplashScreen::visit(wm::FieldVisitor& v) {
    v.field("value", value);
    v.field("val", val);
    v.field("duration", duration);
    v.field("slidderFillerImg", slidderFillerImg);
    v.field("tapToPlay", tapToPlay);
    v.field("progressText", progressText);
}

std::string SplashScreen::PercentText(float shown) {
    // The cast drops the fraction, so 0.625 shows as 62% and 100% appears only at the very end.
    // Clamping keeps values outside 0 to 1 from showing as less than 0% or more than 100%.
    return std::to_string(static_cast<int>(std::clamp(shown, 0.0f, 1.0f) * 100)) + "%";
}

void SplashScreen::Start() {
    load_ = wm::SceneManager::LoadSceneAsync(kGameScene);
    // Without this the scene could take over as soon as it is loaded, cutting the bar short.
    if (load_) load_->allowSceneActivation = false;
    loadCo_ = StartCoroutine(LoadScene());
    // The bar opens at 10 to 45 percent; FillBar must start from the same value or it would jump.
    val = wm::Random::Range(0.1f, 0.45f);
    ShowValue(val);
    // The setter also writes the whole preference set to the store.
    if (auto* prefs = Preferences::Instance()) prefs->SetJustLoaded(1);
    fillCo_ = StartCoroutine(FillBar(val, wm::Random::Range(3.5f, 4.0f)));
    wm::Log::Info("BBB +" + std::to_string(Preferences::Instance() ? Preferences::Instance()->JustLoaded() : 1));
}

void SplashScreen::StartGame() {
    wm::Log::Info("HERE1");
    if (load_) load_->allowSceneActivation = true;
}

void SplashScreen::ShowValue(float shown) {
    value = shown;
    if (slidderFillerImg) slidderFillerImg->SetFillAmount(shown);
    if (progressText) progressText->text = PercentText(shown);
}

wm::Coroutine SplashScreen::LoadScene() {
    while (load_ && !load_->isDone()) co_await wm::NextFrame{};
}

wm::Coroutine SplashScreen::FillBar(float from, float seconds) {
    co_await wm::WaitForSeconds{kFillDelay};
    float counter = 0;
    while (counter < seconds) {
        // At a time scale of 0 deltaTime is 0 too, and the loop would never end, so unscaled time
        // is counted instead.
        counter += wm::Time::timeScale() == 0 ? wm::Time::unscaledDeltaTime() : wm::Time::deltaTime();
        // Covers only the part still empty: from 0.25, halfway through the time gives 0.25 + 0.75
        // * 0.5 = 0.625. The clamp stops the last frame's overshoot at exactly 1.
        ShowValue(from + (1 - from) * std::clamp(counter / seconds, 0.0f, 1.0f));
        co_await wm::NextFrame{};
    }
    if (load_) load_->allowSceneActivation = true;
}

}  // namespace ThrowGame
