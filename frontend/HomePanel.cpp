/*
 * Runs the main menu: it restores the saved story position, decides which scene Play opens, sells
 * a chapter for coins and passes button presses on to StoreManager. Start and OnEnable copy saved
 * values into the statics of VariableConstants, which later calls read. Play runs from
 * OnButtonHomePlay through a delayed ButtonPlay to OnButtonHomePlay(int), which has StoreManager
 * switch the scene. The managers are fetched through Instance() at each use and tested for null,
 * so a step whose manager is absent is skipped.
 */
#include "frontend/HomePanel.h"

#include <charconv>

#include "chapters/common/StoryPosition.h"
#include "core/CoinsManagerCV.h"
#include "core/FrontendCalls.h"
#include "core/OnlineCheck.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frontend/AppRating.h"
#include "services/AdManager_Intersititial.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(HomePanel)

namespace {
// Core asks through its own calls; these are the HomePanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::InHomeMenu.Set([] { return HomePanel::Instance() != nullptr; }) &&
    FrontendCalls::ShowPlayGameTutorial.Set([] {
        // Core can ask while no menu exists, and the tutorial reference is optional; in either
        // case the request is dropped.
        HomePanel* home = HomePanel::Instance();
        if (home && home->mainMenuTutorial) home->mainMenuTutorial->ShowPlayGameTutorial();
    }) &&
    FrontendCalls::ChapterUnlocked.Set([] { return &HomePanel::OnChapterUnlcoked; });
}  // namespace

namespace {

// A store id is appended to this to open that game's page.
constexpr const char* kStorePage = "market://details?id=";
constexpr const char* kHouseRooms = "Scenes/House";
// Seconds from Start to the delayed DeleteVideo call; kRankDelay is the same for SetupRandetails.
constexpr float kDeleteVideoDelay = 0.2f;
constexpr float kRankDelay = 1.5f;

// The whole text as a whole number, else nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be checked too:
    // "12a" yields 12 but stops at the a, and is refused. A number too large for int is refused
    // through ec. A leading minus is accepted, so callers still need a range check.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The start of a reward flight: an object, or the scene path of one (a button names itself).
bool StartPoint(const wm::Arg& arg, wm::GameObject*& out) {
    if (const auto* path = std::get_if<std::string>(&arg)) {
        // A path counts as a valid argument even if the lookup gives null; Get50Coins and Get1Key
        // both accept a null start.
        out = wm::World::FindByPath(*path);
        return true;
    }
    return wm::MethodTable::Convert(arg, out);
}

}  // namespace

