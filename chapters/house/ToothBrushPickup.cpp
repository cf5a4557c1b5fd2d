#include "chapters/house/ToothBrushPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ToothBrushPickup)

void ToothBrushPickup::PickUpItem() {
    auto* house = ReferenceManager::Instance();
    // the brush at the basin is a step of the brushing level only; elsewhere it would end the level
    if (!house || house->currentLevel != VariableConstants::LEVEL_KID_TOOTH_BRUSH) return;
    PickupSounds::PickupAt(transform()->position());
    gameObject()->SetActive(false);
    SetShown(house->tooth_brush_hand, true);
    house->OnInstructionComplete();
}
