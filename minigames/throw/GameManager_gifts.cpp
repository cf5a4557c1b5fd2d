// The throw game's gifts: the progress a block of five levels makes towards the next gift,
// the gift unlocked after its boss and its use on the weapon; the level-complete screen's
// count-up of the run's cash.

#include <algorithm>
#include <string>

#include "core/SetShown.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/GiftReferences.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

wm::Event<> GameManager::upgradeColorAction;

namespace {

// Above this index GiftUnlockingScreen still shows the panel but no longer runs a count-up.
constexpr int kLastGift = 2;
constexpr int kGreenSkinGift = 2;  // the gift index whose use dresses the weapon green
constexpr float kHomeDelay = 2;
constexpr float kUseReloadDelay = 2;
// The id handed to changeValueOverTime for the gift's fill.
constexpr int kCountUpGift = 1;
constexpr float kGiftFillStart = 0.2f;  // the fill starts this far above where it settles
constexpr float kCountSeconds = 0.5f;
constexpr float kPulse = 0.3f;
constexpr float kPulseSeconds = 0.25f;

// Shows or hides the parent, so whatever else sits beside the text goes with it. A text without a
// parent is left alone.
void ShowParentOf(const wm::Ref<wm::Text>& text, bool shown) {
    if (text && text->transform()->parent()) text->transform()->parent()->gameObject()->SetActive(shown);
}

void ShowParentOf(const wm::Ref<wm::Image>& image, bool shown) {
    if (image && image->transform()->parent()) image->transform()->parent()->gameObject()->SetActive(shown);
}

// Taking a pointer to member lets callers name a sound without first testing that the SoundManager
// exists.
void PlaySound(SoundManager::Source SoundManager::*source) {
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->*source);
}

// A counter that runs from 0 up to `to`, in whole numbers.
wm::TweenHandle CountUp(const wm::Ref<wm::Text>& text, int to) {
    // The tween outlives this call, so it captures its own copy of the Ref and tests it at each
    // step. The time is fixed, so larger amounts count faster.
    return wm::Tweens::Int(0, to, kCountSeconds, [text](int shown) {
        if (text) text->text = std::to_string(shown);
    });
}

wm::Transform* ParentOf(const wm::Ref<wm::Text>& text) { return text ? text->transform()->parent() : nullptr; }

}  // namespace

void GameManager::BindGiftMethods(wm::MethodTable& t) {
    t.Add("GiftSc", &GameManager::GiftSc);
    t.Add("GiftUnlockingScreen", &GameManager::GiftUnlockingScreen);
    t.Add("ActiveGiftScreen", &GameManager::ActiveGiftScreen);
    t.Add("UseIt", &GameManager::UseIt);
    t.Add("ActiveMainMenu", &GameManager::ActiveMainMenu);
    t.Add("TweenEffectOnLevelCompleteScreenTexts", &GameManager::TweenEffectOnLevelCompleteScreenTexts);
}

// The gift at the stored index, shown when `show`; none past the panel's gifts.
GiftReferences* GameManager::CurrentGift(bool show) {
    auto* ui = UiManager::Instance();
    auto* prefs = Preferences::Instance();
    if (!ui || !ui->gifts || !prefs) return nullptr;
    const int index = prefs->GiftIndex();
    wm::Transform* panel = ui->gifts->transform();
    // The stored index is a child position in the panel, so the order of the children there is the
    // order of the gifts.
    if (index < 0 || index >= panel->childCount()) return nullptr;
    wm::GameObject* gift = panel->GetChild(index)->gameObject();
    if (show) gift->SetActive(true);
    return gift->GetComponent<GiftReferences>();
}

void GameManager::ShowLevelEndScreens() {
    auto* ui = UiManager::Instance();
    // The stored boss flag cannot be asked here, because LevelComplete has already moved it on to
    // the next level.
    if (bossIndex != 0) {
        ActiveGiftScreen();
        return;
    }
    if (ui) SetShown(ui->LevelCompleteScreen, true);
    TweenEffectOnLevelCompleteScreenTexts();
    GiftUnlockingScreen();
}

void GameManager::GiftSc() {
    if (auto* ui = UiManager::Instance()) SetShown(ui->LevelCompleteScreen, false);
    GiftUnlockingScreen();
    Invoke("AtiveHomescene", kHomeDelay);
}

// How far the block of five has come: a boss level is the whole way.
void GameManager::GiftUnlockingScreen() {
    auto* ui = UiManager::Instance();
    auto* prefs = Preferences::Instance();
    if (!ui || !prefs) return;
    SetShown(ui->gifts, true);
    if (prefs->GiftIndex() > kLastGift) return;
    GiftReferences* gift = CurrentGift(true);
    // x is the share still missing, and the level has already been advanced. A stored level of 3
    // gives 100 - 60 = 40, so the text says 60% and the fill falls from 0.6 to 0.4. With the boss
    // flag set x is 0, where level 5 alone would give 100. The double remainder keeps a negative
    // level within 0 to 4.
    const int x = prefs->BossLevel() == 1 ? 0 : 100 - ((prefs->Level() % 5 + 5) % 5) * 20;
    if (gift)
        if (auto* words = gift->gameObject()->GetComponentInChildren<wm::Text>(true)) words->text = std::to_string(100 - x) + "%";
    // An earlier count-up must stop first, or two would write the same fill.
    if (changeValCo) StopCoroutine(changeValCo);
    const float settled = static_cast<float>(x) / 100;
    changeValCo = StartCoroutine(changeValueOverTime(0, settled + kGiftFillStart, settled, 1, kCountUpGift));
    PlaySound(&SoundManager::upgradeSound);
}

