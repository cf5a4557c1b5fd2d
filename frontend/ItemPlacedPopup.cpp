/*
 * Plays a timed notice: Play grows it from nothing and books ShrinkAway, which shrinks it and
 * books Hide, which switches the object off.
 */
#include "frontend/ItemPlacedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(ItemPlacedPopup)

void ItemPlacedPopup::BindMethods(wm::MethodTable& t) {
    t.Add("Play", &ItemPlacedPopup::Play);
    t.Add("ShrinkAway", &ItemPlacedPopup::ShrinkAway);
    t.Add("Hide", &ItemPlacedPopup::Hide);
}

void ItemPlacedPopup::Play() {
    // A replay drops the shrink still booked by the play before.
    CancelInvoke("ShrinkAway");
    transform()->SetLocalScale(glm::vec3(0));
    wm::Tweens::Scale(transform(), 1.0f, 0.35f);
    // 0.35 s of growing plus 2 s at full size.
    Invoke("ShrinkAway", 2.35f);
}

void ItemPlacedPopup::ShrinkAway() {
    wm::Tweens::Scale(transform(), 0.0f, 0.3f);
    Invoke("Hide", 0.3f);
}

void ItemPlacedPopup::Hide() {
    gameObject()->SetActive(false);
}
