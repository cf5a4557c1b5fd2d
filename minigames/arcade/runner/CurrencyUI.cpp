/*
 * Keeps the coin and key counts in step with their saved values and texts, and runs the level's
 * opening sequence. `Start` loads the counts, resets the run, then begins a chain of delayed
 * calls: the fade, the bonus label, its departure and the tap-to-play panel. The steps pass on
 * through `Invoke` names and tween callbacks, so breaking one link stops those after it.
 */
#include "minigames/arcade/runner/CurrencyUI.h"

#include <string>

#include "core/AdService.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "engine/tween/Tweens.h"
#include "frontend/StorePanel.h"
#include "minigames/arcade/runner/LevelManager.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/RunnerPrefKeys.h"
#include "minigames/arcade/runner/StackController.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(CurrencyUI)

void CurrencyUI::BindMethods(wm::MethodTable& t) {
    // The delayed calls look methods up by these strings, so a rename must be made in both places.
    t.Add("SetupChating", &CurrencyUI::SetupChating);
    t.Add("ShowBonusLevelLabel", &CurrencyUI::ShowBonusLevelLabel);
    t.Add("ShowTapToPlay", &CurrencyUI::ShowTapToPlay);
    t.Add("IncreaseGoldAmount", &CurrencyUI::IncreaseGoldAmount);
    t.Add("IncreaseKeyAmount", &CurrencyUI::IncreaseKeyAmount);
}

void CurrencyUI::visit(wm::FieldVisitor& v) {
    v.field("currencyText", currencyText);
    v.field("goldImage", goldImage);
    v.field("goldPrefab", goldPrefab);
    v.field("bonusLevelText", bonusLevelText);
    v.field("bonusTargetPoint", bonusTargetPoint);
    v.field("bonusTargetPoint2", bonusTargetPoint2);
    v.field("bonusStartPoint", bonusStartPoint);
    v.field("keyText", keyText);
    v.field("keyImage", keyImage);
    v.field("keyPrefab", keyPrefab);
}

// The saved counts must be read before `ResetData`, which writes them back; otherwise the zero
// defaults would replace the player's coins and keys.
void CurrencyUI::Start() {
    currencyAmount = RunnerPrefKeys::GoldAmount();
    keyAmount = RunnerPrefKeys::KeysAmount();
    SetCurrencyText();
    SetKeyText();
    ResetData();
    Invoke("SetupChating", 0.2f);
}

void CurrencyUI::SetCurrencyText() {
    if (currencyText) currencyText->text = std::to_string(currencyAmount);
}

void CurrencyUI::SetKeyText() {
    if (keyText) keyText->text = std::to_string(keyAmount);
}

// Stack, capacity and level return to their starting values, while coins and keys are carried over
// from the members. The live stack and level objects are reset along with the saved values so the
// two agree.
void CurrencyUI::ResetData() {
    auto* runner = MainPlayer::Instance();
    StackController* stack = runner ? runner->GetComponent<StackController>() : nullptr;
    if (stack) stack->ResetStack(RunnerPrefKeys::kDefaultCapacity);
    auto* ui = UIManager::Instance();
    LevelManager* level = ui ? ui->levelManager() : nullptr;
    if (level) level->CurrentLevelIndex = 0;
    RunnerPrefKeys::SetStackAmount(0);
    RunnerPrefKeys::SetGoldAmount(currencyAmount);
    RunnerPrefKeys::SetKeysAmount(keyAmount);
    RunnerPrefKeys::SetMaxStackAmount(RunnerPrefKeys::kDefaultCapacity);
    RunnerPrefKeys::SetCurrentLevel(0);
    // The index must already be zero here for the text to show the first level.
    if (level) level->SetCurrentLevelText();
    SetCurrencyText();
    SetKeyText();
}

void CurrencyUI::SetupChating() {
    if (auto* m = StoreManager::Instance()) {
        m->PrepareCUtScene();
        if (auto* ads = Plug<AdService>::Get()) ads->isInterstitialAdLoaded();
        // The store is looked up when the callback runs, since it may not exist by then.
        m->ShowFading([] {
            if (auto* store = StorePanel::Instance()) store->SetBonusLevelRewardItems();
        });
    }
    // Outside the check, so the label still comes without a store manager. It doesn't wait for the
    // fade: it is due 0.7 s after `Start`.
    Invoke("ShowBonusLevelLabel", 0.5f);
}

