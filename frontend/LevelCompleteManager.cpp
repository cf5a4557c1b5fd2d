// The level-complete screen's fields, its opening and the steps it shows by mode.

#include "core/FrontendCalls.h"
#include "frontend/LevelCompleteManager.h"

#include <optional>
#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "frontend/LevelCompleteWidgets.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(LevelCompleteManager)

namespace {
// Core asks through its own calls; these are the LevelCompleteManager's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::ShowCompleteDialog.Set([](int level_id, float lt, LevelCompleteManager::Call onStart, LevelCompleteManager::Call onBtnNoThanks,
                                             LevelCompleteManager::Call onBtnNext, LevelCompleteManager::Call onBonusClaimed) {
        // The nullptr fills a parameter that ShowCompleteDialog leaves unnamed and unused. Without
        // a live screen nothing happens, so onStart is not called either.
        if (auto* screen = LevelCompleteManager::Instance())
            screen->ShowCompleteDialog(level_id, lt, std::move(onStart), nullptr, std::move(onBtnNoThanks), std::move(onBtnNext),
                                       std::move(onBonusClaimed));
    }) &&
    FrontendCalls::OffersNextButtons.Set([] {
        auto* screen = LevelCompleteManager::Instance();
        return screen && !screen->isSkipNextButton;
    }) &&
    FrontendCalls::HideThumbHands.Set([] {
        auto* screen = LevelCompleteManager::Instance();
        if (screen && screen->lc_hands) screen->lc_hands->SetActive(false);
    }) &&
    FrontendCalls::NextBadgeLock.Set([] {
        auto* screen = LevelCompleteManager::Instance();
        return screen ? screen->nextBadgeLock : nullptr;
    }) &&
    FrontendCalls::NextBadgeUnlocked.Set([] {
        auto* screen = LevelCompleteManager::Instance();
        return screen ? screen->nextBadgeUnlocked : nullptr;
    });
}  // namespace

using VC = VariableConstants;
using namespace lc;

// InteractionTimer and ButtonTransition are started by these names through Invoke, so the strings
// here must match those calls exactly.
void LevelCompleteManager::BindMethods(wm::MethodTable& t) {
    t.Add("On2xCoins", &LevelCompleteManager::On2xCoins);
    t.Add("OnNoThanksClick", &LevelCompleteManager::OnNoThanksClick);
    t.Add("onTaptoOpen", &LevelCompleteManager::onTaptoOpen);
    t.Add("OnBtnClaim", &LevelCompleteManager::OnBtnClaim);
    t.Add("OnReplayButtonClick", &LevelCompleteManager::OnReplayButtonClick);
    t.Add("PlayMiniGame", &LevelCompleteManager::PlayMiniGame);
    t.Add("CloseCompleteDialog", &LevelCompleteManager::CloseCompleteDialog);
    t.Add("ShowNext", &LevelCompleteManager::ShowNext);
    t.Add("HideCompleteCanvas", &LevelCompleteManager::HideCompleteCanvas);
    t.Add("SetupPopupObjects", &LevelCompleteManager::SetupPopupObjects);
    t.Add("ButtonTransition", &LevelCompleteManager::ButtonTransition);
    t.Add("InteractionTimer", &LevelCompleteManager::InteractionTimer);
    t.Add("DestroyScreen", &LevelCompleteManager::DestroyScreen);
    t.Add("ReloadMiniGame", &LevelCompleteManager::ReloadMiniGame);
}