void HomePanel::BindMethods(wm::MethodTable& t) {
    // One bound name serves both overloads. No argument means the ordinary Play press, an argument
    // that converts to a number goes straight to that scene, and anything else returns false
    // without starting play.
    t.AddRaw("OnButtonHomePlay", [](wm::Component* c, const wm::Arg& arg) {
        auto* home = static_cast<HomePanel*>(c);
        int scene = 0;
        if (std::holds_alternative<std::monostate>(arg))
            home->OnButtonHomePlay();
        else if (wm::MethodTable::Convert(arg, scene))
            home->OnButtonHomePlay(scene);
        else
            return false;
        return true;
    });
    t.Add("ButtonPlay", &HomePanel::ButtonPlay);
    t.Add("OnUnlockChapter_Coins", &HomePanel::OnUnlockChapter_Coins);
    t.Add("OnStoreButtonClick", &HomePanel::OnStoreButtonClick);
    t.Add("OnBonusRewardButtonClick", &HomePanel::OnBonusRewardButtonClick);
    t.Add("OnTraitsButtonClick", &HomePanel::OnTraitsButtonClick);
    t.Add("DeleteVideo", &HomePanel::DeleteVideo);
    t.Add("SetupRandetails", &HomePanel::SetupRandetails);
    t.Add("ShowEventsPanel", &HomePanel::ShowEventsPanel);
    t.AddRaw("Get50Coins", [](wm::Component* c, const wm::Arg& arg) {
        // Converted by StartPoint rather than by a plain Add, so that a button can pass a scene
        // path as text as well as an object.
        wm::GameObject* from = nullptr;
        if (!StartPoint(arg, from)) return false;
        static_cast<HomePanel*>(c)->Get50Coins(from);
        return true;
    });
    t.AddRaw("Get1Key", [](wm::Component* c, const wm::Arg& arg) {
        wm::GameObject* from = nullptr;
        if (!StartPoint(arg, from)) return false;
        static_cast<HomePanel*>(c)->Get1Key(from);
        return true;
    });
    t.Add("OnButtonHomeSound", &HomePanel::OnButtonHomeSound);
    t.Add("OnButtonHomeLike", &HomePanel::OnButtonHomeLike);
    t.Add("RateBtn", &HomePanel::RateBtn);
    t.Add("ClickADBtn", &HomePanel::ClickADBtn);
    t.Add("ShowRating", &HomePanel::ShowRating);
    t.Add("PrivacyClick", &HomePanel::PrivacyClick);
    t.Add("OnButtonHomeMoreGames", &HomePanel::OnButtonHomeMoreGames);
    t.Add("OnUnlockAllEvents", &HomePanel::OnUnlockAllEvents);
    t.Add("UpdateImage", &HomePanel::UpdateImage);
    t.Add("LoadHouse", &HomePanel::LoadHouse);
    t.Add("ResetSoundsAfterAd", &HomePanel::ResetSoundsAfterAd);
    t.Add("UpdateEventData", &HomePanel::UpdateEventData);
    t.Add("Test", &HomePanel::Test);
}

void HomePanel::visit(wm::FieldVisitor& v) {
    v.field("bar", bar);
    v.field("barMain", barMain);
    v.field("btnSound", btnSound);
    v.field("btnSoundAndroid", btnSoundAndroid);
    v.field("soundEnabledImage", soundEnabledImage);
    v.field("soundDisabledImage", soundDisabledImage);
    v.field("is_network_2_dialog_enabled", is_network_2_dialog_enabled);
    v.field("aSource", aSource);
    v.field("clikSound", clikSound);
    v.field("homeView", homeView);
    v.field("btnsView", btnsView);
    v.field("btns_view_ios", btns_view_ios);
    v.field("btns_view_android", btns_view_android);
    v.field("bg", bg);
    v.field("bg_mom", bg_mom);
    v.field("mom_bg_scales", mom_bg_scales);
    v.field("mom_positions", mom_positions);
    v.field("scene_no", scene_no);
    v.field("targets", targets);
    v.field("coin_layouts", coin_layouts);
    v.field("level_select_panel", level_select_panel);
    v.field("input_sl", input_sl);
    v.field("input_si", input_si);
    v.field("tmpPlay", tmpPlay);
    v.field("imgEvent", imgEvent);
    v.field("mainMenuTutorial", mainMenuTutorial);
    v.field("eventsParent", eventsParent);
    v.field("btnPlay", btnPlay);
}

// ---- Start-up and enable ----

void HomePanel::Start() {
    Singleton::Start();
    wm::PlayerPrefs::SetInt(VariableConstants::DEVICE_ID_KEY, VariableConstants::DEVICE_RESULATION_ID);
    ShowBackground();
    VariableConstants::CURRENT_SCENE_INDEX = 0;
    // When btns_view_ios is assigned it takes the place of btnsView, so this must come before the
    // show below; the hide in OnButtonHomePlay(int) then acts on the same view.
    if (btns_view_ios) btnsView = btns_view_ios;
    SetShown(barMain, false);
    if (auto* wallet = CoinsManagerCV::Instance()) SetShown(wallet->coins_alert_panel, false);
    SetShown(btnsView, true);
    SetShown(homeView, false);
    if (!kLevelSelect && level_select_panel) wm::Destroy(level_select_panel.get());
    // Has to run before the delayed DeleteVideo, which decides by the position restored here.
    RestoreStoryPosition();
    Invoke("DeleteVideo", kDeleteVideoDelay);
    if (bar) bar->SetFillAmount(0);
    ShowSoundFace(VariableConstants::GetSoundValue() == 1);
    // Being offline adds a popup but does not cut the set-up short; Play checks the connection
    // again for itself.
    if (!OnlineCheck::isInternetAvailable()) {
        is_network_2_dialog_enabled = true;
        if (auto* game = StoreManager::Instance()) game->ShowNoInternetPopup();
    }
    StartCoroutine(WaitForBanner());
    Invoke("SetupRandetails", kRankDelay);
}

