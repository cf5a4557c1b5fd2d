/*
 * Handles a pick on either kind of first-aid kit, as isOpenEnable decides: one plays its opening
 * and stays in the scene, the other is swapped for the kit in the hand.
 */
#include "chapters/puppy/MediKit.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(MediKit)

void MediKit::visit(wm::FieldVisitor& v) { v.field("isOpenEnable", isOpenEnable); }

void MediKit::PickUpItem() {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog) return;
    if (isOpenEnable) {
        puppy::Click();
        // Enabling the first child's animator sets the opening going. The kit object stays active.
        if (transform()->childCount() > 0)
            if (auto* animator = transform()->GetChild(0)->gameObject()->GetComponent<wm::Animator>()) animator->SetEnabled(true);
        dog->SetInstruction(9);
        return;
    }
    if (auto* kit = References::Slot(refs->ItemInHandParent, 4)) kit->SetActive(true);
    // The controller's flag is set before this object is switched off.
    dog->isPlayerHasMediKit = true;
    gameObject()->SetActive(false);
}
