/*
 * Draws a store cell from the reward record StorePanel holds under its id. Enabling schedules
 * Refresh, which picks one of the three Show methods, and a tap passes the cell itself to the
 * store. Without a store, Refresh leaves the cell as it is and a tap does nothing.
 */
#include "frontend/RewardItemUI.h"

#include "core/SetShown.h"
#include "frontend/StorePanel.h"

WM_REGISTER_COMPONENT(RewardItemUI)

void RewardItemUI::BindMethods(wm::MethodTable& t) {
    t.Add("OnToggleClicked", &RewardItemUI::OnToggleClicked);
    // OnEnable schedules Refresh by this name, so the two strings must match.
    t.Add("Refresh", &RewardItemUI::Refresh);
}

void RewardItemUI::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("cat_id", cat_id);
    v.field("image", image);
    v.field("picture", picture);
    v.field("button", button);
    v.field("placedMark", placedMark);
    v.field("isUnlocked", isUnlocked);
}

void RewardItemUI::OnEnable() {
    // Dropping the earlier request leaves one refresh pending when the cell is hidden and shown
    // again within 0.2 s.
    CancelInvoke("Refresh");
    Invoke("Refresh", 0.2f);
}

void RewardItemUI::OnToggleClicked() {
    if (auto* store = StorePanel::Instance()) store->OnRewardTapped(*this);
}

// A box paid for and not yet opened stays disabled: it cannot be bought twice.
void RewardItemUI::Refresh() {
    auto* store = StorePanel::Instance();
    RewardItem* reward = store ? store->Reward(id) : nullptr;
    if (!reward) return;
    if (picture) picture->sprite = store->GetRewardImage(id);
    // The order matters: placed needs both flags, so an unlocked but unplaced reward falls through
    // to owned, and the pending box is looked at only while still locked.
    if (reward->is_unlocked && reward->isPlaced)
        ShowPlaced();
    else if (reward->is_unlocked)
        ShowOwned();
    else if (StorePanel::PendingBox() == id)
        ShowPlaced();
    else
        ShowLocked();
}

void RewardItemUI::ShowPlaced() {
    auto* store = StorePanel::Instance();
    SetShown(placedMark, true);
    if (image && store) image->sprite = store->equiped_image;
    SetInteractable(false);
}

void RewardItemUI::ShowOwned() {
    auto* store = StorePanel::Instance();
    SetShown(placedMark, false);
    if (image && store) image->sprite = store->unlock_image;
    SetInteractable(true);
}

// The button stays active here, since a tap on a locked cell must still reach the store.
void RewardItemUI::ShowLocked() {
    auto* store = StorePanel::Instance();
    SetShown(placedMark, false);
    if (image && store) image->sprite = store->lock_image_2;
    SetInteractable(true);
    isUnlocked = false;
}

void RewardItemUI::SetInteractable(bool on) {
    if (button) button->SetInteractable(on);
}
