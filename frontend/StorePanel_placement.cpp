// StorePanel: taps on reward cells (a purchase for keys, or the placement of an owned
// decoration) and the routing of a placement to the scene's placement handler.

#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/ItemPlacedPopup.h"
#include "frontend/RewardItemUI.h"
#include "frontend/StorePanel.h"
#include "frontend/TabManager.h"

namespace {

// Page index of the boxes. A purchase on this page goes through the box branch of GrantPaidReward,
// and only such a purchase can become pending.
constexpr int kBoxPage = 1;
constexpr int kFirstChapterOnlyDecoration = 19;
constexpr int kLastDecoration = 28;

// Tolerates a scene without a StoreManager, so the cleanup paths can call it unconditionally.
void Unblock() {
    if (auto* game = StoreManager::Instance()) game->EnableInteraction();
}

// The house and the puppy chapter have no spots for decorations 19 to 28.
bool NoSpotHere(int id) {
    // Both ends are included: 19 and 28 are tested against the scene, while 18 and 29 leave here
    // at once without the object searches below.
    if (id < kFirstChapterOnlyDecoration || id > kLastDecoration) return false;
    // The types are looked up by name, so a type that is not registered gives null and simply
    // counts as not present.
    const auto* house = wm::TypeInfo::FindByName("ReferenceManager");
    const auto* puppy = wm::TypeInfo::FindByName("DogLevelManager");
    return (house && !wm::World::FindObjectsOfType(*house, false).empty()) ||
           (puppy && !wm::World::FindObjectsOfType(*puppy, false).empty());
}

}  // namespace

// Lets code trigger a reward by page and id. The first matching cell goes through OnRewardTapped,
// so every guard and price check of a real tap applies here too.
void StorePanel::TapReward(int page, int id) {
    for (RewardItemUI* cell : wm::World::FindObjectsOfType<RewardItemUI>(false))
        if (cell->cat_id == page && cell->id == id) return OnRewardTapped(*cell);
    wm::Log::Warning("store: no shown cell holds reward " + std::to_string(id));
}

// Common end of a reward tap. Both static guards are dropped together with the input block; a path
// that skipped this would leave OnRewardTapped ignoring taps while a purchase flag stays set.
void StorePanel::EndRewardTap() {
    RewardItemUI::isItemClicked = false;
    StoreManager::isProcessingPurchase = false;
    Unblock();
}

// Run by name through Invoke, so the string in OnRewardTapped has to match this method's name.
void StorePanel::ResetItemClicked() {
    RewardItemUI::isItemClicked = false;
}

void StorePanel::OnRewardTapped(RewardItemUI& cell) {
    if (StoreManager::isProcessingPurchase || RewardItemUI::isItemClicked) return;
    RewardItem* reward = Reward(cell.id);
    // A box that is paid for but still waiting to be opened is not unlocked yet, so without the
    // PendingBox test a second tap would charge for it again.
    if (!reward || PendingBox() == cell.id) return;
    RewardItemUI::isItemClicked = true;
    // The flag expires after four seconds even if no callback arrives. The older timer is
    // cancelled first, otherwise it could clear the flag in the middle of this tap.
    CancelInvoke("ResetItemClicked");
    Invoke("ResetItemClicked", 4);
    if (auto* game = StoreManager::Instance()) {
        game->DisableInteraction(true);
        game->PlayClickSound();
    }
    if (reward->is_unlocked || cell.isUnlocked) {
        if (!reward->is_unlocked) return;
        if (reward->isPlaced) {
            cell.ShowPlaced();
            return EndRewardTap();
        }
        return PlaceReward(cell, *reward);
    }
    // The first flag keeps other taps out until EndRewardTap; the second is the permission that
    // PayKeys checks and uses up.
    StoreManager::isProcessingPurchase = is_unlcok_item = true;
    selected_reward_item_to_unlock = {0, cell.cat_id, cell.id};
    // The saved balance is the one that counts, so the in-memory copy is refreshed before the
    // comparison.
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
    selectedRewardItem = *reward;
    currentRewardId = cell.id;
    previousSelectedItem = cell.gameObject();
    const std::optional<int> price = KeyPrice(cell.cat_id);
    // A page without a price ends quietly; the shortage alert appears only when a price exists and
    // the keys don't reach it.
    if (!price || VariableConstants::TOTAL_KEYS < *price) {
        if (price) ShowShortage(1);
        is_unlcok_item = false;
        return EndRewardTap();
    }
    // Marked ahead of the payment. PayKeys sets it back to false when it refuses or when the save
    // fails.
    cell.isUnlocked = true;
    // The callback runs after the key icons have landed, when the cell or the panel may be gone,
    // so both are held as references that are tested before use.
    wm::Ref<RewardItemUI> ref(&cell);
    wm::Ref<StorePanel> self(this);
    PayKeys(&cell, cell.cat_id, cell.id, [ref, self] {
        if (ref) {
            ref->Refresh();
            ref->transform()->SetLocalScale(glm::vec3(1));
        }
        if (self) self->EndRewardTap();
    });
}

