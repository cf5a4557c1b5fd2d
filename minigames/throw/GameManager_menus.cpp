// The throw game's own menus: the two cash upgrades, the aim sensitivity and the
// level-complete screen's collect and menu buttons.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/SetShown.h"
#include "engine/time/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "minigames/throw/ColorSetter.h"
#include "minigames/throw/CutSceneManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/TouchCtrl.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

namespace {

constexpr float kSensitivityStep = 5;
constexpr float kCollectDelay = 1.45f;
constexpr float kCollectDuration = 0.5f;
// Longer than the counter needs: kCollectDelay plus kCollectDuration is 1.95 s, so the cash count
// finishes just before the home scene is called for at 2 s.
constexpr float kHomeDelay = 2;
constexpr float kMenuReloadDelay = 20;
// These ids tell changeValueOverTime which display to refresh: the cash text for 2, the gift
// progress for 1.
constexpr int kCountUpCash = 2;
constexpr int kCountUpGift = 1;

void SetText(const wm::Ref<wm::Text>& text, const std::string& words) {
    if (text) text->text = words;
}

// A saved step past the list (or below it) reads as the nearest real step.
int ClampStep(int index, const std::vector<int>& list) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its low
    // bound no higher than its high one. With 5 entries, 9 becomes 4 and -2 becomes 0. For an
    // empty list the result 0 is not a valid index, so callers check for emptiness first.
    return std::clamp(index, 0, std::max(static_cast<int>(list.size()) - 1, 0));
}

// Takes a raw, possibly out-of-range step and answers 0 for an empty list.
int At(const std::vector<int>& list, int index) { return list.empty() ? 0 : list[ClampStep(index, list)]; }

// The number a counter shows; anything but digits reads as 0.
int ShownNumber(const wm::Ref<wm::Text>& text) {
    // The whole text must be digits: "120" gives 120, but "1,200" gives 0 because parsing stops at
    // the comma. A number too large for an int also gives 0.
    if (!text) return 0;
    int number = 0;
    const std::string& words = text->text;
    auto [end, error] = std::from_chars(words.data(), words.data() + words.size(), number);
    return error == std::errc() && end == words.data() + words.size() && number >= 0 ? number : 0;
}

// Takes a pointer to the member instead of the source itself, so the source is looked up only once
// a SoundManager is known to exist.
void PlaySound(SoundManager::Source SoundManager::*source) {
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->*source);
}

// The pressed button, named by its scene path; none when the call came from elsewhere.
wm::GameObject* Pressed(const std::string& button) { return button.empty() ? nullptr : wm::World::FindByPath(button); }

// A pressed end-screen button takes no second press.
void DisablePressed(const std::string& button) {
    if (auto* object = Pressed(button))
        if (auto* b = object->GetComponent<wm::Button>()) b->SetInteractable(false);
}

// Adds in 64 bits and clamps to 0..INT_MAX: INT_MAX plus 100 stays INT_MAX, and 50 plus -80 gives
// 0.
int SaturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, 0, INT_MAX));
}

}  // namespace

// Describes one upgrade so that BuyStep can serve both. The step is an index into values, whereas
// stored is the value last bought. The list is held by reference, which works because an Upgrade
// lives only for the duration of one BuyUpgrade call.
struct GameManager::Upgrade {
    const std::vector<int>& values;
    int (Preferences::*step)() const;
    void (Preferences::*setStep)(int);
    int (Preferences::*stored)() const;
    void (Preferences::*setStored)(int);
    wm::Ref<wm::GameObject> UiManager::*maxBadge;
    // When set, a purchase also goes straight into the weapon's HammerPower instead of only into
    // Preferences.
    bool armsWeapon;
};

void GameManager::BindMenuMethods(wm::MethodTable& t) {
    t.Add("UpgradeDamage", &GameManager::UpgradeDamage);
    t.Add("UpgradeBonus", &GameManager::UpgradeBonus);
    t.Add("ActivateOutOfCashScreen", &GameManager::ActivateOutOfCashScreen);
    t.Add("ActivateMaxPurchaseLimitReachedScreen", &GameManager::ActivateMaxPurchaseLimitReachedScreen);
    t.Add("DeActivateAlertScreen", &GameManager::DeActivateAlertScreen);
    t.Add("IncreaseSensitivity", &GameManager::IncreaseSensitivity);
    t.Add("DecreaseSensitivity", &GameManager::DecreaseSensitivity);
    t.Add("CollectCash", &GameManager::CollectCash);
    t.Add("MainMEnu", &GameManager::MainMEnu);
}

void GameManager::visitMenus(wm::FieldVisitor& v) {
    v.field("senText", senText);
    v.field("touchScript", touchScript);
    v.field("cutScene", cutScene);
}

void GameManager::UpgradeDamage(const std::string& button) {
    BuyUpgrade({DamageUpgrades, &Preferences::CurrentCashRequiredIndexForDamageUpgrade,
                &Preferences::SetCurrentCashRequiredIndexForDamageUpgrade, &Preferences::WeaponDamage,
                &Preferences::SetWeaponDamage, &UiManager::damageMaxSc, true},
               button);
}

