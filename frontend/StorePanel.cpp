/*
 * Sets up the store panel: it answers core's calls, registers the reset of its static state,
 * exposes its methods by name and loads its lists in OnAwake. BuyItem and TapReward are bound
 * through small adapters that parse their indices from one string. The loading order in OnAwake
 * matters, because the saved lists are laid over the catalogue's.
 */
#include "frontend/StorePanel.h"

#include <sstream>

#include "core/FrontendCalls.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/RewardItemUI.h"

WM_REGISTER_COMPONENT(StorePanel)

namespace {
// Core asks through its own calls; these are the StorePanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::CalculateStoreItems.Set(&OnInstance<&StorePanel::CalculateItemsData>) &&
    FrontendCalls::SaveStore.Set(&OnInstance<&StorePanel::SaveData>);

// These statics belong to no single panel and outlive it, so they need a reset of their own. The
// click flag of RewardItemUI is cleared along with them.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("StorePanel", [] {
    StorePanel::is_unlcok_item = false;
    StorePanel::selectedRewardItem.reset();
    StorePanel::currentRewardId = 0;
    StorePanel::onRewardGiven = nullptr;
    StorePanel::OnCoinsGiven.Clear();
    RewardItemUI::isItemClicked = false;
});

// "a b c" into up to three whole numbers; false when any is missing or not a number.
template <size_t N>
bool ReadInts(const wm::Arg& arg, std::array<int, N>& out) {
    const auto* text = std::get_if<std::string>(&arg);
    if (!text) return false;
    std::istringstream in(*text);
    // Extraction stops at the first failure, which includes a number too large for an int. "1 2"
    // is refused where three are wanted, while anything after the last wanted number is not looked
    // at.
    for (int& value : out)
        if (!(in >> value)) return false;
    return true;
}
}  // namespace

void StorePanel::BindMethods(wm::MethodTable& t) {
    t.Add("SaveData", &StorePanel::SaveData);
    t.Add("SaveRData", &StorePanel::SaveRData);
    t.Add("SendEvent", &StorePanel::SendEvent);
    t.Add("EnableInteraction", &StorePanel::EnableInteraction);
    t.Add("SetBonusLevelRewardItems", &StorePanel::SetBonusLevelRewardItems);
    t.Add("UpdateReward", &StorePanel::UpdateReward);
    t.Add("CalculateItemsData", &StorePanel::CalculateItemsData);
    t.Add("CancelPendingPurchase", &StorePanel::CancelPendingPurchase);
    t.Add("ResetItemClicked", &StorePanel::ResetItemClicked);
    // "1 0 2" becomes BuyItem(1, 0, 2): main category 1, sub-category 0, item 2. False tells the
    // caller that the argument could not be read, and nothing is bought.
    t.AddRaw("BuyItem", [](wm::Component* c, const wm::Arg& arg) {
        std::array<int, 3> at{};
        if (!ReadInts(arg, at)) return false;
        static_cast<StorePanel*>(c)->BuyItem(at[0], at[1], at[2]);
        return true;
    });
    // Two numbers here, the page and then the reward id.
    t.AddRaw("TapReward", [](wm::Component* c, const wm::Arg& arg) {
        std::array<int, 2> at{};
        if (!ReadInts(arg, at)) return false;
        static_cast<StorePanel*>(c)->TapReward(at[0], at[1]);
        return true;
    });
}

void StorePanel::visit(wm::FieldVisitor& v) {
    v.field("catalogue", catalogue);
    v.field("store_images", store_images);
    v.field("all_store_data", all_store_data);
    v.field("lock_image_coins", lock_image_coins);
    v.field("unlock_image", unlock_image);
    v.field("equiped_image", equiped_image);
    v.field("lock_image", lock_image);
    v.field("lock_image_2", lock_image_2);
    v.field("unlock_particles", unlock_particles);
    v.field("selected_item_to_unlock", selected_item_to_unlock);
    v.field("previous_select_id", previous_select_id);
    v.field("previousSelectedItem", previousSelectedItem);
    v.field("mainCatIdItems", mainCatIdItems);
    v.field("rewardList", rewardList);
    v.field("selected_reward_item_to_unlock", selected_reward_item_to_unlock);
    v.field("selectedRewardItemsForBonusLevel", selectedRewardItemsForBonusLevel);
    v.field("dummyRewardItemsForBonusLevel", dummyRewardItemsForBonusLevel);
    v.field("selectedRewardBoxItemForBL", selectedRewardBoxItemForBL);
    v.field("boxAlertPanel", boxAlertPanel);
    v.field("itemPlacedPopup", itemPlacedPopup);
    v.field("dummyAletItemsList", dummyAletItemsList);
}

// The lists are ready from the first frame, before the chapters' starts ask for their looks.
void StorePanel::OnAwake() {
    // Overrides whatever the scene's fields put here, so no earlier selection carries over.
    previous_select_id = {0, 0, 0};
    // Must come first: LoadData merges the save onto all_store_data as the catalogue left it, and
    // LoadRData takes its fallback records from rewardList. Run later, it would overwrite both
    // loaded lists with the shipped defaults.
    LoadCatalogue();
    LoadData();
    LoadRData();
    // A missing key reads as 0.
    VariableConstants::IS_REWARDS_UNLOCKED =
        wm::PlayerPrefs::GetInt(VariableConstants::AllRewardsUnlocked, 0);
}
