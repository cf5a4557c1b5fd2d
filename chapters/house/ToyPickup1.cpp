/*
 * The room object itself travels with the player: a pick parents it under the hand's holder while
 * a hand model is shown, and a drop returns it to its former parent and hands it to physics. The
 * carried and falling flags keep a stray drop or collision from acting on a toy at rest.
 */
#include "chapters/house/ToyPickup1.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/ToyHands.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

WM_REGISTER_COMPONENT(ToyPickup1)

void ToyPickup1::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("houseRotation", houseRotation);
    v.field("dropPosition", dropPosition);
    v.field("dropRotation", dropRotation);
    v.field("dropScale", dropScale);
    v.field("isDropable", isDropable);
}

void ToyPickup1::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) {
        if (!house->isToy || !ToyHands::Holds(*house, id)) return;
        gameObject()->SetActive(false);
        if (isDropable) MoveToHand(*house);
        ToyHands::Swap(*house, id);
        // The toy now in the hand is the one a drop lets fall.
        house->BabyItem = gameObject();
        // Holds has already proved that the id is in range and the entry is set, so it can index
        // directly.
        house->currentHandItem = house->handToys[static_cast<size_t>(id)];
        VariableConstants::SetMessage(1);
        return;
    }
    // Only droppable toys use a hand model; the others skip this check and return below once they
    // are marked as held.
    if (isDropable && !ToyHands::Holds(*house, id)) return;
    PickupSounds::PickupAt(transform()->position());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    gameObject()->SetActive(false);
    if (!isDropable) return;
    MoveToHand(*house);
    ToyHands::Take(*house, id);
    VariableConstants::SetMessage(1);
    house->currentHandItem = house->handToys[static_cast<size_t>(id)];
}

void ToyPickup1::MoveToHand(ReferenceManager& house) {
    // A kinematic body is not moved by forces or gravity, so the toy stays at its place in the
    // holder.
    SetKinematic(true);
    carried_ = true;
    wm::Transform* t = transform();
    // The parent must be saved before SetParent replaces it, since DropItem puts the toy back
    // under it.
    house.itempreParent = t->parent();
    if (house.HandDropableObjectParent) t->SetParent(house.HandDropableObjectParent.get());
    // These values are relative to the parent, so they are set after the change of parent.
    t->SetLocalPosition(dropPosition);
    t->SetLocalScale(dropScale);
    t->SetLocalEulerAngles(dropRotation);
}

void ToyPickup1::DropItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !carried_) return;
    carried_ = false;
    transform()->SetParent(house->itempreParent.get());
    isDropingItem = true;
    SetKinematic(false);
    if (house->BabyItem) house->BabyItem->SetActive(true);
    if (house->currentHandItem) house->currentHandItem->SetActive(false);
}

void ToyPickup1::OnCollisionEnter(const wm::Collision&) {
    // Only the first contact after a drop sets the landing rotation; later bumps leave the toy as
    // it lies.
    if (!isDropingItem) return;
    isDropingItem = false;
    transform()->SetLocalEulerAngles(houseRotation);
}

void ToyPickup1::SetKinematic(bool kinematic) {
    if (auto* body = gameObject()->GetComponent<wm::Rigidbody>()) body->isKinematic = kinematic;
}
