/*
 * Sorts a use by what the hand holds: empty hands take the finished mug, milk is poured or traded
 * for the mug, and the coffee pack goes in while isCoffeeAdded is false. Coffee and milk share
 * StartMilkAnim, told apart by isAddingCoffee. PlayCoffeeMakeAnim is registered by name and starts
 * the machine.
 */
#include "chapters/house/TeaMakerPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(TeaMakerPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void TeaMakerPickup::BindMethods(wm::MethodTable& t) {
    t.Add("PlayCoffeeMakeAnim", &TeaMakerPickup::PlayCoffeeMakeAnim);
}

void TeaMakerPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void TeaMakerPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (!house->HasBabyItem) {
        // Until the coffee is ready, empty hands do nothing and no sound plays.
        if (house->isCofeeReady) TakeMug(*house, true);
        return;
    }
    if (house->HoldsNamed("milk_pickup")) return PourMilk(*house);
    if (house->HoldsNamed("CoffeePack") && !house->isCoffeeAdded) {
        house->DisableGlow(48);
        PickupSounds::PickupAt(transform()->position());
        // Set before the shared animation starts; PourMilk sets it to false for the same call.
        house->isAddingCoffee = true;
        house->StartMilkAnim();
    }
}

void TeaMakerPickup::PourMilk(ReferenceManager& house) {
    house.DisableGlow(48);
    // Once isCofeeReady is set no milk is poured, even with isMilkAdded false: the use becomes the
    // swap below.
    if (!house.isMilkAdded && !house.isCofeeReady) {
        PickupSounds::PickupAt(transform()->position());
        house.isAddingCoffee = false;
        return house.StartMilkAnim();
    }
    if (!house.isCofeeReady) return;
    // the milk goes back and the mug is taken
    SetShown(house.milkHand, false);
    SetShown(house.milkKitchen, true);
    TakeMug(house, false);
}

// The mug leaves the machine for the hand; from empty hands with the sound and a hint glow.
void TeaMakerPickup::TakeMug(ReferenceManager& house, bool fromEmptyHands) {
    if (fromEmptyHands) PickupSounds::PickupAt(transform()->position());
    SetShown(house.mugHand, true);
    house.SetMapPoint(10);
    if (fromEmptyHands) house.DisableGlow(12);
    else VC::EnableCollider(house.tablePickup.get(), false);
    SetShown(house.mugMachine, false);
    house.HoldItem(house.mugMachine.get());
    house.EnableGlow(40, !fromEmptyHands);
    VC::SetMessage(7);
}

void TeaMakerPickup::PlayCoffeeMakeAnim() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Without a child there is nothing to switch on, but the animation starts all the same.
    if (gameObject()->transform()->childCount() > 0) gameObject()->transform()->GetChild(0)->gameObject()->SetActive(true);
    house->StartMakingCoffeeAnim();
}
