/*
 * Drives the throw game's screen. Awake paints the health bar green and fills the cash and upgrade
 * texts once from Preferences and GameManager; after that HurtPlayer drains the bar and has
 * PlayerHealthBarEffect recolour it, and ShowOpponentsCount rewrites the count. Delayed steps go
 * through Invoke by name, so the strings there must match those in BindMethods. A won level ends
 * in MGUIController's dialog, not in a panel held by this class.
 */
#include "minigames/throw/UiManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/arcade/MGUIController.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(UiManager)

namespace {

void SetText(const wm::Ref<wm::Text>& text, const std::string& words) {
    if (text) text->text = words;
}

// An upgrade list's entry at a saved position; a position past the list reads its last step.
int StepOf(const std::vector<int>& list, int index) {
    // An empty list has to leave here, because size() - 1 would wrap round to a huge unsigned
    // number below.
    if (list.empty()) return 0;
    // For a list of three, index 5 reads entry 2 and index -1 reads entry 0.
    return list[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), list.size() - 1)];
}

}  // namespace

void UiManager::BindMethods(wm::MethodTable& t) {
    t.Add("ShowLevelComplete", &UiManager::ShowLevelComplete);
    t.Add("bloodScreenOff", &UiManager::bloodScreenOff);
}

void UiManager::visit(wm::FieldVisitor& v) {
    v.field("LevelCompleteScreen", LevelCompleteScreen);
    v.field("LevelFailScreen", LevelFailScreen);
    v.field("giftScreen", giftScreen);
    v.field("mainMenu", mainMenu);
    v.field("homeScreen", homeScreen);
    v.field("bloodScreen", bloodScreen);
    v.field("blinkScreen", blinkScreen);
    v.field("tutorial", tutorial);
    v.field("uiBgImg", uiBgImg);
    v.field("restartBtn", restartBtn);
    v.field("tapToPlay", tapToPlay);
    v.field("aimIdleImg", aimIdleImg);
    v.field("aimSetup", aimSetup);
    v.field("otherUi", otherUi);
    v.field("damageMaxSc", damageMaxSc);
    v.field("bonusMaxSc", bonusMaxSc);
    v.field("outOfCashScreen", outOfCashScreen);
    v.field("maxPurchaseLimitReachedScreen", maxPurchaseLimitReachedScreen);
    v.field("gifts", gifts);
    v.field("cashAnimationObject", cashAnimationObject);
    v.field("levelText", levelText);
    v.field("opponentsCountText", opponentsCountText);
    v.field("cashText", cashText);
    v.field("damageUpgradeText", damageUpgradeText);
    v.field("damageUpgradeCashRequiredText", damageUpgradeCashRequiredText);
    v.field("bonusUpgradeText", bonusUpgradeText);
    v.field("bonusUpgradeCashRequiredText", bonusUpgradeCashRequiredText);
    v.field("rewardText", rewardText);
    v.field("bonusText", bonusText);
    v.field("totalText", totalText);
    v.field("playerFiller", playerFiller);
    v.field("firstTime", firstTime);
    v.field("firstTime1", firstTime1);
}

void UiManager::Awake() {
    // The base class has its own Awake, which this override would otherwise hide.
    Singleten<UiManager>::Awake();
    TintHealthBar({0, 1, 0, 1});
    FillTexts();
}

void UiManager::FillTexts() {
    auto* prefs = Preferences::Instance();
    auto* manager = GameManager::Instance();
    // Both the saved values and the upgrade lists are needed; without either one the texts keep
    // what the scene gave them.
    if (!prefs || !manager) return;
    SetText(cashText, std::to_string(prefs->Cash()));
    const int d = prefs->CurrentCashRequiredIndexForDamageUpgrade();
    const int b = prefs->CurrentCashRequiredIndexForBonusUpgrade();
    // One saved index per upgrade picks both its price and its value, so the price list and the
    // value lists must stay in step. Damage and bonus share the same price list.
    SetText(damageUpgradeCashRequiredText, std::to_string(StepOf(manager->CashRequiredForUpgrades, d)));
    SetText(bonusUpgradeCashRequiredText, std::to_string(StepOf(manager->CashRequiredForUpgrades, b)));
    SetText(damageUpgradeText, std::to_string(StepOf(manager->DamageUpgrades, d)));
    SetText(bonusUpgradeText, std::to_string(StepOf(manager->BonusUpgrades, b)));
    const auto& damage = manager->DamageUpgrades;
    const auto& bonus = manager->BonusUpgrades;
    // The maximum marker compares the saved value itself, not the index, with the last entry. The
    // empty test also guards back().
    SetShown(damageMaxSc, !damage.empty() && prefs->WeaponDamage() == damage.back());
    SetShown(bonusMaxSc, !bonus.empty() && prefs->Bonus() == bonus.back());
}

