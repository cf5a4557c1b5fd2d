// The supermarket levels' own props: what the level reset takes back, the staging each level
// applies before its first step, and the routines the usable objects call.

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"

namespace {
using VC = VariableConstants;
constexpr float kMapPointsHide = 1;  // the goods' icons go a second after the shelves are staged
constexpr float kCardTaken = 0.5f;   // the cashier's hand reaches the card

void SetChildShown(const wm::Ref<wm::GameObject>& parent, int index, bool shown) {
    if (parent && index < parent->transform()->childCount())
        parent->transform()->GetChild(index)->gameObject()->SetActive(shown);
}

// Only the inactive entries come on; nothing is switched off.
void ShowAll(const std::vector<wm::Ref<wm::GameObject>>& objects) {
    for (const auto& o : objects) SetShown(o, true);
}

void HideAll(const std::vector<wm::Ref<wm::GameObject>>& objects) {
    for (const auto& o : objects) SetShown(o, false);
}
}  // namespace

void ReferenceManager_Shoping::ResetLevelProps() {
    has_hand_item = false;
    hand_item = {};
    for (const auto* held : {&handBlanket, &babyBlanket, &purse_hand, &credit_card_hand, &cart_hand,
                             &megic_ring_market, &credit_card_soping, &credit_card_soping_man_hand})
        SetShown(*held, false);
    HideAll(market_items_in_cart);
    HideAll(shoping_point_rings);
    SetShown(hands, true);
    SetShown(roomBlanket, true);
    if (auto* collider = roomBlanket ? roomBlanket->GetComponent<wm::Collider>() : nullptr) collider->SetEnabled(true);
    SetShown(baby, true);
    SetShown(baby2, false);
    ShowMarker(mapObject.get(), true);
}

void ReferenceManager_Shoping::StageLevel(int level) {
    switch (level) {
    case VC::LEVEL_MARKET_BLANKET_PURSE_CARD:
        SetShown(granny_ai_obj, true);
        SetChildShown(purse_room, 1, false);
        EnableGlow(0, false);
        ShowAll(houseReletadObjects);
        break;
    case VC::LEVEL_MARKET_MARKET_ITEMS:
        SetShown(granny_ai_obj, false);
        item_counter_pickup = 0;
        for (const auto* off : {&credit_card_soping, &megic_ring_market, &credit_card_soping_man_hand})
            SetShown(*off, false);
        // The last goods hid the shelves: a retry puts them back with every item.
        SetShown(market_items_object, true);
        if (market_items_object)
            for (wm::Transform* item : market_items_object->transform()->children()) {
                item->gameObject()->SetActive(true);
                if (auto* collider = item->gameObject()->GetComponent<wm::Collider>()) collider->SetEnabled(false);
            }
        Invoke("HideMapPoints", kMapPointsHide);
        ShowAll(marketRelatedObjects);
        break;
    case VC::LEVEL_MARKET_CHECK_OUT:
        SetShown(granny_ai_obj, false);
        SetShown(megic_ring_market, true);
        SetShown(cart_hand, true);
        SetShown(hands, false);
        ShowAll(market_items_in_cart);
        break;
    default:
        ShowAll(level < VC::LEVEL_MARKET_MARKET_ITEMS ? houseReletadObjects : marketRelatedObjects);
        break;
    }
}

void ReferenceManager_Shoping::SetBabySleepAnim(bool sleeping) {
    if (!baby || !baby->GetComponent<wm::Animator>()) return;
    baby->GetComponent<wm::Animator>()->SetBool("isCrying", false);
    SetShown(baby, !sleeping);
    SetShown(baby2, sleeping);
    if (auto* animator = baby2 ? baby2->GetComponent<wm::Animator>() : nullptr) {
        animator->SetBool("isDrinkingMilk", false);
        animator->SetBool("isSleeping", sleeping);
    }
}

void ReferenceManager_Shoping::PlayCardPickupAnim() {
    if (auto* animator = market_cashier ? market_cashier->GetComponent<wm::Animator>() : nullptr)
        animator->SetTrigger("isPicking");
    Invoke("HideShopingCreditCard", kCardTaken);
}

void ReferenceManager_Shoping::HideShopingCreditCard() {
    SetShown(credit_card_soping, false);
    SetShown(credit_card_soping_man_hand, true);
}

void ReferenceManager_Shoping::HideMapPoints() {
    if (!market_items_object) return;
    for (wm::Transform* item : market_items_object->transform()->children())
        ShowMarker(item->gameObject(), false);
}

void ReferenceManager_Shoping::ShowMarker(wm::GameObject* o, bool shown) {
    if (auto* marker = o ? o->GetComponent<wm::MiniMapMarker>() : nullptr) marker->SetEnabled(shown);
}
