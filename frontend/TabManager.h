#pragma once
// The store screen's pages: a row of main categories, each with its sub-category tabs and
// one view per tab. It opens on the page its callers ask for.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

struct SubstoreItem {
    int id = 0;
    std::string itemNormalImage, itemSelectedImage;
    wm::Ref<wm::GameObject> itemView, itemTab;
    bool itemstate = false;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("itemNormalImage", itemNormalImage);
        v.field("itemSelectedImage", itemSelectedImage);
        v.field("itemView", itemView);
        v.field("itemTab", itemTab);
        v.field("itemstate", itemstate);
    }
};

struct MainStoreItem {
    int id = 0;
    std::string mainItemNormalImage, mainItemSelectedImage;
    wm::Ref<wm::GameObject> mainItemView, mainItemTab;
    bool mainItemState = false;
    std::vector<SubstoreItem> substoreItems;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("mainItemNormalImage", mainItemNormalImage);
        v.field("mainItemSelectedImage", mainItemSelectedImage);
        v.field("mainItemView", mainItemView);
        v.field("mainItemTab", mainItemTab);
        v.field("mainItemState", mainItemState);
        v.field("substoreItems", substoreItems);
    }
};

class TabManager : public Singleton<TabManager> {
    WM_COMPONENT(TabManager, Singleton<TabManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<MainStoreItem> mainStoreItems;
    int current_selected_category = 0;
    wm::Ref<wm::GameObject> buttonCoins;
    int roomcatViewsId = 2;
    wm::Ref<wm::GameObject> itemPlacedPopup;
    static inline int current_selected_tab = 0;

    void OnEnable() override;
    wm::GameObject* GetSelectedTab() const;
    void OnCatSelected(int c);
    void OnTabpressed(int t);
    // Shows main category c; the coin wallet hides on the rooms.
    void ShowCategory(int c);
    // Shows sub-category tab t of main category c; nothing when c is out of range.
    static void ShowTab(std::vector<SubstoreItem>& tabs, int t);
    void ShowTab(int c, int t);
};
