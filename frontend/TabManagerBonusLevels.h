#pragma once
// The reward panel the currency counters open: its tabs (the rewards, coins, keys) shown
// as the store's sub-category tabs are, opening on the tab the caller chose.

#include <vector>

#include "frontend/TabManager.h"

class TabManagerBonusLevels : public wm::MonoBehaviour {
    WM_COMPONENT(TabManagerBonusLevels, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<MainStoreItem> mainStoreItems;  // only entry 0: its tabs are the panel's
    static inline int current_selected_tab = 0;

    void Start() override;
    void OnEnable() override;
    void OnTabpressed(int t);
    wm::GameObject* GetSelectedTab() const;
    void OnPressedMystryBox(int id);
    void ShowTab(int t);
};