void GameManager::ShowGiftProgress(float fill) {
    // Passes false so that a running count-up does not switch a hidden gift back on.
    if (GiftReferences* gift = CurrentGift(false); gift && gift->progressSlider) gift->progressSlider->SetFillAmount(fill);
}

void GameManager::ActiveGiftScreen() {
    auto* ui = UiManager::Instance();
    auto* prefs = Preferences::Instance();
    // Comes before the null checks, so the weapon is locked even when no screen can be shown.
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->movementLocked = true;
    if (!ui || !prefs) return;
    SetShown(ui->LevelCompleteScreen, false);
    SetShown(ui->gifts, true);
    if (GiftReferences* gift = CurrentGift(true)) {
        // The gift is complete by now, so its progress image and percentage are hidden.
        if (gift->progressSlider) gift->progressSlider->gameObject()->SetActive(false);
        if (auto* words = gift->gameObject()->GetComponentInChildren<wm::Text>(true)) words->gameObject()->SetActive(false);
    }
    SetShown(ui->uiBgImg, true);
    SetShown(ui->otherUi, false);
    SetShown(ui->giftScreen, true);
    PlaySound(&SoundManager::giftUnlock);
    // Raised last: CurrentGift above reads the stored index, and raising it earlier would show the
    // following gift.
    prefs->SetGiftIndex(prefs->GiftIndex() + 1);
}

void GameManager::UseIt() {
    PlaySound(&SoundManager::clickSound);
    if (auto* prefs = Preferences::Instance()) {
        prefs->SetGiftIndex(prefs->GiftIndex() + 1);
        // The index has just been raised again. Starting from 0, the gift screen makes it 1 and
        // this method 2, which dresses the weapon; reaching another index changes no skin here.
        if (prefs->GiftIndex() == kGreenSkinGift) WearGiftSkin();
    }
    // The two seconds leave time for the click sound and a new skin before the scene reloads.
    SceneReload(kUseReloadDelay);
}

void GameManager::WearGiftSkin() {
    auto* prefs = Preferences::Instance();
    if (!prefs || prefs->GiftIndex() < kGreenSkinGift) return;
    auto* refs = ReferenceManager::Instance();
    auto* renderer = refs && refs->hammerSkin ? refs->hammerSkin->gameObject()->GetComponent<wm::Renderer>() : nullptr;
    // A renderer can only have been found through refs, so refs is not null once the first test
    // passes.
    if (!renderer || refs->hammerGreen.empty()) return;
    if (auto material = renderer->material()) material->SetMainTexture(wm::Texture::Named(refs->hammerGreen));
}

void GameManager::ActiveMainMenu() {
    auto* ui = UiManager::Instance();
    if (!ui) return;
    SetShown(ui->LevelCompleteScreen, false);
    SetShown(ui->otherUi, true);
    SetShown(ui->mainMenu, true);
    SetShown(ui->homeScreen, true);
    SetShown(ui->giftScreen, false);
    SetShown(ui->uiBgImg, false);
    if (auto* refs = ReferenceManager::Instance(); refs && refs->playerTargetPoint)
        refs->playerTargetPoint->gameObject()->SetActive(true);
    // The level is hidden along with the opponents' count and the player's health, while the cash
    // stays visible over the menu.
    ShowLevel(false);
    ShowParentOf(ui->cashText, true);
    ShowParentOf(ui->opponentsCountText, false);
    SetShown(ui->gifts, false);
    ShowParentOf(ui->playerFiller, false);
}

void GameManager::TweenEffectOnLevelCompleteScreenTexts() {
    auto* ui = UiManager::Instance();
    auto* prefs = Preferences::Instance();
    auto* weapon = ThrowWeaponController::Instance();
    if (!ui || !prefs) return;
    const int run = weapon ? weapon->cash : 0;
    const int bonus = prefs->Bonus();
    // Appended tweens run one after another, half a second each. A run of 30 and a bonus of 10
    // count to 30, then 10, then 40.
    auto counts = wm::Tweens::MakeSequence();
    counts->Append(CountUp(ui->rewardText, run));
    counts->Append(CountUp(ui->bonusText, bonus));
    counts->Append(CountUp(ui->totalText, run + bonus));
    wm::Transform* first = ParentOf(ui->rewardText);
    // Leaves out only the pulses; the counts above are already under way.
    if (!first) return;
    // One scale is read from the first parent's x and used for all three, so they are expected to
    // share an even scale. From 1, each grows to 1.3 and returns to 1.
    const float base = first->localScale().x;
    // A second sequence, so the pulses run beside the counts. Growing and shrinking take 0.25 s
    // each, which matches the 0.5 s of one count, so each parent pulses while its own number runs.
    // A missing parent takes no time, and later pulses then come earlier than their counts.
    auto pulses = wm::Tweens::MakeSequence();
    for (const auto* text : {&ui->rewardText, &ui->bonusText, &ui->totalText}) {
        wm::Transform* parent = ParentOf(*text);
        if (!parent) continue;
        pulses->Append(wm::Tweens::Scale(parent, base + kPulse, kPulseSeconds));
        pulses->Append(wm::Tweens::Scale(parent, base, kPulseSeconds));
    }
}

}  // namespace ThrowGame