void HomePanel::DeleteVideo() {
    // Plan 0, position 0 is the very start of the story, and there the video is kept. Plan 0,
    // position 1 is past it, and so is plan 1, position 0.
    const bool pastFirstLevel =
        VariableConstants::CURRENT_STORY_LEVEL > 0 ||
        (VariableConstants::CURRENT_STORY_LEVEL == 0 && VariableConstants::CURRENT_LEVEL_ID_OF_LP > 0);
    if (auto* game = StoreManager::Instance(); game && pastFirstLevel) game->DeleteVideo();
}

void HomePanel::SetupRandetails() {
    if (auto* game = StoreManager::Instance()) game->CalculateBadgeDetails();
}

void HomePanel::ShowBackground() {
    const int c = VariableConstants::DEVICE_RESULATION_ID;
    // A negative id would turn into a huge index in the cast below, so it leaves the background as
    // it is.
    if (c < 0) return;
    const auto at = static_cast<size_t>(c);
    // The same id indexes bgs, mom_bg_scales and mom_positions. Each list is checked against its
    // own size, so a short one skips its own step and not the others.
    if (auto* game = StoreManager::Instance(); game && bg && at < game->bgs.size()) bg->sprite = game->bgs[at];
    if (!bg_mom) return;
    if (at < mom_bg_scales.size()) bg_mom->transform()->SetLocalScale(mom_bg_scales[at]);
    if (auto* rect = bg_mom->GetComponent<wm::RectTransform>(); rect && at < mom_positions.size())
        rect->SetAnchoredPosition(mom_positions[at]);
}

void HomePanel::RestoreStoryPosition() {
    const int plan = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0);
    const int position = wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, 0);
    VariableConstants::CURRENT_STORY_LEVEL = plan;
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = position;
    // Stored numbers count from zero and the label from one: plan 1, position 2 reads "CHAPTER 2 -
    // LVL 3". At 0 and 0 the label keeps the text it already had.
    if ((plan != 0 || position != 0) && tmpPlay)
        tmpPlay->text = "CHAPTER " + std::to_string(plan + 1) + " - LVL " + std::to_string(position + 1);
}

wm::Coroutine HomePanel::WaitForBanner() {
    for (;;) {
        // Fetched anew on each pass, because the ad manager may turn up later than this menu. The
        // first pass that finds a loaded banner asks for it and ends the coroutine.
        AdManager_Intersititial* ads = AdManager_Intersititial::Instance();
        if (ads && ads->isBannerAdLoaded) {
            ads->LoadHomeScreenBanner(false);
            co_return;
        }
        co_await wm::NextFrame{};
    }
}

void HomePanel::OnEnable() {
    Singleton::OnEnable();
    // The saved purse is the source here: the static total and the wallet are both refreshed from
    // it, so they agree whenever the menu comes back.
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    if (auto* wallet = CoinsManagerCV::Instance()) wallet->SetCoins(VariableConstants::total_user_coins);
    StoreManager* game = StoreManager::Instance();
    if (game) game->HideStoreCanvas(false);
    // The time scale is global, so a value left by a game would go on slowing or stopping the
    // menu's animations.
    wm::Time::SetTimeScale(1);
    // The fields are filled without notifying, so that showing the saved numbers does not count as
    // the user editing them.
    if (input_si)
        input_si->SetTextWithoutNotify(
            std::to_string(wm::PlayerPrefs::GetInt(VariableConstants::current_plan_level_key, 0)));
    if (input_sl)
        input_sl->SetTextWithoutNotify(std::to_string(wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0)));
    if (game) {
        game->PrepareCUtScene();
        game->HideLoadingPanel();
    }
    if (VariableConstants::IS_RETURN_FROM_MINIGAME()) {
        // Cleared as soon as it is seen, so the events panel opens for this return and not again
        // on every later enable.
        VariableConstants::SetIS_RETURN_FROM_MINIGAME(false);
        if (game) SetShown(game->eventsPanle, true);
    }
    // The listener's pause is global as well; left on, it would keep the menu silent.
    wm::AudioListener::SetPause(false);
}

