// StorePanel: coin purchases and equipping. A purchase is paid and owned in one write of the
// preferences; the coin icons that fly afterwards are only the picture.

#include <algorithm>

#include "core/CoinsManagerCV.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "frontend/CribTextureHandler.h"
#include "frontend/StoreItem.h"
#include "frontend/StorePanel.h"

namespace {

// Crib sub-category within main category 0; Equip gives it extra work.
constexpr int kCribSubCategory = 3;
// Number of coin icons in a spend flight, and also the divisor that splits the price among them.
constexpr int kSpendIcons = 20;

StoreManager* Game() {
    return StoreManager::Instance();
}

void Click() {
    if (auto* game = Game()) game->PlayClickSound();
}

void Block(bool timed) {
    if (auto* game = Game()) game->DisableInteraction(timed);
}

// Bounds-checked read that turns a bad index into an empty result, so a category without a table
// entry is refused instead of read out of range.
template <class T>
std::optional<int> At(const std::vector<T>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
    return list[i];
}

// The analytics item type of (m, s); none past the tables' ends.
std::optional<int> ItemType(const std::vector<int>& mainCatIdItems, int m, int s) {
    const std::optional<int> first = At(mainCatIdItems, m);
    if (!first) return std::nullopt;
    // Each main category stores the index of its first type and the sub-category is added to it: a
    // first index of 4 with s = 2 gives 6.
    const int type = *first + s;
    if (type < 0 || type >= static_cast<int>(VariableConstants::shopItemTypes.size()))
        return std::nullopt;
    return type;
}

}  // namespace

// The price depends on the main category alone, so all items in it cost the same.
std::optional<int> StorePanel::CoinPrice(int m) {
    return At(coins_to_unlock_item, m);
}

// As with coins, there is one price per page, not per reward.
std::optional<int> StorePanel::KeyPrice(int page) {
    return At(keys_to_unlock_item, page);
}

// Entry point for code that knows only the item's indices. It acts on the first matching cell and
// follows the same route as a tap.
void StorePanel::BuyItem(int m, int s, int k) {
    for (StoreItem* cell : wm::World::FindObjectsOfType<StoreItem>(true))
        if (cell->main_cat_id == m && cell->cat_id == s && cell->id == k)
            return OnItemTapped(*cell);
    wm::Log::Warning("store: no cell shows item " + std::to_string(m) + " " + std::to_string(s) +
                     " " + std::to_string(k));
}

// Decides between cancelling, equipping and buying. The order matters: an owned item must reach
// Equip before any price is looked up, or it could be charged twice.
void StorePanel::OnItemTapped(StoreItem& cell) {
    if (StoreManager::isProcessingPurchase) return;
    StoreObject* item = Item(cell.main_cat_id, cell.cat_id, cell.id);
    if (!item) return;
    Click();
    // Tapping a cell that is already on buys nothing; it only withdraws a purchase that is still
    // pending.
    if (cell.isOn) {
        if (is_unlcok_item) CancelPendingPurchase();
        return;
    }
    if (item->is_open) return Equip(cell, *item);
    const std::optional<int> price = CoinPrice(cell.main_cat_id);
    if (!price) {
        wm::Log::Warning("store: main category " + std::to_string(cell.main_cat_id) +
                         " has no price");
        return;
    }
    // A quick check on the in-memory balance. PayCoins repeats it on the saved one, which decides.
    if (VariableConstants::total_user_coins < *price) return ShowShortage(0);
    StartPurchase(cell, *item);
}

// Keeps one selected item per sub-category. Cells and data are cleared separately, because an item
// may have no cell at the moment.
void StorePanel::Equip(StoreItem& cell, StoreObject& item) {
    if (is_unlcok_item) CancelPendingPurchase();
    for (StoreItem* other : wm::World::FindObjectsOfType<StoreItem>(true)) {
        if (other == &cell || other->main_cat_id != cell.main_cat_id ||
            other->cat_id != cell.cat_id)
            continue;
        if (StoreObject* o = Item(other->main_cat_id, other->cat_id, other->id))
            o->is_selected = false;
        // Only cells that look equipped are redrawn, so locked cells in the same group don't turn
        // into bought ones.
        if (other->isOn || (other->tick_icon && other->tick_icon->activeSelf()))
            other->ShowBought();
    }
    for (StoreObject& o : all_store_data[cell.main_cat_id].categories[cell.cat_id].store_cat_items)
        o.is_selected = false;
    // Has to follow the loop, which clears this item's flag as well.
    item.is_selected = true;
    cell.ShowEquipped();
    if (cell.main_cat_id == 0 && cell.cat_id == kCribSubCategory) {
        CribTextureHandler::CribId = cell.id;
        for (CribTextureHandler* preview : wm::World::FindObjectsOfType<CribTextureHandler>(false))
            preview->SetupCrib();
        VariableConstants::canPlaceCustomItem = true;
        // No callback is needed here; OnRewardGiven accepts an empty one when it falls back to the
        // popup.
        OnRewardGiven(VariableConstants::CRIB_REWARD_ID, nullptr);
    }
    if (auto type = ItemType(mainCatIdItems, cell.main_cat_id, cell.cat_id))
        VariableConstants::SendShopItemEquippedEvent(*type, cell.id);
}

