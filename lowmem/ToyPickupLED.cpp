/*
 * Puts a toy from the room into the player's hand, or exchanges it for the toy already held. What
 * is held is recorded in ReferenceManagerLED, and its roomToys and handToys lists are read with
 * the same toy index.
 */
#include "lowmem/ToyPickupLED.h"

#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(ToyPickupLED)

namespace {
void ShowAt(const std::vector<wm::Ref<wm::GameObject>>& list, int index, bool shown) {
    // An index outside the list changes nothing: the default id 57 has no effect on a list of five
    // toys.
    if (index >= 0 && index < static_cast<int>(list.size())) SetShown(list[static_cast<size_t>(index)], shown);
}
}  // namespace

void ToyPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void ToyPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    // Only a toy in hand swaps; the pacifier or the music player leave this toy where it is.
    if (!house || (house->HasBabyItem && !house->isToy)) return;
    gameObject()->SetActive(false);
    if (house->HasBabyItem) {
        // The old toy has to be put back before Hold overwrites selectedToyId. Holding toy 2 and
        // taking toy 4 shows room toy 2, hides hand toy 2, then shows hand toy 4.
        ShowAt(house->roomToys, house->selectedToyId, true);
        ShowAt(house->handToys, house->selectedToyId, false);
        Hold(*house);
        return;
    }
    ReferenceManagerLED::PickupSound(*transform());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    Hold(*house);
    house->EnableGlow(2, false);
    if (house->currentLevel == VariableConstants::LEVEL_FIND_TOY_SIMPLE)
        house->SetMapPoint(1);
    else if (house->baby)
        house->SetMapPoint(house->baby->transform()->position());
    house->activatePath(61);
}

void ToyPickupLED::Hold(ReferenceManagerLED& house) {
    house.selectedToyId = id;
    ShowAt(house.handToys, id, true);
    house.isToy = true;
    house.SetMessage(1);
}

}  // namespace led
