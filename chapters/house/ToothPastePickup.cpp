/*
 * On the brushing level a pick swaps the room paste for the hand models of paste and brush, then
 * starts the hand animation that carries the step on.
 */
#include "chapters/house/ToothPastePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ToothPastePickup)

void ToothPastePickup::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    // the paste's animation ends by completing a step: only the brushing level has that step
    if (!house || house->currentLevel != VariableConstants::LEVEL_KID_TOOTH_BRUSH) return;
    PickupSounds::PickupAt(transform()->position());
    gameObject()->SetActive(false);
    SetShown(house->tooth_paste_hand, true);
    SetShown(house->tooth_brush_hand, true);
    // The first child gets its own switch-off, so showing this object again would not bring it
    // back.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    house->DisableGlow(25);
    house->PlayHandToothPasteAnim();
}
