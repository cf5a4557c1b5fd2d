/*
 * Shows a panel with one row of tabs, using TabManager's static ShowTab for the repainting but its
 * own current_selected_tab. Each enable reloads the saved key count, opens the tab requested in
 * SELECTED_IAP_POPUP, then calls on the store panel and the ad manager if they exist. Clicks reach
 * the same ShowTab through OnTabpressed.
 */
#include "frontend/TabManagerBonusLevels.h"

#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/StorePanel.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(TabManagerBonusLevels)

namespace {
const bool registered [[maybe_unused]] = wm::StaticReset::Add(
    "TabManagerBonusLevels", [] { TabManagerBonusLevels::current_selected_tab = 0; });
}  // namespace

void TabManagerBonusLevels::BindMethods(wm::MethodTable& t) {
    t.Add("OnTabpressed", &TabManagerBonusLevels::OnTabpressed);
    t.Add("OnPressedMystryBox", &TabManagerBonusLevels::OnPressedMystryBox);
}

void TabManagerBonusLevels::visit(wm::FieldVisitor& v) {
    v.field("mainStoreItems", mainStoreItems);
}

void TabManagerBonusLevels::Start() {
    current_selected_tab = 0;
}

void TabManagerBonusLevels::OnEnable() {
    // The saved count, 0 when absent, replaces the shared one before KeysManager is given it.
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
    if (auto* keys = KeysManager::Instance()) keys->SetKeys(VariableConstants::TOTAL_KEYS);
    VariableConstants::BAR_SELECT = 0;
    ShowTab(VariableConstants::SELECTED_IAP_POPUP);
    // Cleared after use, so the next opening without a request lands on tab 0.
    VariableConstants::SELECTED_IAP_POPUP = 0;
    if (auto* store = StorePanel::Instance()) store->SetBonusLevelRewardItems();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->LoadHomeScreenBanner(false);
}

void TabManagerBonusLevels::OnTabpressed(int t) {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
    ShowTab(t);
}

wm::GameObject* TabManagerBonusLevels::GetSelectedTab() const {
    if (mainStoreItems.empty()) return nullptr;
    const auto& tabs = mainStoreItems[0].substoreItems;
    const int t = current_selected_tab;
    // ShowTab stores t unchecked, so an index outside the list gives null here.
    return t >= 0 && t < static_cast<int>(tabs.size()) ? tabs[t].itemView.get() : nullptr;
}

// The argument is ignored; the call only reloads the key count from the preferences.
void TabManagerBonusLevels::OnPressedMystryBox(int) {
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
}

void TabManagerBonusLevels::ShowTab(int t) {
    if (mainStoreItems.empty()) return;
    TabManager::ShowTab(mainStoreItems[0].substoreItems, t);
    current_selected_tab = t;
}
