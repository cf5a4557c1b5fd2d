/*
 * Takes the plate at the current index into the hand, then starts the tap through a delayed call.
 * The flags set here let the tap wash it and, once isWashed is true, let PlateStandPickup accept
 * it.
 */
#include "chapters/house/PlateWashPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PlateWashPickup)

void PlateWashPickup::BindMethods(wm::MethodTable& t) { t.Add("StartWater", &PlateWashPickup::StartWater); }

void PlateWashPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->isWashed || house->HasBabyItem || !house->all_plates_soaped) return;
    PickupSounds::PickupAt(transform()->position());
    house->BabyItem = house->plate_hand_right;
    house->HasBabyItem = true;
    house->isWashable = true;
    // Blocks another use while this plate is in hand; PlateStandPickup enables the plate_wash
    // collider again.
    VariableConstants::EnableCollider(gameObject(), false);
    house->hasChicken = true;
    const int plate = house->current_plate_id;
    if (plate >= 0 && plate < static_cast<int>(house->plates_for_wash.size()) && house->plates_for_wash[plate])
        house->plates_for_wash[plate]->SetActive(false);
    if (house->plate_hand_right) {
        house->plate_hand_right->SetActive(true);
        VariableConstants::SetMateraial(house->plate_hand_right.get(), 0);
    }
    house->isWashed = false;
    house->DisableGlow(36);
    // The string must match the name added in BindMethods, because the delayed call finds the
    // method by it.
    Invoke("StartWater", 0.5f);
}

void PlateWashPickup::StartWater() {
    if (auto* house = ReferenceManager::Instance()) house->OnbtnClicked();
}
