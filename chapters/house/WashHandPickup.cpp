/*
 * Starts the hand-washing animation that belongs to the picked basin, told apart by its object
 * name, once the state of the level calls for washing.
 */
#include "chapters/house/WashHandPickup.h"

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(WashHandPickup)

void WashHandPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // isPooped does not count by itself: isPoopFlushed must be set too, unless one of the other
    // two conditions holds.
    const bool due = house->isThrownToBasket || (house->isPooped && house->isPoopFlushed) ||
                     house->currentLevel == VariableConstants::LEVEL_CHICKEN_OVEN;
    if (!due) return;
    house->DisableGlow(6);
    house->EnableGlow(3, false);
    const std::string& name = gameObject()->name();
    if (name == "WashEmptyHand2") {
        house->StartWashHandAnim3();
    } else if (name == "WashEmptyHand") {
        if (house->currentLevel == VariableConstants::LEVEL_DIAPER_CHANGE_SIMPLE)
            VariableConstants::LogFBEvent(VariableConstants::level_2_events[2]);
        house->StartWashHandAnim();
    }
}
