/*
 * Chooses how a box opening goes, then runs its key row. OnEnable picks a flow through Decide:
 * KeyRow counts the runner's keys, StoreOpening treats the row as full, and NoBox skips to the
 * next story level. The first two end in StartFillProgress, whose tween moves the cover and then
 * calls EnableButtons to offer the opening or the ad, or to open the box directly. ResumeProgress
 * fills the row and runs that last stretch again. totalKeysCollected, fillpercent and
 * progressStartValue carry the state between these steps, so they are set before StartFillProgress
 * is scheduled.
 */
#include "minigames/arcade/runner/BoxOpenController.h"

#include <algorithm>

#include "chapters/night/Ad_Manager.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "frontend/StorePanel.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/LevelManager.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(BoxOpenController)

using VC = VariableConstants;

void BoxOpenController::BindMethods(wm::MethodTable& t) {
    t.Add("StartFillProgress", &BoxOpenController::StartFillProgress);
    t.Add("EnableButtons", &BoxOpenController::EnableButtons);
    t.Add("WatchAdToGetKeys", &BoxOpenController::WatchAdToGetKeys);
    t.Add("ResumeProgress", &BoxOpenController::ResumeProgress);
    t.Add("OnBtnOpenBox", &BoxOpenController::OnBtnOpenBox);
    t.Add("BoxAnimEndEvent", &BoxOpenController::BoxAnimEndEvent);
    t.Add("PlayBoxMove", &BoxOpenController::PlayBoxMove);
    t.Add("OnButtonClaim", &BoxOpenController::OnButtonClaim);
    t.Add("ShowClaim", &BoxOpenController::ShowClaim);
    t.Add("PlayItemPlacementSound", &BoxOpenController::PlayItemPlacementSound);
}

void BoxOpenController::visit(wm::FieldVisitor& v) {
    v.field("box", box);
    v.field("boxAnimated", boxAnimated);
    v.field("item1", item1);
    v.field("item2", item2);
    v.field("item3", item3);
    v.field("boxPanelHolder", boxPanelHolder);
    v.field("itemsCount", itemsCount);
    v.field("keysParent", keysParent);
    v.field("boxDummy", boxDummy);
    v.field("boxProgressOverlayDummy", boxProgressOverlayDummy);
    v.field("boxProgressPanel", boxProgressPanel);
    v.field("totalKeysCount", totalKeysCount);
    v.field("btnClaim", btnClaim);
    v.field("btnOpen", btnOpen);
    v.field("btnGetKeyReward", btnGetKeyReward);
    v.field("coinsUI", coinsUI);
    v.field("keysUI", keysUI);
    v.field("audioSource", audioSource);
    v.field("clips", clips);
}

