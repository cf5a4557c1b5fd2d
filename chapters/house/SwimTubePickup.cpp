/*
 * Takes the tube from either of its two places and prepares the house for where it goes next. From
 * the tub it heads for the washing machine, otherwise for the tub. Both ways end with the hand's
 * tube shown and hasSwimTube set.
 */
#include "chapters/house/SwimTubePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SwimTubePickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
constexpr int kMapTub = 52;
constexpr int kMapMachine = 18;  // the tube goes back on the washing machine
}  // namespace

void SwimTubePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void SwimTubePickup::PickUpItem() {
    auto* house = House::Instance();
    // A tub still filling is enough: startTubFilling alone passes, but unwashed hands or a held
    // item do not.
    if (!house || house->HasBabyItem || !house->isHandWashed || !(house->isTubFilled || house->startTubFilling)) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    // The name is the only mark of the tube in the tub; renamed, it would take the other branch.
    if (gameObject()->name() == "SwimtubeTub") {
        gameObject()->SetActive(false);
        VC::EnableCollider(house->tubePutObject.get(), true);
        SetShown(house->tubeHand, true);
        SetShown(house->swimtube_tub, false);
        house->SetMapPoint(kMapMachine);
        house->activatePath(12);
    } else {
        VC::EnableCollider(house->tub.get(), true);
        gameObject()->SetActive(false);
        VC::EnableCollider(house->faceCollider.get(), true);
        VC::EnableCollider(house->diapperCrib.get(), false);
        VC::EnableCollider(house->tubePutObject.get(), true);
        SetShown(house->tubeHand, true);
        VC::SetMessage(5);
        house->SetMapPoint(kMapTub);
        house->activatePath(44);
    }
    house->hasSwimTube = true;
}