// Ends WaitForBanner, which would otherwise go on polling each frame until a banner loads.
void HomePanel::OnDisable() { StopAllCoroutines(); }

void HomePanel::OnDestroy() {
    StopAllCoroutines();
    Singleton::OnDestroy();
}

// ---- Play ----

void HomePanel::OnButtonHomePlay() {
    PlayClick();
    if (mainMenuTutorial) mainMenuTutorial->HidePlayGameTutorial();
    wm::PlayerPrefs::SetInt(VariableConstants::KEY_MAIN_MENU_TUTORIAL, 1);
    // Invoke takes the method by name, so renaming ButtonPlay means changing this string and its
    // entry in BindMethods.
    Invoke("ButtonPlay", 0.5f);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->DesignEvents("Play");
    // The label's exact text decides, as the menu always has.
    const bool continuing = tmpPlay && tmpPlay->text == "Continue";
    VariableConstants::SendMainMenuEvent(continuing ? VariableConstants::MM_CONTINUE_EVENT
                                                    : VariableConstants::MM_NEWGAME_EVENT);
}

// Tells whether the plans hold this level. The plan is tested first because the next test uses it
// as an index, and without a StoreManager there are no plans, so the answer is false.
bool HomePanel::IsStoryPosition(int plan, int position) {
    StoreManager* game = StoreManager::Instance();
    if (!game || plan < 0 || plan >= static_cast<int>(game->level_plans.size())) return false;
    return position >= 0 && position < static_cast<int>(game->level_plans[plan].level_ids.size());
}

// Writes the statics and the preferences together, so that this run and the next start agree. It
// checks no range itself: callers pass numbers that IsStoryPosition has accepted or that
// StoryPosition::Saved has returned.
void HomePanel::SaveStoryPosition(int plan, int position) {
    VariableConstants::CURRENT_STORY_LEVEL = plan;
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = position;
    wm::PlayerPrefs::SetInt(VariableConstants::current_plan_key, plan);
    wm::PlayerPrefs::SetInt(VariableConstants::current_plan_level_key, position);
}

void HomePanel::ButtonPlay() {
    // Clears what an earlier minigame may have set, since this path starts the story.
    VariableConstants::IS_PLAYING_MINIGAME = false;
    StoreManager* game = StoreManager::Instance();
    if (!OnlineCheck::isInternetAvailable()) {
        is_network_2_dialog_enabled = true;
        if (game) game->ShowNoInternetPopup();
        // Made pressable again so that the player can retry once the connection is back.
        if (btnPlay) btnPlay->SetInteractable(true);
        return;
    }
    if (!game || game->level_plans.empty()) return;
    // A true mended means the stored numbers did not fit the plans, and that plan and position
    // here are already the replacement.
    const StoryPosition saved = StoryPosition::Saved(game->level_plans);
    if (saved.mended) {
        // A saved position the plans do not hold starts the story again at plan 1.
        SaveStoryPosition(saved.plan, saved.position);
        // This branch takes the scene from the plan's own type and returns, so the level picker's
        // override is not looked at on this press.
        OnButtonHomePlay(game->level_plans[static_cast<size_t>(saved.plan)].type);
        return;
    }
    VariableConstants::CURRENT_STORY_LEVEL = saved.plan;
    VariableConstants::CURRENT_LEVEL_ID_OF_LP = saved.position;
    // Both numbers must be zero or more; a negative one means no override was chosen.
    if (current_sl >= 0 && current_sl_level >= 0) {
        // The level picker's override counts only when it names a level of the plans.
        if (IsStoryPosition(current_sl, current_sl_level))
            SaveStoryPosition(current_sl, current_sl_level);
        else
            wm::Log::Warning("level picker: no level at plan " + std::to_string(current_sl) + ", position " +
                             std::to_string(current_sl_level) + "; the saved position stays");
    }
    // Read from the statics and not from saved, because the override may just have replaced them
    // through SaveStoryPosition.
    const LevelN& current = game->level_plans[VariableConstants::CURRENT_STORY_LEVEL];
    const int position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    if (position < 0 || position >= static_cast<int>(current.level_ids.size())) return;
    // The position is an index, not a level id: with level_ids of 4, 7 and 9, position 2 hands
    // level 9 to SceneOfLevel, which gives the scene to open.
    OnButtonHomePlay(StoreManager::SceneOfLevel(current, current.level_ids[position]));
}

