/*
 * Taking the blanket records it as the held item, hides it, closes the wardrobe, shows the copy in
 * the hand and guides the player to the cradle. The controller's milk flag and level type decide
 * whether it may be taken, and the level type also picks the message.
 */
#include "chapters/house/BlanketPickup.h"

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BlanketPickup)

namespace {
using VC = VariableConstants;

constexpr int kPathToCradle = 20, kMapCradle = 1;

// The step text that taking the blanket shows in level type `level`.
int StepFor(int level) {
    if (level == VC::LEVEL_Watch_TV) return 1;
    return level == VC::LEVEL_FEEDER_AND_BLANKET_TV ? 8 : 9;
}
}  // namespace

void BlanketPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Full hands refuse in any level. With empty hands and no milk given, the TV level still
    // passes, while the others sound the error.
    if (house->HasBabyItem || (!house->hasGivenMilk && house->currentLevel != VC::LEVEL_Watch_TV))
        return PickupSounds::ErrorClick();
    PickupSounds::PickupAt(transform()->position());
    house->HasBabyItem = true;
    // The TV level can arrive here with the flag unset, so from now on the milk counts as given
    // there too.
    house->hasGivenMilk = true;
    house->BabyItem = gameObject();
    gameObject()->SetActive(false);
    // Closing the doors is optional: without the manager, the wardrobe or its component, the
    // blanket is still taken.
    if (auto* env = EnvironmentManager::Instance(); env && env->wardrobe_dr)
        if (auto* wardrobe = env->wardrobe_dr->GetComponent<OpenWardrobe>()) wardrobe->SetupDoors(false);
    if (house->handBlanket) house->handBlanket->SetActive(true);
    VC::SetMessage(StepFor(house->currentLevel));
    house->activatePath(kPathToCradle);
    house->SetMapPoint(kMapCradle);
}