void GameManager::UpgradeBonus(const std::string& button) {
    BuyUpgrade({BonusUpgrades, &Preferences::CurrentCashRequiredIndexForBonusUpgrade,
                &Preferences::SetCurrentCashRequiredIndexForBonusUpgrade, &Preferences::Bonus,
                &Preferences::SetBonus, &UiManager::bonusMaxSc, false},
               button);
}

// Too little cash changes nothing; a button out of purchases for this visit, or an upgrade
// at its last value, is refused rather than sold again for nothing; otherwise the step's
// value is bought and the step moves on. Every attempt lets the buttons grey out.
void GameManager::BuyUpgrade(const Upgrade& upgrade, const std::string& button) {
    PlaySound(&SoundManager::clickSound);
    BuyStep(upgrade, button);
    // Raised after BuyStep has returned by any route, so listeners see the cash and purchase
    // limits as the attempt left them.
    upgradeColorAction.Raise();
}

// Sells the value at the current step. With values 10, 20, 30, prices 100, 200, 300, step 1 and
// cash 250, it stores 20, leaves 50 cash and moves to step 2. Cash is checked first, so a player
// who is short sees the out-of-cash screen even when the upgrade is already at its last value.
void GameManager::BuyStep(const Upgrade& upgrade, const std::string& button) {
    auto* prefs = Preferences::Instance();
    auto* ui = UiManager::Instance();
    if (!prefs || upgrade.values.empty() || CashRequiredForUpgrades.empty()) return;
    const int last = static_cast<int>(upgrade.values.size()) - 1;
    const int i = ClampStep((prefs->*upgrade.step)(), upgrade.values);
    // A price list shorter than the value list charges its last price for the steps beyond it.
    const int price = At(CashRequiredForUpgrades, i);
    // Both tests are needed: the step stays on the last index before and after the final purchase,
    // so only the stored value tells whether that purchase was made.
    const bool maxed = i == last && (prefs->*upgrade.stored)() == upgrade.values.back();
    if (prefs->Cash() < price) {
        ActivateOutOfCashScreen();
        PlaySound(&SoundManager::cantDoEffect);
        return;
    }
    auto* pressed = Pressed(button);
    // The visit limit lives on the pressed button's ColorSetter. A call without a button, or from
    // one lacking that component, has no such limit.
    auto* limit = pressed ? pressed->GetComponent<ColorSetter>() : nullptr;
    if (maxed || (limit && limit->totalPurchasesLeft <= 0)) {
        ActivateMaxPurchaseLimitReachedScreen();
        PlaySound(&SoundManager::cantDoEffect);
    } else {
        if (limit) --limit->totalPurchasesLeft;
        PlaySound(&SoundManager::buyFeature);
        const int bought = upgrade.values[i];
        (prefs->*upgrade.setStored)(bought);
        if (upgrade.armsWeapon)
            if (auto* weapon = ThrowWeaponController::Instance()) weapon->HammerPower = static_cast<float>(bought);
        prefs->SetCash(prefs->Cash() - price);
        if (ui) SetText(ui->cashText, std::to_string(prefs->Cash()));
        // Written from the clamped i, so an out-of-range saved step is brought back into the list
        // by a purchase. On the last value the step stays where it is.
        if (i < last) (prefs->*upgrade.setStep)(i + 1);
        // Comes after the step has moved, so the texts offer the next purchase, not the one just
        // made.
        ShowUpgradeTexts();
    }
    // Reached by a sale and by a max-limit refusal alike, so the badge also appears for an upgrade
    // completed earlier; the out-of-cash return skips it.
    if (ui && (prefs->*upgrade.stored)() == upgrade.values.back()) SetShown(ui->*upgrade.maxBadge, true);
}

// Shows the price and value found at each saved step. The raw steps go through At, so one beyond
// the list shows the last entry.
void GameManager::ShowUpgradeTexts() {
    auto* prefs = Preferences::Instance();
    auto* ui = UiManager::Instance();
    if (!prefs || !ui) return;
    const int d = prefs->CurrentCashRequiredIndexForDamageUpgrade();
    const int b = prefs->CurrentCashRequiredIndexForBonusUpgrade();
    SetText(ui->damageUpgradeCashRequiredText, std::to_string(At(CashRequiredForUpgrades, d)));
    SetText(ui->damageUpgradeText, std::to_string(At(DamageUpgrades, d)));
    SetText(ui->bonusUpgradeCashRequiredText, std::to_string(At(CashRequiredForUpgrades, b)));
    SetText(ui->bonusUpgradeText, std::to_string(At(BonusUpgrades, b)));
}

void GameManager::ActivateOutOfCashScreen() {
    if (auto* ui = UiManager::Instance()) {
        SetShown(ui->outOfCashScreen, true);
        SetShown(ui->mainMenu, false);
        SetShown(ui->homeScreen, false);
        // The cash counter is turned on through its parent, so the total is visible beside the
        // alert.
        if (ui->cashText && ui->cashText->transform()->parent())
            ui->cashText->transform()->parent()->gameObject()->SetActive(true);
    }
}