void HomePanel::OnButtonHomePlay(int val) {
    PlayClick();
    StoreManager* game = StoreManager::Instance();
    // Checked here as well as in ButtonPlay, because this overload can be called directly with a
    // scene number through the method table.
    if (!OnlineCheck::isInternetAvailable()) {
        is_network_2_dialog_enabled = true;
        if (game) game->ShowNoInternetPopup();
        return;
    }
    scene_no = val;
    // Hidden before the switch starts, so the menu's buttons offer no second press while the scene
    // changes.
    SetShown(btnsView, false);
    if (game) game->SwitchScene(val);
}

// ---- Chapter unlock ----

void HomePanel::OnUnlockChapter_Coins() {
    CoinsManagerCV* wallet = CoinsManagerCV::Instance();
    if (VariableConstants::total_user_coins < kChapterPrice) {
        // The wallet's own panel is the fallback for when there is no StoreManager to show the
        // alert.
        if (auto* game = StoreManager::Instance())
            game->ShowShortageAlert(0);
        else if (wallet)
            SetShown(wallet->coins_alert_panel, true);
        return;
    }
    // The chapter sold here is entry 1 of CHAPTERS, so the list needs at least two entries.
    if (!wallet || VariableConstants::CHAPTERS.size() < 2) return;
    // Bought once: a second press must not take the price again.
    if (wm::PlayerPrefs::GetInt(VariableConstants::CHAPTERS[1], 0) == 1) return;
    // Kept because the static total is lowered before the icons fly, while the flight is given the
    // amount from before. If the price were 500 and the purse 800, 300 would be saved and 800
    // passed on.
    const int before = VariableConstants::total_user_coins;
    // The price and the chapter are saved together before any icon flies, so that quitting
    // during the flight can neither lose the coins nor keep the chapter locked.
    wm::PrefsBatch unlock;
    unlock.SetInt(VariableConstants::PLAYER_COINS, before - kChapterPrice).SetInt(VariableConstants::CHAPTERS[1], 1);
    if (!unlock.Commit()) {
        wm::Log::Error("chapter unlock: the purchase could not be saved; no coins were taken");
        return;
    }
    // Changed only after the commit has succeeded, so a failed save leaves the total in memory
    // equal to the stored one.
    VariableConstants::total_user_coins = before - kChapterPrice;
    wallet->SetupManagerSettings(kCoinsPerIcon, false, true, true);
    // Either end of the flight may be missing from its list and is then passed as null; the
    // purchase is already saved by now.
    wm::Transform* from = wallet->coin_collect_positions.empty() ? nullptr : wallet->coin_collect_positions[0].get();
    wm::Transform* to = targets.size() > 3 ? targets[3].get() : nullptr;
    // The flight can outlast the menu, so the callback holds a Ref and tests it instead of
    // capturing this.
    wm::Ref<HomePanel> self(this);
    wallet->FlySavedSpend(from, kUnlockIcons, to, before, [self] {
        if (self) self->OnUnlockFlightDone();
    });
}

