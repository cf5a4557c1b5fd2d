#include "chapters/house/ToyPickup.h"

#include <string>

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/ToyHands.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(ToyPickup)

namespace {
using VC = VariableConstants;

constexpr int kBabyGlow = 2, kMapCradle = 1, kPathToBaby = 61;
}  // namespace

void ToyPickup::visit(wm::FieldVisitor& v) { v.field("id", id); }

void ToyPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !ToyHands::Holds(*house, id)) return;
    if (house->HasBabyItem) {
        if (!house->isToy) return;  // a toy never shares the hand with another item
        gameObject()->SetActive(false);
        ToyHands::Swap(*house, id);
        VC::SetMessage(1);
        return;
    }
    PickupSounds::PickupAt(transform()->position());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    gameObject()->SetActive(false);
    ToyHands::Take(*house, id);
    VC::SetMessage(1);
    house->EnableGlow(kBabyGlow, false);
    if (house->currentLevel == VC::LEVEL_KID_GIVE_TOYS_TO_BABY) {
        house->OnInstructionComplete();  // its list's next step leads to Jack, who takes the toy
    } else if (house->currentLevel == VC::LEVEL_FIND_TOY_SIMPLE) {
        house->SetMapPoint(kMapCradle);
        // The toy level always asks for the truck, so every first pick is reported as it.
        if (auto* analytics = AnalyticsManager::Instance())
            analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":PickedYellowTruck");
    } else {
        if (house->baby) house->SetMapPoint(house->baby->transform()->position());
        house->activatePath(kPathToBaby);
    }
}
