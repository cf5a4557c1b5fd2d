/*
 * Each pick hides the toast in the room and shows its counterpart on the hand model through the
 * shared controller. With empty hands, id 0 opens the butter step; with full hands only id 1 acts,
 * stacking the second bread and opening the way to the table.
 */
#include "chapters/house/ToastPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ToastPickup)

namespace {
using VC = VariableConstants;

// The hand model's first child is the second bread on top of the first.
void ShowFirstChild(wm::GameObject* hand) {
    // GetChild(0) needs at least one child, so a missing or childless hand model is skipped.
    if (hand && hand->transform()->childCount() > 0) hand->transform()->GetChild(0)->gameObject()->SetActive(true);
}
}  // namespace

void ToastPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ToastPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // This leaves before the sound below, so the stacking path does not play it.
    if (house->HasBabyItem) return TakeOverFirst(*house);
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    if (id == 0) {
        house->EnableGlow(65, true);
        SetShown(house->toast_1_hand, true);
        gameObject()->SetActive(false);
        VC::EnableCollider(house->butter_jar.get(), true);
    } else {
        ShowFirstChild(house->toast_1_hand.get());
        gameObject()->SetActive(false);
    }
    VC::SetMessage(1);
    house->EnableGlow(70, true);
}

void ToastPickup::TakeOverFirst(ReferenceManager& house) {
    // With the hands full, any other id changes nothing and the toast stays in the room.
    if (id != 1) return;
    house.HoldItem(gameObject());
    ShowFirstChild(house.toast_1_hand.get());
    gameObject()->SetActive(false);
    VC::EnableCollider(house.tablePickup.get(), true);
    house.has_toast_plate = true;
    house.EnableGlow(32, true);
    VC::SetMessage(4);
    house.SetMapPoint(10);
}
