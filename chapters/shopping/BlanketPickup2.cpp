/*
 * Swaps the blanket for the one in the hand, shuts the wardrobe's doors if the house has them,
 * turns off glow 1 and closes the step.
 */
#include "chapters/shopping/BlanketPickup2.h"

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(BlanketPickup2)

bool BlanketPickup2::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.handBlanket, true);
    if (auto* rooms = EnvironmentManager::Instance(); rooms && rooms->wardrobe_dr)
        if (auto* wardrobe = rooms->wardrobe_dr->GetComponent<OpenWardrobe>()) wardrobe->SetupDoors(false);
    c.DisableGlow(1);
    return true;
}