// Moves the pending mark from the previous item to this one and starts the payment. The purchase
// flag set here is cleared by the payment callback or by RefusePurchase.
void StorePanel::StartPurchase(StoreItem& cell, StoreObject& item) {
    StoreManager::isProcessingPurchase = true;
    Block(false);
    is_unlcok_item = true;
    // These are references into previous_select_id, so the old item must be dealt with before that
    // field is overwritten below.
    const auto& [pm, ps, pk] = previous_select_id;
    if (StoreObject* previous = Item(pm, ps, pk)) {
        previous->is_locked_selected = false;
        // previousSelectedItem is shared with the reward cells, so the object may carry no
        // StoreItem; then only the data is reset.
        if (auto* was =
                previousSelectedItem ? previousSelectedItem->GetComponent<StoreItem>() : nullptr)
            if (!previous->is_open) was->ShowLocked();
    }
    // Set after the previous item is cleared, so that tapping the same item again leaves it
    // marked.
    item.is_locked_selected = true;
    previous_select_id = selected_item_to_unlock = {cell.main_cat_id, cell.cat_id, cell.id};
    previousSelectedItem = cell.gameObject();
    wm::Ref<StoreItem> ref(&cell);
    // The flag is static and is cleared without touching the panel, so purchases don't stay
    // blocked if the panel is destroyed during the flight.
    PayCoins(&cell, [ref] {
        if (ref) ref->transform()->SetLocalScale(glm::vec3(1));
        StoreManager::isProcessingPurchase = false;
    });
}

// The price and the bought item in one write, then the icons.
void StorePanel::PayCoins(StoreItem* cell, Call onDone) {
    // The permission is given by StartPurchase and consumed below, so a repeated call can't pay
    // twice.
    if (!is_unlcok_item) return;
    VariableConstants::total_user_coins =
        wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    const auto& [m, s, k] = selected_item_to_unlock;
    const std::optional<int> price = CoinPrice(m);
    StoreObject* item = Item(m, s, k);
    if (!price || !item) return RefusePurchase();
    if (VariableConstants::total_user_coins < *price) {
        ShowShortage(0);
        return RefusePurchase();
    }
    is_unlcok_item = false;
    Block(true);
    // Only this item changes in a coin purchase, so one copy is enough to undo it.
    const StoreObject before = *item;
    item->is_open = true;
    // Buying doesn't equip: the item becomes owned, and selecting it takes another tap.
    item->is_selected = false;
    item->is_locked_selected = true;
    const int balance = VariableConstants::total_user_coins;
    if (!CommitPurchase(VariableConstants::PLAYER_COINS, balance - *price, true, -1)) {
        *item = before;
        return RefusePurchase();
    }
    VariableConstants::total_user_coins = balance - *price;
    SendEvent();
    wm::Ref<StorePanel> self(this);
    wm::Ref<StoreItem> ref(cell);
    const std::optional<int> type = ItemType(mainCatIdItems, m, s);
    // k refers to a field that a later purchase can overwrite during the flight, so the callback
    // gets its own copy.
    const int id = k;
    FlySpend(0, balance, *price, cell ? cell->transform() : nullptr, [self, ref, onDone, type, id] {
        if (auto* wallet = CoinsManagerCV::Instance();
            wallet && wallet->audioSource && wallet->unlock_item)
            wallet->audioSource->PlayOneShot(wallet->unlock_item, 0.75f);
        if (ref) ref->ShowBought();
        if (onDone) onDone();
        if (self) {
            self->CancelInvoke("EnableInteraction");
            self->Invoke("EnableInteraction", 2);
        }
        if (type) VariableConstants::SendShopItemPurchasedEvent(*type, id);
    });
}

