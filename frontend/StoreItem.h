#pragma once
// One cell of the coin store: item k of sub-category s of main category m. It shows whether
// the item is locked, bought or equipped and hands a tap to the store.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

class StoreItem : public wm::MonoBehaviour {
    WM_COMPONENT(StoreItem, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int id = 0;                  // item index k
    int cat_id = 0;              // sub-category index s
    int main_cat_id = 0;         // main-category index m
    wm::Ref<wm::Image> image;    // the cell's background
    wm::Ref<wm::Image> picture;  // the item's picture, from the shipped catalogue
    wm::Ref<wm::GameObject> tick_icon;
    bool isOn = false;

    void OnEnable() override;
    void OnToggleClicked();
    // Shows the item's state: locked, bought, or bought and equipped.
    void Refresh();
    void ShowLocked();
    void ShowBought();
    void ShowEquipped();
};