void LevelCompleteManager::visit(wm::FieldVisitor& v) {
    v.field("btn_2x", btn_2x);
    v.field("btn_no_thanks", btn_no_thanks);
    v.field("btn_next", btn_next);
    v.field("level_complete_panel", level_complete_panel);
    v.field("lc_canvas", lc_canvas);
    v.field("lc_hands", lc_hands);
    v.field("coins_popup", coins_popup);
    v.field("coins_manager", coins_manager);
    v.field("lc_particles", lc_particles);
    v.field("current_leveltime", current_leveltime);
    v.field("particlePanel", particlePanel);
    v.field("coin_btns", coin_btns);
    v.field("level_title", level_title);
    v.field("c_level_id", c_level_id);
    v.field("storylevelBar", storylevelBar);
    v.field("txtCoinsGiven", txtCoinsGiven);
    v.field("rewardCoins", rewardCoins);
    v.field("currentBadge", currentBadge);
    v.field("nextBadgeLock", nextBadgeLock);
    v.field("nextBadgeUnlocked", nextBadgeUnlocked);
    v.field("badge", badge);
    v.field("welldone", welldone);
    v.field("redboxAnimated", redboxAnimated);
    v.field("bonusPopupObjects", bonusPopupObjects);
    v.field("normalObjects", normalObjects);
    v.field("btnTaptoOpen", btnTaptoOpen);
    v.field("traitPanel", traitPanel);
    v.field("titleTrait", titleTrait);
    v.field("traitDescription", traitDescription);
    v.field("traitItems", traitItems);
    v.field("isSkipNextButton", isSkipNextButton);
    v.field("diapersCollectPanel", diapersCollectPanel);
    v.field("btnReplay", btnReplay);
    v.field("coinsGetOffsets", coinsGetOffsets);
    v.field("gotCoinsOffset", gotCoinsOffset);
}

bool LevelCompleteManager::BonusMode() { return VC::IS_SHOW_BONUS_REWARD; }
bool LevelCompleteManager::SkipMode() { return VC::IS_SHOW_SKIP_LEVEL; }
bool LevelCompleteManager::MiniGameMode() { return VC::IS_PLAYING_MINIGAME; }
// Within plan 0 the first two positions are refused: position 1 fails both tests and position 2
// passes the second. Plan 1 at position 0 already passes the first.
bool LevelCompleteManager::TwoXAllowed() { return VC::CURRENT_STORY_LEVEL > 0 || VC::CURRENT_LEVEL_ID_OF_LP > 1; }

void LevelCompleteManager::OnEnable() {
    // btn_2x starts locked; InteractionTimer decides its state again 4 s later, whatever the other
    // steps did to it meanwhile.
    SetInteractable(btn_2x, false);
    Invoke("InteractionTimer", 4);
    AdManager_Intersititial::OnPanelToggle.Raise(false);
    if (auto* ads = AdManager_Intersititial::Instance()) {
        ads->LoadHomeScreenBanner(false);
        ads->ShowMediumRectangleBanner(true);
    }
}

// onStart runs before any of the screen's state is set. Then the callbacks, time and level id are
// stored, the buttons wired, and one of three layouts chosen: bonus, skip or normal. The bonus
// flag is tested first, so it wins when both are set.
void LevelCompleteManager::ShowCompleteDialog(int level_id, float lt, Call onStart, Call, Call onNoThanks,
                                              Call onNext, Call onBonusClaimed) {
    if (onStart) onStart();
    onBonusRewarded = std::move(onBonusClaimed);
    auto* manager = StoreManager::Instance();
    if (!SkipMode() && manager) manager->PlayOneShot(manager->lc_sound, 0.8f);
    OnBtnNext = std::move(onNext);
    onBtnNoThanks = std::move(onNoThanks);
    // SetupPopupObjects grades the reward from this time, and -1 asks for the fixed 100 coins, so
    // it has to be stored before that method runs.
    current_leveltime = lt;
    Show(btn_no_thanks, false);
    c_level_id = level_id;
    ChooseTitle();
    WireButtons();
    SetInteractable(btn_2x, TwoXAllowed());
    if (BonusMode()) {
        for (const auto& o : normalObjects) Show(o, false);
        for (const auto& o : bonusPopupObjects) Show(o, true);
        // Silent: the trait gains are saved, but the trait panel stays hidden while the bonus
        // objects are up.
        TraitStep(true);
    } else if (SkipMode()) {
        for (const auto* o : {&traitPanel, &lc_hands, &coin_btns, &particlePanel, &coins_popup}) Show(*o, false);
        Show(btn_next, true);
        ShowLevelBar();
    } else {
        for (const auto* o : {&particlePanel, &lc_hands, &lc_particles}) Show(*o, true);
        Invoke("ButtonTransition", 1.5f);
        TraitStep(false);
    }
    // Runs last because in a mini-game it overrides the layout just chosen, hiding the trait panel
    // and the title and, in a race that was not won, btn_2x.
    ButtonSetup();
}