void HomePanel::OnUnlockFlightDone() {
    if (!coin_layouts.empty() && coin_layouts[0]) {
        // The callback gets its own reference to the badge, since it runs after this method has
        // returned.
        wm::Ref<wm::GameObject> badge = coin_layouts[0];
        wm::Tweens::Scale(badge->transform(), 0.0f, 0.4f)->OnComplete([badge] {
            if (!badge) return;
            badge->SetActive(false);
            // The scale goes back to 1 once the badge is inactive, so that showing it again later
            // does not bring it back at zero size.
            badge->transform()->SetLocalScale(glm::vec3(1));
        });
    }
    if (OnChapterUnlcoked.HasSubscribers()) OnChapterUnlcoked.Raise();
    // Runs without waiting for the badge to shrink, and also when there is no badge at all.
    if (auto* game = StoreManager::Instance()) game->EnableInteraction();
}

// ---- Panels, rewards and links ----

void HomePanel::OnStoreButtonClick() {
    StoreManager* game = StoreManager::Instance();
    // Without a StoreManager the press does nothing: no sound, no panel and no event is sent.
    if (!game) return;
    game->PlayClickSound();
    game->ShowStoreCanvas(true, false);
    VariableConstants::SendMainMenuEvent(VariableConstants::MM_SHOP_EVENT);
}

void HomePanel::OnBonusRewardButtonClick() {
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    game->PlayClickSound();
    game->ShowRewardStoreCanvas(true);
    VariableConstants::SendMainMenuEvent(VariableConstants::MM_COLLECTABLES_EVENT);
}

void HomePanel::OnTraitsButtonClick() {
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    game->PlayClickSound();
    game->ShowTraitsPanel2(0);
}

void HomePanel::ShowEventsPanel() {
    PlayClick();
    if (auto* game = StoreManager::Instance()) SetShown(game->eventsPanle, true);
    // Opened from the menu, the panel has no level to resume on its way back: a resume a
    // chapter left behind would call into a scene that is gone.
    StoreManager::onCloseEventsPanel = nullptr;
    VariableConstants::SendMainMenuEvent(VariableConstants::MM_MINIGAME_EVENT);
}

void HomePanel::Get50Coins(wm::GameObject* val) {
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    PlayClick();
    // Set before the animation is started, and set even when val is null, so the start point of an
    // earlier reward is not used again.
    game->coinsAnimStatPoint = val ? val->transform() : nullptr;
    game->PlayCoinsGetAnim();
}

void HomePanel::Get1Key(wm::GameObject* val) {
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    PlayClick();
    // Keys share this start point with the coins of Get50Coins, so it has to be overwritten here
    // too.
    game->coinsAnimStatPoint = val ? val->transform() : nullptr;
    game->PlayKeysGetAnimAd();
}

void HomePanel::OnButtonHomeSound() {
    PlayClick();
    // Any value other than 1 counts as off, so the press then turns the sound on.
    const bool enable = VariableConstants::isSoundEnabled != 1;
    VariableConstants::SetSound(enable ? 1 : 0);
    ShowSoundFace(enable);
}

void HomePanel::ShowSoundFace(bool enabled) {
    // Both sound buttons get the same face, and either one may be unassigned.
    ShowSoundFace(enabled, {btnSound.get(), btnSoundAndroid.get()}, soundEnabledImage, soundDisabledImage, aSource.get());
}

// Works on its arguments alone, so it can serve other sets of buttons and another music source.
// Null buttons, buttons without an image and a null source are skipped.
void HomePanel::ShowSoundFace(bool enabled, std::initializer_list<wm::Button*> buttons, const std::string& enabledImage,
                              const std::string& disabledImage, wm::AudioSource* music) {
    for (wm::Button* button : buttons)
        if (button)
            if (auto* image = button->GetComponent<wm::Image>()) image->sprite = enabled ? enabledImage : disabledImage;
    if (music) music->mute = !enabled;
}

void HomePanel::OnButtonHomeLike() {
    PlayClick();
    AppRating::RateUs();
}