// Writes the new balance with either the store list or the reward list in a single commit.
// In-memory state is left alone: on false the caller must undo its grant, on true it must lower
// its balance.
bool StorePanel::CommitPurchase(const char* balanceKey, int balance, bool store, int pendingBox) {
    wm::PrefsBatch batch;
    batch.SetInt(balanceKey, balance);
    if (store)
        batch.SaveList(VariableConstants::STORE_LIST, all_store_data);
    else
        batch.SaveList(VariableConstants::REWARD_STORE_LIST, rewardList);
    // -1 means no waiting box, and the stored value is then left untouched.
    if (pendingBox >= 0) batch.SetInt(PENDING_BOX, pendingBox);
    if (batch.Commit()) return true;
    wm::Log::Error("store: the purchase could not be saved; nothing was taken");
    return false;
}

// The wallet shows the balance falling from `before` by `price` while its icons fly to `to`.
void StorePanel::FlySpend(int currency, int before, int price, wm::Transform* to, Call onDone) {
    if (currency == 0) {
        if (auto* wallet = CoinsManagerCV::Instance()) {
            // A price of 500 gives 25 per icon; a price of 12 divides to 0 and is raised to 1.
            wallet->SetupManagerSettings(std::max(price / kSpendIcons, 1), false, false, true);
            wm::Transform* from = wallet->coin_collect_positions.empty()
                                      ? nullptr
                                      : wallet->coin_collect_positions[0].get();
            // Returning here matters: the callback now belongs to the wallet and must not also run
            // at the end.
            return wallet->FlySavedSpend(from, kSpendIcons, to, before, std::move(onDone));
        }
        // Without a wallet there is no flight, so listeners are told of the change directly and
        // onDone runs at once.
        VariableConstants::onCurrencyChanged.Raise(0);
    } else {
        if (auto* wallet = KeysManager::Instance()) {
            // Keys start from the second position, hence the test for more than one entry.
            wm::Transform* from = wallet->coin_collect_positions.size() > 1
                                      ? wallet->coin_collect_positions[1].get()
                                      : nullptr;
            // One icon per key, up to ten: a price of 4 sends 4, a price of 25 sends 10.
            return wallet->FlySavedSpend(from, std::clamp(price, 1, 10), to, before,
                                         std::move(onDone));
        }
        VariableConstants::onCurrencyChanged.Raise(1);
    }
    if (onDone) onDone();
}

// Every refusal leaves the store as it was before the tap: nothing pending, nothing blocked.
void StorePanel::RefusePurchase() {
    is_unlcok_item = false;
    const auto& [m, s, k] = selected_item_to_unlock;
    // An owned item keeps its mark; only one that is still locked loses it.
    if (StoreObject* item = Item(m, s, k); item && !item->is_open) item->is_locked_selected = false;
    StoreManager::isProcessingPurchase = false;
    if (auto* game = Game()) game->EnableInteraction();
}

// Withdraws the selection without any payment. It works on previous_select_id, and the data is
// reset even when the cell no longer exists.
void StorePanel::CancelPendingPurchase() {
    is_unlcok_item = false;
    const auto& [m, s, k] = previous_select_id;
    StoreObject* item = Item(m, s, k);
    if (item) item->is_locked_selected = false;
    auto* cell = previousSelectedItem ? previousSelectedItem->GetComponent<StoreItem>() : nullptr;
    if (!cell || !item) return;
    if (item->is_open)
        cell->ShowBought();
    else
        cell->ShowLocked();
}

void StorePanel::ShowShortage(int currency) {
    if (auto* game = Game()) game->ShowShortageAlert(currency);
}

// Target of the delayed calls made by name in PayCoins, PayKeys and OnRewardGiven, so a rename has
// to change those strings too.
void StorePanel::EnableInteraction() {
    if (auto* game = Game()) game->EnableInteraction();
}

// The callback comes two seconds later whether or not there are particles to show.
void StorePanel::PlayParticlsAtPosition(glm::vec3 position, Call onDone) {
    if (unlock_particles) {
        unlock_particles->transform()->SetPosition(position);
        unlock_particles->SetActive(true);
    }
    if (!onDone) return;
    wm::Ref<StorePanel> self(this);
    // The callback is a parameter, not a capture: parameters are moved into the coroutine's frame,
    // while captures would die with this temporary lambda at the first suspension.
    StartCoroutine([](Call done) -> wm::Coroutine {
        co_await wm::WaitForSeconds{2};
        done();
    }(std::move(onDone)));
}
