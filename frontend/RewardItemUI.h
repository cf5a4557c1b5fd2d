#pragma once
// One cell of the reward store: a decoration (page 0) or a box (page 1). It shows whether
// the reward is locked, owned, placed or waiting to be opened, and hands a tap to the store.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class RewardItemUI : public wm::MonoBehaviour {
    WM_COMPONENT(RewardItemUI, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int id = 0;                  // reward id
    int cat_id = 0;              // page: 0 decorations, 1 boxes
    wm::Ref<wm::Image> image;    // the cell's background
    wm::Ref<wm::Image> picture;  // the reward's picture, from the shipped catalogue
    wm::Ref<wm::Button> button;
    wm::Ref<wm::GameObject> placedMark;  // shown once the decoration is placed
    bool isUnlocked = false;
    // A reward tap is being handled; cleared at the latest 4 s after it.
    static inline bool isItemClicked = false;

    void OnEnable() override;
    void OnToggleClicked();
    void Refresh();
    void ShowPlaced();
    void ShowOwned();
    void ShowLocked();

private:
    void SetInteractable(bool on);
};
