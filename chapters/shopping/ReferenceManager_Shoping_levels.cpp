// The supermarket levels' own props: what the level reset takes back, the staging each level
// applies before its first step, and the routines the usable objects call.

#include <utility>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/common/CarDrive.h"
#include "chapters/shopping/InformationDeskPickup.h"
#include "chapters/house/EnvironmentManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "player/Baby.h"
#include "player/FPSPlayer.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;
constexpr float kMapPointsHide = 1;  // the goods' icons go a second after the shelves are staged
constexpr float kCardTaken = 0.5f;   // the cashier's hand reaches the card
constexpr int kGarageTvGlow = 3;

// A null parent or an index past the last child is ignored, so a caller may ask for a child that
// one of several props lacks. Only the upper end is tested: the index must not be negative.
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

// Brings the props back to a common start, so StageLevel has to name little more than what
// differs. It must run before StageLevel, not after: it would show the garage gate again and hide
// the book store trigger that some levels have just set.
void ReferenceManager_Shoping::ResetLevelProps() {
    has_hand_item = false;
    hand_item = {};
    SetHandsJewlary(true);
    is_kid_walking = false;
    isPlayerReachedAtHome = false;
    SetShown(hands_body, true);
    StopCoroutine(turning_);
    // The flag is cleared in the same step that reads it, so mouse look is switched back on only
    // when the desk had taken it, and only once per taking.
    if (auto* look = Look(); look && std::exchange(deskTookLook_, false)) look->SetEnabled(true);
    // An item that moves is a set of separate objects, one for each place it can be (hand, table,
    // wall), and a move hides one and shows another. A new place for an item therefore needs its
    // object in this list, or it stays visible after a retry.
    for (const auto* held : {&handBlanket, &babyBlanket, &purse_hand, &credit_card_hand, &cart_hand,
                             &megic_ring_market, &credit_card_soping, &credit_card_soping_man_hand,
                             &shoping_bags_in_car_2, &paper_bag_hand_l, &paper_bag_hand_r, &paper_bag_kitchen,
                             &paper_bag_baby, &ring_table_k, &ring_table_b, &ring_table_kid, &toy_hand, &toy_baby_hand,
                             &color_box_hand, &color_box_kid_table, &tv_hands, &tv_on_wall, &tv_remote_hand,
                             &icecream_shop_hand, &icecream_hand, &icecream_kid_hand, &bookkeeper_hand_book, &book_hand,
                             &book_kid_hand, &mom_book_store_trigger, &rubic_cube_hand, &key_hand, &dialog_chatings,
                             &information_desk_enter_1, &information_desk_enter_2, &mom_kidsroom_collider2,
                             &shoping_bags_in_car, &canvas_screen_fader})
        SetShown(*held, false);
    SetShown(baby_toy_in_bag, true);
    SetShown(color_box_in_bag, true);
    if (auto* rooms = EnvironmentManager::Instance()) SetShown(rooms->garage_gate, true);
    if (auto* b = baby ? baby->GetComponent<Baby>() : nullptr) b->StopAllBabyAnims();
    HideAll(market_items_in_cart);
    HideAll(shoping_point_rings);
    SetShown(hands, true);
    SetShown(roomBlanket, true);
    // The collider is a switch of its own: showing the blanket does not turn it back on.
    if (auto* collider = roomBlanket ? roomBlanket->GetComponent<wm::Collider>() : nullptr) collider->SetEnabled(true);
    // The two objects are one baby in two states, awake and asleep, and SetBabySleepAnim swaps
    // them. The reset leaves the awake one.
    SetShown(baby, true);
    SetShown(baby2, false);
    ShowMarker(mapObject.get(), true);
    ResetCars();
}