void CurrencyUI::ShowBonusLevelLabel() {
    // Without a label its animation can't lead on to the panel, so the panel is shown directly.
    if (!bonusLevelText) return ShowTapToPlay();
    auto* label = bonusLevelText->transform();
    // Despite the names, the label appears at `bonusTargetPoint` and travels to `bonusStartPoint`.
    // Place and zero scale are set before it is activated, so it isn't seen at its old pose.
    if (bonusTargetPoint) label->SetPosition(bonusTargetPoint->position());
    label->SetLocalScale(glm::vec3(0));
    bonusLevelText->SetActive(true);
    if (auto* ui = UIManager::Instance()) ui->PlayBonusSound();
    if (bonusStartPoint) wm::Tweens::Move(label, bonusStartPoint->position(), 0.5f)->SetEase(wm::Ease::InOutBack);
    // The end of the growth starts the departure, which waits 2 s. The panel is thus due about
    // 2.95 s after the label appears: 0.45 + 2 + 0.5.
    wm::Tweens::Scale(label, 1.0f, 0.45f)->OnComplete([this] { HideBonusLevelLabel(2); })->SetTarget(this);
}

// Moves the label aside at the size of `bonusTargetPoint2` and leaves it active, unlike
// `HideBonusLevelLabel2`.
void CurrencyUI::HideBonusLevelLabel(float delay) {
    auto* label = bonusLevelText ? bonusLevelText->transform() : nullptr;
    if (label && bonusTargetPoint2) {
        wm::Tweens::Move(label, bonusTargetPoint2->position(), 0.5f)->SetDelay(delay)->SetEase(wm::Ease::InExpo);
        wm::Tweens::Scale(label, bonusTargetPoint2->localScale(), 0.6f)->SetDelay(delay);
    }
    // Scheduled even if the label or its point is missing, so play can begin. It fires as the move
    // ends, 0.1 s before the scaling does.
    Invoke("ShowTapToPlay", delay + 0.5f);
}

void CurrencyUI::ShowTapToPlay() {
    auto* ui = UIManager::Instance();
    if (ui && ui->tapToPlayPanel) ui->tapToPlayPanel->SetActive(true);
}

// Takes the label off the screen: back to where it first appeared, shrunk to zero, then switched
// off.
void CurrencyUI::HideBonusLevelLabel2(float delay) {
    if (!bonusLevelText) return;
    auto* label = bonusLevelText->transform();
    // The callback holds its own reference instead of `this`, and checks it in case the label goes
    // before the tween ends.
    const wm::Ref<wm::GameObject> object = bonusLevelText;
    if (bonusTargetPoint)
        wm::Tweens::Move(label, bonusTargetPoint->position(), 0.5f)->SetDelay(delay)->SetEase(wm::Ease::InExpo);
    wm::Tweens::Scale(label, 0.0f, 0.6f)->SetDelay(delay)->OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// Raised before it is saved, so a count of 7 stores and shows 8.
void CurrencyUI::IncreaseGoldAmount() {
    RunnerPrefKeys::SetGoldAmount(++currencyAmount);
    SetCurrencyText();
}

void CurrencyUI::IncreaseKeyAmount() {
    RunnerPrefKeys::SetKeysAmount(++keyAmount);
    SetKeyText();
}

// At zero nothing is written and false is returned, which keeps the count from going negative. The
// caller must treat false as not paid.
bool CurrencyUI::DecreaseGoldAmount() {
    if (currencyAmount <= 0) return false;
    RunnerPrefKeys::SetGoldAmount(--currencyAmount);
    SetCurrencyText();
    return true;
}

bool CurrencyUI::DecreaseKeyAmount() {
    if (keyAmount <= 0) return false;
    RunnerPrefKeys::SetKeysAmount(--keyAmount);
    SetKeyText();
    return true;
}

}  // namespace RunnerGame
