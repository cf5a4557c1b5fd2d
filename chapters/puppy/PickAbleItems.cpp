/*
 * Moves a picked item into a hand by showing the holder's child at the item's code, hiding the
 * others first so one model shows, then tells the controller and hides the item itself.
 */
#include "chapters/puppy/PickAbleItems.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PickAbleItems)

void PickAbleItems::visit(wm::FieldVisitor& v) { v.field("itemCode", itemCode); }

void PickAbleItems::PickUpItem() {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog) return;
    puppy::Click();
    // Taken before the sign is dropped, so the controller still learns which hand: code -2 shows
    // left slot 2 but replies -2.
    const int reply = itemCode;
    if (itemCode < 0) {
        puppy::HideChildren(refs->ItemLeftHandParent);
        itemCode = -itemCode;  // kept positive from now on
        SetShown(References::Slot(refs->ItemLeftHandParent, itemCode), true);
    } else {
        refs->EmptyRightHand();
        SetShown(References::Slot(refs->ItemInHandParent, itemCode), true);
        // ParticleAtBoneThrowPoint ignores the player until this is set.
        if (itemCode == 6) refs->has_bone_in_hand = true;
    }
    dog->PickUpItemReponseHandler(reply);
    gameObject()->SetActive(false);
}