void BoxOpenController::ShowButton(const wm::Ref<wm::Button>& b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

// Switches the button's parent, so whatever is grouped with the button shows and hides along with
// it.
void BoxOpenController::ShowAdGroup(bool shown) {
    wm::Transform* group = btnGetKeyReward ? btnGetKeyReward->transform()->parent() : nullptr;
    if (group) group->gameObject()->SetActive(shown);
}

// While rewards aren't unlocked, the runner gets the key row and other scenes the store opening.
// Once they are, a pending store box matters only outside the runner.
BoxOpenController::Flow BoxOpenController::Decide(bool rewardsUnlocked, bool storeBoxPending, bool runner) {
    if (!rewardsUnlocked) return runner ? Flow::KeyRow : Flow::StoreOpening;
    // In the runner a finished store means no box, whatever an old store purchase left behind.
    if (runner) return Flow::NoBox;
    return storeBoxPending ? Flow::StoreOpening : Flow::Nothing;
}

// Each index the box names has to lie inside rewardList: with 4 rewards, 0 to 3 pass and -1 or 4
// make the result null. It is also null when there is no store at all.
StorePanel* BoxOpenController::UsableStore() {
    auto* store = StorePanel::Instance();
    if (!store) return nullptr;
    const int size = static_cast<int>(store->rewardList.size());
    const auto& chosen = store->selectedRewardItemsForBonusLevel;
    const bool whole = std::all_of(chosen.begin(), chosen.end(), [&](int i) { return i >= 0 && i < size; }) &&
                       store->selectedRewardBoxItemForBL >= 0 && store->selectedRewardBoxItemForBL < size;
    return whole ? store : nullptr;
}

void BoxOpenController::OnEnable() {
    const bool runner = UIManager::Instance() != nullptr;
    // A damaged reward list has nothing to grant: the runner goes on without the box.
    const bool damaged = runner && StorePanel::Instance() && !UsableStore();
    switch (damaged ? Flow::NoBox : Decide(VC::IS_REWARDS_UNLOCKED != 0, VC::IS_OPEN_BOX_IN_STORE, runner)) {
        case Flow::KeyRow: KeyRow(); break;
        case Flow::NoBox: NoBox(); break;
        case Flow::StoreOpening: StoreOpening(); break;
        case Flow::Nothing: break;
    }
    if (btnOpen) btnOpen->SetInteractable(true);
    if (btnClaim) btnClaim->SetInteractable(true);
}

// Reached only through Decide's runner branch, so UIManager exists here. Keys beyond a full row
// stay with the player: 7 keys for a row of 5 give 5 collected and 2 left. Too few are shown but
// not yet spent: 3 keys give 3 collected and 3 left.
void BoxOpenController::KeyRow() {
    progressStartValue = 1;
    ShowButton(btnClaim, false);
    ShowButton(btnOpen, false);
    ShowAdGroup(false);
    CurrencyUI* counter = UIManager::Instance()->currency();
    int k = counter ? counter->keyAmount : VC::TOTAL_KEYS;
    int left = k;
    if (k >= totalKeysCount) {
        left = k - totalKeysCount;
        k = totalKeysCount;
    }
    totalKeysCollected = k;
    VC::UpdateKeys(left);
    if (counter) {
        counter->keyAmount = left;
        counter->SetKeyText();
        VC::UpdateCoins(counter->currencyAmount);
    }
    SetShown(keysUI, true);
    SetShown(coinsUI, true);
    // 3 of 5 keys give 0.6, so the cover shrinks from 1 to 0.4. A row of no keys counts as full,
    // which also avoids dividing by zero.
    fillpercent = totalKeysCount > 0 ? static_cast<float>(totalKeysCollected) / totalKeysCount : 1;
    DrawKeyRow();
    Invoke("StartFillProgress", 0.2f);
    VC::LogFBBonusLevelCompletedEvent();
}

void BoxOpenController::NoBox() {
    for (auto* item : {&item1, &item2, &item3})
        if (*item) (*item)->transform()->SetLocalScale(glm::vec3(0));
    SetShown(boxAnimated, false);
    SetShown(box, false);
    SetShown(boxProgressPanel, false);
    if (boxProgressPanel && boxProgressPanel->transform()->parent()) {
        // The first child of the panel's parent is hidden too, found by its position, so
        // reordering the children in the scene changes what disappears.
        const auto& siblings = boxProgressPanel->transform()->parent()->children();
        if (!siblings.empty()) siblings.front()->gameObject()->SetActive(false);
    }
    ShowButton(btnClaim, false);
    VC::IS_OPEN_BOX_IN_STORE = false;
    LevelManager::AdvanceBonusLevel();
    if (auto* m = StoreManager::Instance()) m->PlayNextStoryLevel();
    auto* ui = UIManager::Instance();
    if (ui && ui->finishPanel) ui->finishPanel->SetActive(false);
}

// Used outside the runner, where keys aren't counted: ResumeProgress fills the row, and
// EnableButtons then opens the box without waiting for a press.
void BoxOpenController::StoreOpening() {
    for (auto* item : {&item1, &item2, &item3})
        if (*item) (*item)->transform()->SetLocalScale(glm::vec3(0));
    SetShown(boxAnimated, false);
    SetShown(box, false);
    SetShown(boxProgressPanel, true);
    ResumeProgress();
}

void BoxOpenController::DrawKeyRow() {
    if (!keysParent) return;
    const auto& slots = keysParent->transform()->children();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        auto* slot = slots[i]->gameObject();
        slot->SetActive(i < totalKeysCount);
        // A slot's first child marks a collected key, so it shows only for the first
        // totalKeysCollected slots.
        if (!slot->transform()->children().empty())
            slot->transform()->children().front()->gameObject()->SetActive(i < totalKeysCollected);
    }
    if (totalKeysCount == 3 && !slots.empty()) {
        slots.front()->gameObject()->SetActive(false);
        slots.back()->gameObject()->SetActive(false);
    }
}

void BoxOpenController::StartFillProgress() {
    // A full row leads to the opening, so the pictures are set before the cover starts to move.
    if (totalKeysCollected == totalKeysCount) SetImages();
    wm::Time::SetTimeScale(1);
    // Captured by value and checked at each step, so the tween can outlive the image.
    const wm::Ref<wm::Image> cover = boxProgressOverlayDummy;
    wm::Tweens::Float(progressStartValue, 1 - fillpercent, 1, [cover](float f) {
        if (cover) cover->SetFillAmount(f);
    })->SetEase(wm::Ease::InOutQuad)->SetTarget(this)->OnComplete([this] { EnableButtons(); });
}

// In the runner a full row shows the open button; elsewhere the box opens by itself. An incomplete
// row offers the ad group instead.
void BoxOpenController::EnableButtons() {
    const bool complete = totalKeysCollected >= totalKeysCount;
    const bool runner = UIManager::Instance() != nullptr;
    ShowButton(btnOpen, complete && runner);
    ShowAdGroup(!complete);
    if (complete && !runner) OnBtnOpenBox();
}

void BoxOpenController::WatchAdToGetKeys() {
    if (auto* ui = UIManager::Instance()) ui->PlayClickSound();
    auto* ads = Ad_Manager::Instance();
    if (!ads) return;
    const wm::Ref<BoxOpenController> self(this);
    ads->ShowRewardedAd([] {}, [self](bool rewarded) {
        // An ad that ends without a reward changes nothing, so the row and its ad offer stay as
        // they were. The captured reference covers a controller that is gone by the time the ad
        // reports back.
        if (!self || !rewarded) return;
        self->totalKeysCollected = self->totalKeysCount;
        self->ResumeProgress();
    }, [self](AdFailedType) {
        if (self) self->ResumeProgress();  // offline or no ad: the row is completed all the same
    });
}

// Completes the row whatever was collected. In the runner the player's keys drop to zero, so the 3
// that KeyRow left with the player in a row of 5 are spent here.
void BoxOpenController::ResumeProgress() {
    totalKeysCollected = totalKeysCount;
    if (UIManager* ui = UIManager::Instance()) {
        VC::UpdateKeys(0);
        if (CurrencyUI* counter = ui->currency()) {
            counter->keyAmount = 0;
            counter->SetKeyText();
        }
    }
    progressStartValue = fillpercent;
    fillpercent = 1;
    DrawKeyRow();
    Invoke("StartFillProgress", 0.2f);
}

}  // namespace RunnerGame