void LevelCompleteManager::ChooseTitle() {
    if (!level_title) return;
    const auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    const bool planKnown = manager && plan >= 0 && plan < static_cast<int>(manager->level_plans.size());
    // The last position of a known plan gets the bonus title: with 5 level ids that is position 4,
    // as 4 + 1 = 5. An unknown plan falls through to a drawn message.
    if (planKnown && VC::CURRENT_LEVEL_ID_OF_LP + 1 == static_cast<int>(manager->level_plans[plan].level_ids.size())) {
        level_title->text = kBonusTitle;
        return;
    }
    // The last text is never drawn, as the screen has always chosen.
    const auto& texts = VC::level_complete_msgs;
    level_title->text = texts[wm::Random::Range(0, static_cast<int>(texts.size()) - 1)];
}

// Old listeners are removed first, so opening the screen again does not run a handler twice per
// press. The handlers hold a reference and test it, because a button may outlive this component.
void LevelCompleteManager::WireButtons() {
    wm::Ref<LevelCompleteManager> self(this);
    if (auto* noThanks = ButtonOf(btn_no_thanks)) {
        noThanks->onClick.RemoveAllListeners();
        noThanks->onClick.AddListener([self] {
            if (self) self->OnNoThanksClick();
        });
    }
    if (auto* next = ButtonOf(btn_next)) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([self] {
            if (self) self->CloseCompleteDialog();
        });
    }
}

void LevelCompleteManager::ButtonSetup() {
    if (!MiniGameMode()) return;
    // From here OffersNextButtons answers false, and ShowLevelBar no longer makes btn_next
    // pressable in a mini-game.
    isSkipNextButton = true;
    Show(traitPanel, false);
    const int game = VC::CURRENT_MINI_GAME;
    if (game == 2 || game == 3) {  // the water-slide and diaper races
        Show(diapersCollectPanel, true);
        Show(btn_next, false);
        const int screen = VC::DEVICE_RESULATION_ID;
        // The shift is taken from the present position, so a second run on the same screen would
        // move it again. An id outside the table leaves it in place.
        if (gotCoinsOffset && screen >= 0 && screen < static_cast<int>(coinsGetOffsets.size()))
            gotCoinsOffset->SetAnchoredPosition(gotCoinsOffset->anchoredPosition() -
                                                glm::vec2(0, coinsGetOffsets[screen]));
        Show(welldone, false);
        if (!VC::IS_MOTHER_WIN_IN_MINIGAME) {
            Show(btnReplay, true);
            Show(btn_2x, false);
        }
    }
    ShowTitle(level_title, false);
}

void LevelCompleteManager::Start() {
    Show(btn_no_thanks, false);
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    if (coins_manager) coins_manager->SetCoins(VC::total_user_coins);
    SetupPopupObjects();
    BadgeStep();
}