void HomePanel::RateBtn() { wm::AndroidBridge::OpenUrl(std::string(kStorePage) + kOwnStoreId); }

void HomePanel::ClickADBtn() {
    wm::AndroidBridge::OpenUrl(std::string(kStorePage) + kOtherGameStoreId);
    VariableConstants::SendMainMenuEvent(VariableConstants::MM_VELMORAGAME_EVENT);
}

void HomePanel::ShowRating() {
    if (auto* ads = AdManager_Intersititial::Instance()) ads->RequestAndroidReview();
}

void HomePanel::PrivacyClick() { wm::AndroidBridge::OpenUrl(kPrivacyUrl); }

void HomePanel::OnButtonHomeMoreGames() {
    PlayClick();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->HideBanerAd();
}

void HomePanel::OnUnlockAllEvents() {
    // Makes the buttons of direct children pressable and saves nothing, so the change lasts only
    // as long as these objects keep their state.
    if (!eventsParent) return;
    for (wm::Transform* child : eventsParent->transform()->children())
        if (auto* button = child->gameObject()->GetComponent<wm::Button>()) button->SetInteractable(true);
}

void HomePanel::UpdateImage() {
    StoreManager* game = StoreManager::Instance();
    if (!game || !imgEvent) return;
    const int active = game->activeMinigameEvent;
    // An index outside the list leaves the previous picture and label in place.
    if (active < 0 || active >= static_cast<int>(game->minigamesEvents.size())) return;
    const MGEventData& event = game->minigamesEvents[active];
    // Sprites are named by path: an hImage of "party" becomes "events/party".
    imgEvent->sprite = "events/" + event.hImage;
    wm::Transform* holder = imgEvent->transform();
    // The time label is expected on the first child of the holder's third child, so both levels
    // are counted before GetChild is used. The picture has already been set if this returns.
    if (holder->childCount() < 3 || holder->GetChild(2)->childCount() < 1) return;
    if (auto* label = holder->GetChild(2)->GetChild(0)->gameObject()->GetComponent<wm::Text>())
        label->text = "Time left\n" + event.timeleftWRTCurrentDate;
}

void HomePanel::LoadHouse() {
    // The scene is added beside the menu, so loading it while it is already there would give a
    // second copy. A build without the scene skips the load.
    if (VariableConstants::IS_HOUSE_LOADED() || !wm::BuildList::ByName(kHouseRooms)) return;
    wm::SceneManager::LoadSceneAsync(kHouseRooms, wm::LoadSceneMode::Additive);
}

void HomePanel::ResetSoundsAfterAd() {
    if (!aSource) return;
    wm::Log::Info("menu music: playing " + std::to_string(aSource->isPlaying()) + ", muted " +
                  std::to_string(aSource->mute) + ", volume " + std::to_string(aSource->volume));
    wm::GameObject* music = aSource->gameObject();
    // An inactive object is left alone, because the off and on below would otherwise switch it on.
    if (!music->activeSelf()) return;
    music->SetActive(false);
    // The off and on pair sends the object through disabling and enabling again, which is how the
    // music is reset.
    music->SetActive(true);
}

void HomePanel::PlayClick() {
    if (aSource && clikSound) aSource->PlayOneShot(clikSound, 1);
}

// ---- Developer's level select ----

void HomePanel::Test() {
    // Does nothing unless the kLevelSelect switch is on and both input fields are assigned.
    if (!kLevelSelect || !input_sl || !input_si) return;
    const auto plan = WholeNumber(input_sl->text());
    const auto position = WholeNumber(input_si->text());
    if (!plan || !position) return;
    // The fields take the stored numbers, which count from zero: 1 and 2 mean chapter 2, level 3.
    // Negative numbers get through WholeNumber and are refused here.
    if (!IsStoryPosition(*plan, *position)) {
        wm::Log::Warning("level select: no level at plan " + std::to_string(*plan) + ", position " +
                         std::to_string(*position) + "; the saved position stays");
        return;
    }
    // Only the position is stored; no scene opens until Play is pressed.
    SaveStoryPosition(*plan, *position);
}
