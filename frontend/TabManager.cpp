/*
 * Drives a two-level tab screen: ShowCategory switches the main categories and ShowTab the tabs
 * inside one. Both repaint the whole row rather than just the entries that change, which keeps
 * flags, sprites and views in step. OnEnable opens the page requested through VariableConstants,
 * while clicks arrive through OnCatSelected and OnTabpressed. The two current_selected values
 * record the result for GetSelectedTab.
 */
#include "frontend/TabManager.h"

#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(TabManager)

namespace {
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("TabManager", [] { TabManager::current_selected_tab = 0; });

void SetSprite(const wm::Ref<wm::GameObject>& tab, const std::string& sprite) {
    // An entry with no sprite name keeps the picture it has.
    if (!tab || sprite.empty()) return;
    if (auto* image = tab->GetComponent<wm::Image>()) image->sprite = sprite;
}
}  // namespace

void TabManager::BindMethods(wm::MethodTable& t) {
    t.Add("OnCatSelected", &TabManager::OnCatSelected);
    t.Add("OnTabpressed", &TabManager::OnTabpressed);
    t.Add("OnMotherTabPressed", &TabManager::OnTabpressed);
    t.Add("OnRoomTabPressed", &TabManager::OnTabpressed);
}

void TabManager::visit(wm::FieldVisitor& v) {
    v.field("mainStoreItems", mainStoreItems);
    v.field("current_selected_category", current_selected_category);
    v.field("buttonCoins", buttonCoins);
    v.field("roomcatViewsId", roomcatViewsId);
    v.field("itemPlacedPopup", itemPlacedPopup);
}

void TabManager::OnEnable() {
    // Puts each category on its first tab, so one opened later by a click already has a view
    // showing.
    for (size_t c = 0; c < mainStoreItems.size(); ++c) ShowTab(static_cast<int>(c), 0);
    const int c = VariableConstants::SELECTED_STORE_CAT;
    // -1 stands for no request and opens category 0.
    ShowCategory(c == -1 ? 0 : c);
    // Must follow ShowCategory, which sets current_selected_category: a request of 1 and 2 opens
    // tab 2 of category 1.
    if (VariableConstants::SELECTED_STORE_SUB_CAT != -1)
        ShowTab(current_selected_category, VariableConstants::SELECTED_STORE_SUB_CAT);
    // The request is used up, so the next opening without one starts at the first page.
    VariableConstants::SELECTED_STORE_CAT = VariableConstants::SELECTED_STORE_SUB_CAT = -1;
}

wm::GameObject* TabManager::GetSelectedTab() const {
    const int c = current_selected_category, t = current_selected_tab;
    // Both indexes are checked here because ShowTab stores its tab number without a range check.
    if (c < 0 || c >= static_cast<int>(mainStoreItems.size())) return nullptr;
    const auto& tabs = mainStoreItems[c].substoreItems;
    return t >= 0 && t < static_cast<int>(tabs.size()) ? tabs[t].itemView.get() : nullptr;
}

void TabManager::OnCatSelected(int c) {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
    // A click on the open category only sounds. mainItemState is tested too, since the index alone
    // can name a category not yet shown.
    if (c == current_selected_category && c >= 0 && c < static_cast<int>(mainStoreItems.size()) &&
        mainStoreItems[c].mainItemState)
        return;
    ShowCategory(c);
}

void TabManager::OnTabpressed(int t) {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
    ShowTab(current_selected_category, t);
}

void TabManager::ShowCategory(int c) {
    if (c < 0 || c >= static_cast<int>(mainStoreItems.size())) return;
    for (size_t j = 0; j < mainStoreItems.size(); ++j) {
        MainStoreItem& item = mainStoreItems[j];
        const bool on = static_cast<int>(j) == c;
        item.mainItemState = on;
        SetSprite(item.mainItemTab, on ? item.mainItemSelectedImage : item.mainItemNormalImage);
        if (item.mainItemTab)
            wm::Tweens::Scale(item.mainItemTab->transform(), on ? 1.2f : 1.0f, 0.2f);
        SetShown(item.mainItemView, on);
    }
    current_selected_category = c;
    SetShown(buttonCoins, c != roomcatViewsId);
}

// Works on the given list alone and leaves current_selected_tab untouched, so other panels can use
// it. A t outside the list turns all its tabs off.
void TabManager::ShowTab(std::vector<SubstoreItem>& tabs, int t) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == t;
        tabs[i].itemstate = on;
        SetSprite(tabs[i].itemTab, on ? tabs[i].itemSelectedImage : tabs[i].itemNormalImage);
        SetShown(tabs[i].itemView, on);
    }
}

void TabManager::ShowTab(int c, int t) {
    if (c < 0 || c >= static_cast<int>(mainStoreItems.size())) return;
    ShowTab(mainStoreItems[c].substoreItems, t);
    current_selected_tab = t;
}
