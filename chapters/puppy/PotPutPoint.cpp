/*
 * Swaps the carried pot for the one standing in the scene, using fixed child positions: right-hand
 * slot 3 goes dark, stage 3 of level index 1 is hidden and its stage 0 appears. No instruction is
 * given here; isPlayerPutPot is what records the step.
 */
#include "chapters/puppy/PotPutPoint.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(PotPutPoint)

void PotPutPoint::visit(wm::FieldVisitor& v) {
    v.field("isBowIsEmpty", isBowIsEmpty);
    v.field("itemCode", itemCode);
}

void PotPutPoint::PickUpItem() {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog) return;
    puppy::Click();
    if (auto* point = refs->Stage(1, 3)) point->SetActive(false);
    if (auto* pot = References::Slot(refs->ItemInHandParent, 3)) pot->SetActive(false);
    if (auto* pot = refs->Stage(1, 0)) pot->SetActive(true);
    SetShown(refs->poop_pot, false);
    // The collider switched off sits on poop_pot's parent, so a pot without a parent skips this.
    if (refs->poop_pot && refs->poop_pot->transform()->parent())
        puppy::SetCollider(refs->poop_pot->transform()->parent()->gameObject(), false);
    dog->isPlayerPutPot = true;
}
