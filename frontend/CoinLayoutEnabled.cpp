/*
 * Makes the buttons on direct children interactable on each enable; buttons nested deeper are not
 * touched.
 */
#include "frontend/CoinLayoutEnabled.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

WM_REGISTER_COMPONENT(CoinLayoutEnabled)

void CoinLayoutEnabled::OnEnable() {
    for (wm::Transform* child : transform()->children())
        if (auto* button = child->gameObject()->GetComponent<wm::Button>()) button->SetInteractable(true);
}