void UiManager::Update() {
    if (!wm::Input::GetMouseButtonDown(0) || !VariableConstants::IS_MINIGAME_POPUP_CLOSE) return;
    // A press starts the clock only while the tutorial is showing and tapToPlay is not; a
    // tapToPlay that is not assigned does not block it.
    if (!tutorial || !tutorial->activeSelf() || (tapToPlay && tapToPlay->activeSelf())) return;
    wm::Time::SetTimeScale(1);
}

void UiManager::TintHealthBar(const wm::Color& colour) {
    if (!playerFiller) return;
    playerFiller->color = colour;
    // The bar's first child is coloured with it when it carries an Image; further children keep
    // their colours.
    auto* child = playerFiller->transform()->childCount() > 0 ? playerFiller->transform()->GetChild(0) : nullptr;
    if (auto* image = child ? child->gameObject()->GetComponent<wm::Image>() : nullptr) image->color = colour;
}

void UiManager::PlayerHealthBarEffect() {
    if (!playerFiller) return;
    const float fill = playerFiller->fillAmount();
    // Each colour change happens once, guarded by its own flag. With four chances the fill goes
    // 0.75 (yellow), 0.5 (no change), 0.25 (red and blinking).
    if (fill <= 0.35f && firstTime) {
        firstTime = false;
        TintHealthBar({1, 0, 0, 1});
        const wm::Ref<wm::Image> bar(playerFiller);
        // Alpha runs from 1 to 0 in 0.1 seconds and back again, over and over. The callback holds
        // its own reference to the image and tests it on each step, so it does not depend on this
        // component.
        blinkTween = wm::Tweens::Float(1, 0, 0.1f, [bar](float alpha) {
                         if (bar) bar->color.a = alpha;
                     })->SetLoops(-1, wm::LoopType::Yoyo)->SetTarget(playerFiller.get());
    } else if (fill <= 0.75f && firstTime1) {
        firstTime1 = false;
        TintHealthBar({1, 0.922f, 0.016f, 1});
    }
}

float UiManager::HurtPlayer(int chances) {
    auto* manager = GameManager::Instance();
    SetShown(bloodScreen, true);
    // The blink still runs without a GameManager, with a delay of 0.
    Invoke("bloodScreenOff", manager ? manager->bloodBlinkTime : 0);
    // With no bar assigned the caller gets 0, the same answer as for an empty bar.
    if (!playerFiller) return 0;
    // With five chances a blow takes 0.2 off the fill. The lower bound of 1 keeps a zero or
    // negative count from dividing by zero or filling the bar. The new fill must be set before the
    // effect call, which reads it back from the image.
    playerFiller->SetFillAmount(playerFiller->fillAmount() - 1.0f / static_cast<float>(std::max(chances, 1)));
    PlayerHealthBarEffect();
    return playerFiller->fillAmount();
}

void UiManager::bloodScreenOff() { SetShown(bloodScreen, false); }

void UiManager::HidePlayerHealth() {
    if (playerFiller && playerFiller->transform()->parent())
        playerFiller->transform()->parent()->gameObject()->SetActive(false);
}

void UiManager::ShowOpponentsCount(int alive, int total) {
    // Two alive out of five reads "2/5".
    SetText(opponentsCountText, std::to_string(alive) + "/" + std::to_string(total));
}

void UiManager::OnLevelCompleted() {
    SetShown(uiBgImg, true);
    SetShown(otherUi, false);
    if (auto* store = StoreManager::Instance()) store->InitCompleteParticles();
    // The background and the particles get two seconds on screen before the shell's dialog opens.
    Invoke("ShowLevelComplete", 2);
}

void UiManager::ShowLevelComplete() {
    if (auto* shell = MGUIController::Instance()) shell->Show_LC_Dialog();
}

}  // namespace ThrowGame
