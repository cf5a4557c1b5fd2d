/*
 * Sets the claim state and the opacity of one row. A null coins object or claim button is skipped.
 */
#include "frontend/ItemContainer.h"

#include "engine/ui/CanvasGroup.h"

WM_REGISTER_COMPONENT(ItemContainer)

void ItemContainer::visit(wm::FieldVisitor& v) {
    v.field("logo", logo);
    v.field("title", title);
    v.field("description", description);
    v.field("percentCount", percentCount);
    v.field("fill", fill);
    v.field("btnClaim", btnClaim);
    v.field("coins", coins);
}

void ItemContainer::SetCoinsValues(const std::string& sprite, bool val, std::function<void()> onClickAction) {
    if (coins) coins->SetActive(val);
    if (!btnClaim) return;
    // Old listeners go first, so refreshing a claimable row does not make one press claim twice.
    // With val false they stay attached and the button is only made unpressable.
    if (val) {
        btnClaim->onClick.RemoveAllListeners();
        if (onClickAction) btnClaim->onClick.AddListener(std::move(onClickAction));
    }
    btnClaim->SetInteractable(val);
    if (auto* face = btnClaim->GetComponent<wm::Image>()) face->sprite = sprite;
}

void ItemContainer::SetOpacity(float alpha) {
    auto* group = GetComponent<wm::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<wm::CanvasGroup>();
    group->alpha = alpha;
}
