/*
 * One use of the tap starts the water animation and its sound, then makes the tub usable. The
 * level and the controller's progress flags decide whether the tap may run and which message
 * follows.
 */
#include "chapters/house/TubFillPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "core/SoundsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"

WM_REGISTER_COMPONENT(TubFillPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
constexpr int kMapSwimTube = 51;
}  // namespace

void TubFillPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void TubFillPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->DisableGlow(24);
    const int level = house->currentLevel;
    // The diaper level needs both earlier steps done and a tub not yet filled; the poop level
    // needs none of these.
    const bool bath = level == VC::LEVEL_DIAPER_AND_WASH_BABY && house->isHandWashed && house->isThrownToBasket &&
                      !house->isTubFilled;
    if (!bath && level != VC::LEVEL_WASH_BABY_AND_CLEAN_POOP) return;
    // With its collider off, the tap can't be used again while the water runs.
    VC::EnableCollider(gameObject(), false);
    house->startTubWaterAnim();
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->milkpouringSound2) sounds->milkpouringSound2->Play();
    VC::EnableCollider(house->tub.get(), true);
    if (bath) {
        VC::SetMessage(4);
        house->SetMapPoint(kMapSwimTube);
        house->activatePath(13);
    } else {
        // The message depends on whether the baby already sits in the tub.
        VC::SetMessage(house->isBabyInTub ? 2 : 1);
    }
}
