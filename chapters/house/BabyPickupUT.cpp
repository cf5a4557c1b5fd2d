/*
 * Lifts the baby in a single use. With something already held it only sounds an error; otherwise
 * it records the held item, swaps the scene's baby for the one in the arms and completes the
 * instruction.
 */
#include "chapters/house/BabyPickupUT.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BabyPickupUT)

void BabyPickupUT::visit(wm::FieldVisitor& v) { v.field("id", id); }

void BabyPickupUT::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) return PickupSounds::ErrorAt(transform()->position());
    // Without the sound manager or its clip, both the sound and the stop of the crawling are
    // skipped, but the pickup goes on.
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->pickup_clip) {
        PickupSounds::ClipAt(sounds->pickup_clip, transform()->position(), kBabyVolume);
        sounds->StopMSound();  // the crawling stops once she holds him
    }
    house->HoldItem(gameObject());
    house->PlayPickupAnimation(true);
    house->hasBabyInHands = true;
    SetShown(house->babyHandDiaper, true);
    // The parent is hidden rather than this object, so whatever else sits under it disappears too.
    if (wm::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    SetShown(house->babyHand, true);
    house->OnInstructionComplete();
}
