/*
 * Puts the shower head in the hand once the house's washing flags allow it, and brings back the
 * item held before. A use that comes too early returns ahead of the sound, so nothing is heard or
 * changed.
 */
#include "chapters/house/ShowerPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ShowerPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void ShowerPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void ShowerPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    const int level = house->currentLevel;
    // The poop and pee levels have no shampoo: the soap is enough there.
    const bool noShampooLevel = level == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP || level == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
    // On a poop or pee level hasSoaped alone is enough; elsewhere hasSoaped true with hasShampooed
    // false still stops here.
    if (!house->hasShampooed && !(noShampooLevel && house->hasSoaped)) return;
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(55);
    if (house->swimtube_tub) house->SetMapPoint(house->swimtube_tub->transform()->position());
    house->HasBabyItem = true;
    // The former item has to be fetched before SetBabyItem replaces it.
    SetShown(house->GetBabyItem(), true);
    house->SetBabyItem(gameObject());
    gameObject()->SetActive(false);
    SetShown(house->soapHand, false);
    SetShown(house->shampooHand, false);
    SetShown(house->showerHand, true);
}