void LevelCompleteManager::SetupPopupObjects() {
    VC::total_user_coins = wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0);
    int perIcon = 10;
    if (current_leveltime == -1) {
        rewardCoins = 100;
    } else {
        // A level time of 0 counts as no time left, which avoids dividing by zero. With 30 s left
        // of 50 the ratio 0.6 earns 10 extra coins; 25 of 50 is exactly 0.5 and earns none.
        const float left = current_leveltime > 0 ? VC::REMAINING_TIME / current_leveltime : 0.0f;
        // The first test widens the ratio: 40 s left of 50 is above 0.8.
        const float bonus = static_cast<double>(left) > 0.8 ? 20.0f : (left > 0.5f ? 10.0f : 0.0f);
        rewardCoins = static_cast<int>(bonus + VC::FIXED_COINS);
        // Whole-number division: a reward of 55 gives 5 for each tenth, and the remaining 5 coins
        // do not appear in this figure.
        perIcon = rewardCoins / 10;
    }
    VC::coinsMultiplyer = perIcon;
    if (coins_manager) {
        coins_manager->EnableCoinsView();
        coins_manager->SetCoins(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0));
    }
    if (txtCoinsGiven) txtCoinsGiven->text = std::to_string(rewardCoins);
}

void LevelCompleteManager::BadgeStep() {
    const int plan = VC::CURRENT_STORY_LEVEL;
    // Badge numbers are one above the plan, so plan 3 shows badge 4 and prepares badge 5. Plan 16
    // shows 17 and goes back to 2 instead of asking for 18.
    const int next = plan == 16 ? 2 : plan + 2;
    currentBadge = wm::Resources::Load<wm::Sprite>("badges/unlock/" + std::to_string(plan + 1));
    nextBadgeLock = wm::Resources::Load<wm::Sprite>("badges/lock/" + std::to_string(next));
    nextBadgeUnlocked = wm::Resources::Load<wm::Sprite>("badges/unlock/" + std::to_string(next));
    if (badge && currentBadge) badge->sprite = currentBadge->path;
}

namespace {

// The lesson of the blackboard's plan and position; none when the tables lack it.
std::optional<LevelTrait> CurrentLesson(const StoreManager* manager) {
    const int plan = VC::CURRENT_STORY_LEVEL, position = VC::CURRENT_LEVEL_ID_OF_LP;
    if (!manager || plan < 0 || plan >= static_cast<int>(manager->storyLevelTraits.size())) return std::nullopt;
    const auto& lessons = manager->storyLevelTraits[static_cast<size_t>(plan)].traits;
    if (position < 0 || position >= static_cast<int>(lessons.size())) return std::nullopt;
    // Returned as a copy, so TraitStep can save gains through the manager while looping over it.
    return lessons[static_cast<size_t>(position)];
}

// The icon of trait `type` under main trait `baseTraitId`; none when it is not listed there.
const std::string* TraitIcon(const StoreManager& manager, int baseTraitId, TraitType type) {
    if (baseTraitId < 0 || baseTraitId >= static_cast<int>(manager.gameTraits.size())) return nullptr;
    // The main trait is found by its index, the sub-trait by its id. The pointer leads into the
    // manager's own table, so it has to be used before that table changes.
    for (const SubTrait& sub : manager.gameTraits[static_cast<size_t>(baseTraitId)].subtraits)
        if (sub.id == static_cast<int>(type)) return &sub.subTraitIcon;
    return nullptr;
}

}  // namespace

// Shows the lesson and saves its trait gains; with silent it only saves. Each call hands the gains
// on again, so it should run once per finished level. Mini-games and skipped levels earn no traits
// here.
void LevelCompleteManager::TraitStep(bool silent) {
    if (MiniGameMode() || SkipMode()) {
        Show(traitPanel, false);
        return;
    }
    Show(traitPanel, !silent);
    auto* manager = StoreManager::Instance();
    if (const std::optional<LevelTrait> lesson = CurrentLesson(manager)) {
        if (!silent && traitDescription) traitDescription->text = lesson->msg;
        if (!silent && titleTrait) titleTrait->text = lesson->title;
        for (size_t i = 0; i < lesson->traitsamount.size(); ++i) {
            const TraitAmount& gain = lesson->traitsamount[i];
            if (!silent) ShowTraitRow(i, gain, TraitIcon(*manager, lesson->baseTraitId, gain.type));
            manager->SaveTraitsData(static_cast<int>(gain.type), gain.traitIncreaseAmount);
        }
    }
    // The title makes room for the trait panel until ShowLevelBar or ShowNext brings it back.
    if (!silent) ShowTitle(level_title, false);
}