void GameManager::ActivateMaxPurchaseLimitReachedScreen() {
    if (auto* ui = UiManager::Instance()) {
        SetShown(ui->maxPurchaseLimitReachedScreen, true);
        SetShown(ui->mainMenu, false);
        SetShown(ui->homeScreen, false);
        if (ui->cashText && ui->cashText->transform()->parent())
            ui->cashText->transform()->parent()->gameObject()->SetActive(true);
    }
}

// Closes either alert and returns to mainMenu. The home screen, which opening an alert also hid,
// is not brought back here.
void GameManager::DeActivateAlertScreen() {
    if (auto* ui = UiManager::Instance()) {
        SetShown(ui->outOfCashScreen, false);
        SetShown(ui->maxPurchaseLimitReachedScreen, false);
        SetShown(ui->mainMenu, true);
    }
}

// The stored sensitivity keeps within its bounds: 0 would freeze the aim, below it invert it.
// The aim input takes the stored value, so the two never drift apart.
void GameManager::IncreaseSensitivity() { StepSensitivity(kSensitivityStep); }

void GameManager::DecreaseSensitivity() { StepSensitivity(-kSensitivityStep); }

void GameManager::StepSensitivity(float step) {
    auto* prefs = Preferences::Instance();
    if (!prefs) return;
    prefs->SetSensitivity(prefs->Sensitivity() + step);
    // Reads the value back after storing it, so the aim gets whatever Preferences kept, not the
    // raw sum.
    if (touchScript) touchScript->sensitivity = prefs->Sensitivity();
    ShowSensitivity();
}

// Rounds for display only: 52.5 shows as 53 while the aim keeps 52.5.
void GameManager::ShowSensitivity() {
    if (auto* prefs = Preferences::Instance()) SetText(senText, std::to_string(std::lround(prefs->Sensitivity())));
}

// The bonus is banked at the press, so the home scene's load cannot outrun it; the
// counter only shows it arriving.
void GameManager::CollectCash(const std::string& button) {
    PlaySound(&SoundManager::clickSound);
    DisablePressed(button);
    auto* prefs = Preferences::Instance();
    if (!prefs) return;
    auto* ui = UiManager::Instance();
    if (ui) SetShown(ui->cashAnimationObject, true);
    // Read before the bonus is banked, so the count starts at the number on screen. With 300 shown
    // and banked and a bonus of 50, it runs from 300 to 350.
    const int from = ui ? ShownNumber(ui->cashText) : prefs->Cash();
    prefs->SetCash(SaturatedSum(prefs->Cash(), prefs->Bonus()));
    // Ends a count still running, so two of them never write to the cash text in turn.
    if (cashAddCo) StopCoroutine(cashAddCo);
    cashAddCo = StartCoroutine(changeValueOverTime(kCollectDelay, static_cast<float>(from),
                                                   static_cast<float>(prefs->Cash()), kCollectDuration, kCountUpCash));
    // Only stored levels divisible by 15, 0 included, go home from here: 30 does, 31 does not.
    if (prefs->Level() % 15 == 0) Invoke("AtiveHomescene", kHomeDelay);
}

// Splits on the same multiple of 15 as CollectCash but the other way round: level 31 goes home
// after kHomeDelay, while level 30, or a missing Preferences, takes SceneReload.
void GameManager::MainMEnu(const std::string& button) {
    PlaySound(&SoundManager::clickSound);
    DisablePressed(button);
    auto* prefs = Preferences::Instance();
    if (prefs && prefs->Level() % 15 != 0)
        Invoke("AtiveHomescene", kHomeDelay);
    else
        SceneReload(kMenuReloadDelay);
}

// Waits, then moves value in a straight line from one number to the other, a step per frame. From
// 100 to 200 over 0.5 s, it stands at 150 after 0.25 s. The loop body runs at least once, so a
// duration of 0 jumps directly to the end value.
wm::Coroutine GameManager::changeValueOverTime(float delay, float from, float to, float duration, int id) {
    co_await wm::WaitForSeconds{delay};
    float elapsed = 0;
    do {
        // At time scale 0 the scaled delta is 0 and the count would never end, so unscaled time
        // takes over.
        elapsed += wm::Time::timeScale() == 0 ? wm::Time::unscaledDeltaTime() : wm::Time::deltaTime();
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        value = from + (to - from) * t;
        // Goes through long long because a float near INT_MAX rounds up to 2147483648, which an
        // int cannot hold.
        if (id == kCountUpCash)
            if (auto* ui = UiManager::Instance()) SetText(ui->cashText, std::to_string(static_cast<long long>(value)));
        if (id == kCountUpGift) ShowGiftProgress(value);
        // Tested after the display is refreshed, so the final value, with t at 1, is shown before
        // the coroutine ends.
        if (elapsed >= duration) break;
        co_await wm::NextFrame{};
    } while (true);
}

}  // namespace ThrowGame