// Checks the balance again, grants in memory, saves, and only then animates. onDone is called on
// success only; refusals clean up through EndRewardTap themselves.
void StorePanel::PayKeys(RewardItemUI* cell, int page, int id, Call onDone) {
    if (!is_unlcok_item) return;
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
    const std::optional<int> price = KeyPrice(page);
    RewardItem* reward = Reward(id);
    if (!price || !reward || VariableConstants::TOTAL_KEYS < *price) {
        if (price && reward) ShowShortage(1);
        if (cell) cell->isUnlocked = false;
        is_unlcok_item = false;
        return EndRewardTap();
    }
    is_unlcok_item = false;
    // The grant can change several entries, including prizes and a box, so the whole list is
    // copied for the rollback rather than one reward.
    const std::vector<RewardItem> before = rewardList;
    const int boxBefore = selectedRewardBoxItemForBL;
    // Must be worked out before the grant and passed to the save, so that the waiting box is
    // recorded in the same write as the payment.
    const bool pending = page == kBoxPage && !VariableConstants::IS_REWARDS_UNLOCKED;
    GrantPaidReward(page, *reward);
    const int balance = VariableConstants::TOTAL_KEYS;
    // With 12 keys and a price of 5, 7 is saved. TOTAL_KEYS stays at 12 until the save succeeds,
    // so a failure has no balance to restore.
    if (!CommitPurchase(VariableConstants::BONUS_KEYS_PREFS, balance - *price, false,
                        pending ? id : -1)) {
        rewardList = before;
        selectedRewardBoxItemForBL = boxBefore;
        if (cell) cell->isUnlocked = false;
        return EndRewardTap();
    }
    VariableConstants::TOTAL_KEYS = balance - *price;
    if (pending) VariableConstants::IS_OPEN_BOX_IN_STORE = true;
    wm::Ref<StorePanel> self(this);
    FlySpend(1, balance, *price, cell ? cell->transform() : nullptr, [self, onDone] {
        if (auto* wallet = KeysManager::Instance();
            wallet && wallet->audioSource && wallet->unlock_item)
            wallet->audioSource->PlayOneShot(wallet->unlock_item, 0.75f);
        if (onDone) onDone();
        if (self) {
            // Restarts the delay, so an earlier timer can't enable input sooner than two seconds
            // after this flight.
            self->CancelInvoke("EnableInteraction");
            self->Invoke("EnableInteraction", 2);
        }
    });
}

// What the payment buys, in memory; the caller saves it with the payment. A box bought
// while prizes are left waits for the runner bonus level to open it.
void StorePanel::GrantPaidReward(int page, RewardItem& reward) {
    if (page == kBoxPage) {
        selectedRewardBoxItemForBL = reward.id;
        // Only the box's id is remembered in this case; nothing is unlocked until the box is
        // opened.
        if (!VariableConstants::IS_REWARDS_UNLOCKED) return;
        for (int id : selectedRewardItemsForBonusLevel)
            if (RewardItem* r = Reward(id)) {
                r->is_unlocked = true;
                r->boxId = selectedRewardBoxItemForBL;
            }
        reward.is_unlocked = true;
        CheckRewardedBoxStatus();
        return;
    }
    // Chosen before the status check, because CheckRewardedBoxStatus opens exactly this box when
    // the new decoration completes a group of three. It is -1 when no box is locked.
    selectedRewardBoxItemForBL = GetFirstLockedBox();
    reward.is_unlocked = true;
    reward.boxId = selectedRewardBoxItemForBL;
    CheckRewardedBoxStatus();
}

// The placed state is saved before the handler runs, so it survives if the placement is
// interrupted. Input guards are released by the callback, not here.
void StorePanel::PlaceReward(RewardItemUI& cell, RewardItem& reward) {
    cell.ShowPlaced();
    reward.isPlaced = true;
    SaveRData();
    VariableConstants::SELECTED_STORE_CAT = 3;
    VariableConstants::SELECTED_STORE_SUB_CAT = TabManager::current_selected_tab;
    wm::Ref<StorePanel> self(this);
    OnRewardGiven(reward.id, [self] {
        if (self) self->EndRewardTap();
    });
}

void StorePanel::OnRewardGiven(int id, Call done) {
    // The callback is handed over with the id, so from here the handler decides when the caller
    // goes on.
    if (onRewardGiven && !NoSpotHere(id)) return onRewardGiven(id, std::move(done));
    // Nowhere to place it here: the popup tells of it, and the caller still goes on.
    if (itemPlacedPopup) {
        itemPlacedPopup->SetActive(true);
        if (auto* popup = itemPlacedPopup->GetComponent<ItemPlacedPopup>()) popup->Play();
        CancelInvoke("EnableInteraction");
        Invoke("EnableInteraction", 4);
    }
    if (done) done();
}