// Applies one level's differences on top of the reset props. ShowAll never hides, so what must
// stay off although a list may hold it has to be hidden after the lists are shown.
void ReferenceManager_Shoping::StageLevel(int level) {
    switch (level) {
    case VC::LEVEL_MARKET_BLANKET_PURSE_CARD:
        SetShown(granny_ai_obj, true);
        SetChildShown(purse_room, 1, false);
        EnableGlow(0, false);
        ShowAll(houseReletadObjects);
        break;
    case VC::LEVEL_MARKET_KEY_CAR_TO_MARKET:
        StageKeyAndCar();
        break;
    case VC::LEVEL_MARKET_BAGS_CAR_HOME:
        SetShown(granny_ai_obj, true);
        if (auto* animator = car2 ? car2->GetComponent<wm::Animator>() : nullptr) animator->SetBool("isOpen", true);
        if (auto* rooms = EnvironmentManager::Instance()) SetShown(rooms->garage_gate, false);
        StageKid();
        ShowAll(marketRelatedObjects);
        ShowAll(houseReletadObjects);
        // Placed after both lists, since either would bring the bags on again if it held them.
        SetShown(shoping_bags_in_car, false);
        break;
    case VC::LEVEL_MARKET_MARKET_ITEMS:
        SetShown(granny_ai_obj, false);
        // The count starts over together with the full shelves; keeping the old count would not
        // match the goods put back below.
        item_counter_pickup = 0;
        for (const auto* off : {&credit_card_soping, &megic_ring_market, &credit_card_soping_man_hand})
            SetShown(*off, false);
        // The last goods hid the shelves: a retry puts them back with every item.
        SetShown(market_items_object, true);
        if (market_items_object)
            for (wm::Transform* item : market_items_object->transform()->children()) {
                // Each item is visible again but cannot be hit by a ray until its own collider is
                // turned on.
                item->gameObject()->SetActive(true);
                if (auto* collider = item->gameObject()->GetComponent<wm::Collider>()) collider->SetEnabled(false);
            }
        // The method is looked up by its name, so renaming HideMapPoints means changing this
        // string too.
        Invoke("HideMapPoints", kMapPointsHide);
        ShowAll(marketRelatedObjects);
        break;
    case VC::LEVEL_MARKET_BAG_KITCHEN_BABY_TOY_KID_COLORS:
        StageBagsHome();
        break;
    case VC::LEVEL_MARKET_BUY_ICE_CREAM:
        SetShown(granny_ai_obj, false);
        SetShown(icecream_shop, false);
        if (auto* rooms = EnvironmentManager::Instance()) SetShown(rooms->garage_gate, false);
        StageKid();
        ShowAll(marketRelatedObjects);
        break;
    case VC::LEVEL_MARKET_BUY_BOOK:
        SetShown(granny_ai_obj, false);
        StageKid();
        SetShown(book_market, false);
        // The reset leaves this trigger off, and the book level is the one case here that turns it
        // on.
        SetShown(mom_book_store_trigger, true);
        ShowAll(marketRelatedObjects);
        break;
    case VC::LEVEL_MARKET_BUY_TV:
        StageTvDesk();
        break;
    case VC::LEVEL_MARKET_TV_ON_WALL:
        StageTvOnWall();
        break;
    case VC::LEVEL_MARKET_CHECK_OUT:
        SetShown(granny_ai_obj, false);
        SetShown(megic_ring_market, true);
        // The cart replaces the bare hands, and the goods inside it, hidden by the reset, are
        // shown as already collected.
        SetShown(cart_hand, true);
        SetShown(hands, false);
        ShowAll(market_items_in_cart);
        break;
    default:
        // Levels without a case of their own are split by number, so the order of the constants
        // matters: the number just below LEVEL_MARKET_MARKET_ITEMS gets the house's objects, the
        // number just above it the market's.
        ShowAll(level < VC::LEVEL_MARKET_MARKET_ITEMS ? houseReletadObjects : marketRelatedObjects);
        break;
    }
}

// Jack waits in his room, the car at home for the drive, the baby asleep under the blanket.
void ReferenceManager_Shoping::StageKeyAndCar() {
    SetShown(granny_ai_obj, true);
    if (auto* rooms = EnvironmentManager::Instance()) SetShown(rooms->garage_gate, false);
    StageKid();
    if (wm::GameObject* main = LevelObject()) SetChildShown(main, 1, false);
    // With no saved position the car simply stays where it is.
    if (InRange(carPositions, 0)) car_drive::Pose(car1, carPositions[0]);
    SetShown(babyBlanket, true);
    // Has to follow the reset, which shows the awake baby; this call hides it and shows the
    // sleeping one.
    SetBabySleepAnim(true);
    ShowAll(marketRelatedObjects);
    ShowAll(houseReletadObjects);
}

// The car stands open in the garage with the bags in its boot; the kitchen's ring shows first.
void ReferenceManager_Shoping::StageBagsHome() {
    SetShown(granny_ai_obj, true);
    if (auto* rooms = EnvironmentManager::Instance()) SetShown(rooms->garage_gate, false);
    // Only the first of the three rings is on. TableItemPutup passes it along, from the kitchen to
    // the baby's room and then to the kid's table.
    SetShown(ring_table_k, true);
    SetShown(ring_table_b, false);
    SetShown(ring_table_kid, false);
    // What opens is whatever object the level's first instruction points at, so putting another
    // step first would open something else. A level without instructions opens nothing.
    if (current_level_obj && !current_level_obj->LevelInstructions().empty())
        if (auto* first = current_level_obj->LevelInstructions().front().instruction_object.get())
            if (auto* animator = first->GetComponent<wm::Animator>()) animator->SetBool("isOpen", true);
    SetShown(shoping_bags_in_car_2, true);
    for (const auto* off : {&toy_baby_hand, &toy_hand, &color_box_kid_table, &paper_bag_baby, &paper_bag_kitchen})
        SetShown(*off, false);
    SetShown(baby_toy_in_bag, true);
    ShowAll(houseReletadObjects);
}

