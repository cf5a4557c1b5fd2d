/*
 * Toggles a soap between its place and the hand. Held decides the direction: with a soap in hand a
 * use puts it back, otherwise taking one needs empty hands and a baby in the tub.
 */
#include "chapters/house/SoapPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(SoapPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void SoapPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

bool SoapPickup::Held(const ReferenceManager& house) {
    // BabyItem is not cleared on putting back, so HasBabyItem must be checked with it.
    return house.HoldsNamed("Soap") ||
           (house.HasBabyItem && house.soapWashroom2 && house.BabyItem == house.soapWashroom2);
}

void SoapPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    // Any id but 0, the default 48 included, means the second soap.
    const wm::Ref<wm::GameObject>& room = id == 0 ? house->soapWashroom : house->soapWashroom2;
    // This comes before the empty-hands test, which a held soap would fail.
    if (Held(*house)) {
        house->HasBabyItem = false;
        SetShown(room, true);
        SetShown(house->soapHand, false);
        return;
    }
    if (house->HasBabyItem || !house->isBabyInTub) return;
    PickupSounds::PickupAt(transform()->position());
    if (house->hasSoaped) return;
    house->HasBabyItem = true;
    if (house->swimtube_tub) house->SetMapPoint(house->swimtube_tub->transform()->position());
    house->DisableGlow(54);
    house->activatePath(29);
    house->SetBabyItem(room);
    SetShown(room, false);
    SetShown(house->soapHand, true);
}
