#pragma once
// One category row of the rank panel: its logo, title, progress and claim button.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemContainer : public wm::MonoBehaviour {
    WM_COMPONENT(ItemContainer, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> logo;
    wm::Ref<wm::Text> title, description, percentCount;
    wm::Ref<wm::Image> fill;
    wm::Ref<wm::Button> btnClaim;
    wm::Ref<wm::GameObject> coins;

    // The claim button's face and state: pressable with `onClickAction` only when `val`.
    void SetCoinsValues(const std::string& sprite, bool val, std::function<void()> onClickAction);
    // The whole row's opacity, through its canvas group.
    void SetOpacity(float alpha);
};