void LevelCompleteManager::ShowTraitRow(size_t row, const TraitAmount& gain, const std::string* icon) {
    if (row >= traitItems.size()) return;  // more raises than rows: the rest are saved unseen
    const TraitItemUI& ui = traitItems[row];
    Show(ui.item, true);
    if (ui.txtTraitAmount) ui.txtTraitAmount->text = "+" + std::to_string(gain.traitIncreaseAmount);
    if (ui.txtTraitName) ui.txtTraitName->text = TraitName(gain.type);
    // Without an icon the row keeps its old sprite, while amount and name are still set.
    if (ui.traitIcon && icon) ui.traitIcon->sprite = *icon;
}

// Moves on from the trait panel to the story bar, with the title and btn_next shown. A mini-game
// hides the story bar, so there only btn_next may be opened.
void LevelCompleteManager::ShowLevelBar() {
    if (MiniGameMode()) {
        if (!isSkipNextButton) SetInteractable(btn_next, true);
        Show(storylevelBar, false);
        return;
    }
    // The bar being up marks this step as done, so a repeated call changes nothing.
    if (storylevelBar && storylevelBar->activeSelf()) return;
    ShowTitle(level_title, true);
    Show(storylevelBar, true);
    Show(btn_next, true);
    Show(traitPanel, false);
}

// Brings in btn_no_thanks, except in bonus mode, and slides its row. Its first child stays hidden
// during the slide, and settle shows it only if btn_2x remains locked.
void LevelCompleteManager::ButtonTransition() {
    if (!BonusMode()) Show(btn_no_thanks, true);
    wm::GameObject* hint = FirstChildOf(btn_no_thanks);
    if (hint) hint->SetActive(false);
    wm::Ref<LevelCompleteManager> self(this);
    const auto settle = [self] {
        if (!self) return;
        wm::GameObject* firstChild = FirstChildOf(self->btn_no_thanks);
        const bool open = TwoXAllowed() || MiniGameMode();
        if (firstChild) firstChild->SetActive(!open);
        SetInteractable(self->btn_2x, open);
    };
    const glm::vec2 slideTo(0, VC::DEVICE_RESULATION_ID == 0 ? -163 : -125);
    // When Slide returns false settle is called directly, since otherwise btn_2x would not get its
    // state here.
    if (!Slide(RowOf(btn_no_thanks), slideTo, 0.5f, settle)) settle();
}

// Booked by OnEnable for 4 s later. A mini-game in plan 0 at position 1 fails TwoXAllowed, so
// there btn_2x is pressable after this call only when a rewarded ad is loaded.
void LevelCompleteManager::InteractionTimer() {
    SetInteractable(btn_2x, TwoXAllowed());
    if (SkipMode()) {
        Show(btn_next, true);
        SetInteractable(btn_next, true);
    }
    if (MiniGameMode())
        if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->IsRewardedAdLoaded())
            SetInteractable(btn_2x, true);
}

// Leaves the bonus step for the story bar. The title is shown here as well, because ShowLevelBar
// returns before showing it in a mini-game or when the bar is already up.
void LevelCompleteManager::ShowNext() {
    for (const auto& o : bonusPopupObjects) Show(o, false);
    Show(lc_canvas, true);
    ShowTitle(level_title, true);
    ShowLevelBar();
    // From now on BonusMode is false, so a later ButtonTransition may show btn_no_thanks.
    VC::IS_SHOW_BONUS_REWARD = false;
}

void LevelCompleteManager::HideCompleteCanvas() { Show(lc_canvas, false); }
