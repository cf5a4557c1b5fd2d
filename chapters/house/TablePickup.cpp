/*
 * Picks by flags and held name which of four items is put down; the tests run in order and the
 * first that fits wins. The helpers clear HasBabyItem, swap the hand's model for the table's and
 * set the hints. A roasted chicken ends the level, toasts or jam start the kid eating, and the cup
 * leads on to the tea pack.
 */
#include "chapters/house/TablePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(TablePickup)

namespace {
using VC = VariableConstants;
}  // namespace

void TablePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void TablePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Played before the hand is checked, so a use with empty hands is heard too.
    if (house->fpsPlayer) PickupSounds::PickupAt(house->fpsPlayer->transform()->position());
    if (!house->HasBabyItem) return;
    if (house->hasChicken) return PutChicken(*house);
    // An unwashed cup falls through to the later tests and, if none fits, stays in the hand.
    if (house->hasCup && house->isWashed) return PutCup(*house);
    if (house->has_toast_plate && house->HoldsNamed("toast2")) return ServeToasts(*house);
    if (house->has_jam && house->HoldsNamed("Jam")) return PutJam(*house);
}

void TablePickup::PutChicken(ReferenceManager& house) {
    house.DisableGlow(32);
    SetShown(house.chickenTable, true);
    SetShown(house.chickenHand, false);
    house.PlayPickupAnimation(false);
    // hasChicken is tested first in PickUpItem, so left set it would claim whatever is brought
    // next.
    house.hasChicken = house.HasBabyItem = false;
    // The flag becomes 1 or 0 and goes to both models, so hand and table agree.
    const float roasted = house.isChickenRoasted ? 1.0f : 0.0f;
    if (auto* steam = house.chickenSteamTable.get()) house.isChickenRoasted ? steam->Play() : steam->Stop();
    VC::SetMateraial(house.chickenHand.get(), roasted);
    VC::SetMateraial(house.chickenTable.get(), roasted);
    // A raw chicken can be put down too, but it does not end the level.
    if (house.isChickenRoasted) house.ShowCompleteDialog();
}

void TablePickup::PutCup(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    house.HasBabyItem = false;
    VC::EnableCollider(gameObject(), false);
    // The active hand model tells which cup is carried; the first is checked before the second.
    if (house.cupHand1 && house.cupHand1->activeSelf()) {
        SetShown(house.cup1Table, true);
        SetShown(house.cupHand1, false);
    } else if (house.cupHand2 && house.cupHand2->activeSelf()) {
        SetShown(house.cup2Table, true);
        SetShown(house.cupHand2, false);
        VC::SetMateraial(house.cup2Table.get(), house.isCup2Cleen ? 1.0f : 0.0f);
    }
    house.DisableGlow(28);
    house.EnableGlow(41, true);
    VC::SetMessage(3);
    house.SetMapPoint(0);
    house.hasCup = false;
    house.Rotate_to_Position(house.teaPack.get(), house.fpsPlayer.get());
}

void TablePickup::ServeToasts(ReferenceManager& house) {
    house.has_toast_plate = house.HasBabyItem = false;
    SetShown(house.toasts_plate_hand, false);
    house.PlayPickupAnimation(false);
    for (const auto* shown : {&house.breads_plate, &house.toast_1_in_plate, &house.toast_2_pn_plate})
        SetShown(*shown, true);
    VC::SetMessage(5);
    SetShown(house.toast_1_hand, false);
    house.DisableGlow(32);
    house.is_plate_on_table = true;
    house.SetMapPoint(10);
    house.is_jam_on_table = true;
    house.PlayKidEatAnim();
    VC::EnableCollider(house.breads_plate.get(), false);
}

void TablePickup::PutJam(ReferenceManager& house) {
    // has_jam stays set, so clearing HasBabyItem is what stops the next empty-handed use before it
    // gets here.
    house.HasBabyItem = false;
    SetShown(house.jam_hand, false);
    SetShown(house.jam_table, true);
    VC::SetMessage(7);
    house.SetMapPoint(10);
    house.is_jam_on_table = true;
    house.DisableGlow(32);
    house.PlayKidEatAnim();
}