// The clerk waits at the desk, its trigger is open and the TV sets on sale are not yet to be had.
void ReferenceManager_Shoping::StageTvDesk() {
    SetShown(granny_ai_obj, false);
    active_kid = {};  // no Jack at the desk: what the clerk does for a kid is skipped
    if (auto* clerk = information_desker ? information_desker->GetComponent<InformationDeskPickup>() : nullptr) {
        // The agent goes off before the clerk is placed, because a running agent would keep
        // steering the transform away from the spot.
        if (clerk->GetNavAgent()) clerk->agent->SetEnabled(false);
        clerk->isNavmeshEnabled = false;
        clerk->PlaceAt(1);
    }
    SetShown(information_desk_enter_1, true);
    if (auto* collider = information_desk_enter_1 ? information_desk_enter_1->GetComponent<wm::Collider>() : nullptr)
        collider->SetEnabled(true);
    SetShown(information_desk_enter_2, false);
    chating_done = false;
    // The sets can be seen but not chosen while their colliders are off.
    if (tv_market)
        for (wm::Transform* tv : tv_market->transform()->children())
            if (auto* collider = tv->gameObject()->GetComponent<wm::Collider>()) collider->SetEnabled(false);
    ShowAll(marketRelatedObjects);
}

// The model chosen at the desk is the only one on the wall, in the hands and in the garage.
void ReferenceManager_Shoping::StageTvOnWall() {
    SetShown(tv_on_wall, false);
    SetShown(granny_ai_obj, true);
    // TVPickup_Shoping saves this number when a set is chosen; with nothing saved, model 0 is
    // used. A saved 2 shows child 2 in all three places and hides the others. A number outside 0
    // to kTvModels - 1 matches no child, so no model would show.
    const int chosen = wm::PlayerPrefs::GetInt(VC::TV_ID, 0);
    for (int m = 0; m < static_cast<int>(kTvModels); ++m) {
        // This sets the children only, whether or not their parent is visible. Later steps can
        // then show tv_hands or tv_on_wall as a whole and get the right model.
        for (const auto* place : {&tv_on_wall, &tv_hands, &tv_garage}) SetChildShown(*place, m, m == chosen);
        if (tv_on_wall && m < tv_on_wall->transform()->childCount()) {
            wm::Transform* model = tv_on_wall->transform()->GetChild(m);
            // The screen is the model's first child. Its collider stays off until TVRemotePickup
            // turns it on, so the TV cannot be used before the remote is in hand.
            if (model->childCount() > 0)
                if (auto* screen = model->GetChild(0)->gameObject()->GetComponent<wm::Collider>()) screen->SetEnabled(false);
        }
    }
    SetShown(tv_hands, false);
    EnableGlow(kGarageTvGlow, false);
    ShowAll(houseReletadObjects);
}

// Only the first piece of each category is switched; further pieces keep their state. An empty
// category is logged and skipped, so the rest are still handled.
void ReferenceManager_Shoping::SetHandsJewlary(bool shown) {
    for (const CategoryOjbects& entry : mother_store_models) {
        if (entry.objects.empty()) {
            wm::Log::Error("shopping: the mother's store category " + std::to_string(entry.cat_id) + " has no pieces");
            continue;
        }
        SetShown(entry.objects.front(), shown);
    }
}

// The value holds until the next call, and the former one is not kept. Within the TV steps it goes
// from 5.2 with the set in hand to 7 with the remote, then to 2.2 after the press.
void ReferenceManager_Shoping::SetUseReach(float reach) {
    if (auto* player = fpsPlayer ? fpsPlayer->GetComponent<FPSPlayer>() : nullptr) player->reachDistance = reach;
}

// Swaps the awake baby for the sleeping one, or back. Without an awake baby that has an Animator
// nothing changes at all, not even baby2. Crying is cleared first, so a baby put to sleep does not
// cry when it is shown again.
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
    // The card changes hands half a second after the trigger, to meet the cashier's gesture;
    // swapping at once would put it in his hand before he reaches.
    Invoke("HideShopingCreditCard", kCardTaken);
}

void ReferenceManager_Shoping::HideShopingCreditCard() {
    SetShown(credit_card_soping, false);
    SetShown(credit_card_soping_man_hand, true);
}

// Switches off the map icons alone; the goods stay on their shelves. It runs from a delayed call,
// so the shelves are tested again here.
void ReferenceManager_Shoping::HideMapPoints() {
    if (!market_items_object) return;
    for (wm::Transform* item : market_items_object->transform()->children())
        ShowMarker(item->gameObject(), false);
}

// Touches only the marker component, never the object's own visibility. A null object, or one
// without a marker, is left alone.
void ReferenceManager_Shoping::ShowMarker(wm::GameObject* o, bool shown) {
    if (auto* marker = o ? o->GetComponent<wm::MiniMapMarker>() : nullptr) marker->SetEnabled(shown);
}
