/*
 * The washing machine serves two flows, chosen by what is held and by the level. A held basket
 * first opens the door and then is emptied into the drum, after which the wash starts by a delayed
 * call. On the baby level, empty hands first stop the drum and open the door, then take the baby
 * out. The controller's animators hold the door and drum state, so no copy is kept here.
 */
#include "chapters/house/WMPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(WMPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;

void StopWashSound() {
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->wmSound) sounds->wmSound->Stop();
}
}  // namespace

void WMPickup::BindMethods(wm::MethodTable& t) {
    // Invoke finds this method by its registered name, so the string here and the one in
    // LoadBasket must match.
    t.Add("PlayWashingMaching", &WMPickup::PlayWashingMaching);
    t.Add("EnableCollider", &WMPickup::EnableCollider);
}

void WMPickup::visit(wm::FieldVisitor& v) {
    v.field("drumAnim", drumAnim);
    v.field("doorAnim", doorAnim);
    v.field("clothes_id", clothes_id);
    v.field("id", id);
}

// A missing animator reads as a closed door, so the steps that need an open one are not reached.
bool WMPickup::DoorOpen(const House& house) { return house.WMDoorAnim && house.WMDoorAnim->GetBool("isOpen"); }

void WMPickup::SetDoor(const House& house, bool open) {
    if (house.WMDoorAnim) house.WMDoorAnim->SetBool("isOpen", open);
}

bool WMPickup::DrumTurns(const House& house) { return house.VMRotatorAnim && house.VMRotatorAnim->GetBool("isOpen"); }

void WMPickup::StopDrum(const House& house) {
    if (house.VMRotatorAnim) house.VMRotatorAnim->SetBool("isOpen", false);
}

void WMPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    PickupSounds::PickupAt(transform()->position());
    if (house->HasBabyItem) {
        if (house->HoldsNamed("Basket") || house->hasBasket) LoadBasket(*house);  // the baby room's basket too
    } else if (house->currentLevel != VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) {
        // Empty hands can start the wash only after clothes were loaded.
        if (!house->hasclothesinWM) return;
        house->DisableGlow(50);
        SetDoor(*house, false);
        house->StartWMPlayAnim();
    } else {
        BabyLevel(*house);
    }
}

void WMPickup::LoadBasket(House& house) {
    house.DisableGlow(49);
    // The first use with the basket only opens the door.
    if (!DoorOpen(house)) {
        SetDoor(house, true);
        return;
    }
    SetShown(house.basketHand, false);
    SetShown(house.basketWashroom, true);
    SetShown(house.whashingmachineClothes, true);
    SetDoor(house, false);
    // The basket now stands in the washroom, so the hands are free for the next item.
    house.HasBabyItem = false;
    house.hasclothesinWM = true;
    VC::SetMessage(5);
    // The delay comes between the door's closing and the start of the wash animation.
    Invoke("PlayWashingMaching", kWashDelay);
}

void WMPickup::BabyLevel(House& house) {
    if (!house.isBabyInTheWM) return;
    // A turning drum or a closed door costs one use to stop and open; the baby is taken on the
    // next.
    if (DrumTurns(house) || !DoorOpen(house)) {
        // The drum must be read before StopDrum clears the flag, or the wash sound would play on.
        if (DrumTurns(house)) StopWashSound();
        StopDrum(house);
        SetDoor(house, true);
        VC::SetMessage(2);
        return;
    }
    // The held item is the baby's object, not this machine.
    house.HoldItem(house.babyWM);
    SetShown(house.babyWM, false);
    SetShown(house.babyHand, true);
    if (auto* sounds = SoundsManager::Instance()) sounds->StopPreviousSound();
    if (house.babyAnimHand) house.babyAnimHand->SetBool("isIdle2", true);
    // Clearing this makes further uses on the baby level return at once, so the baby is taken only
    // once.
    house.isBabyInTheWM = false;
    house.hasBabyInHands = true;
    if (auto* renderer = house.diapperCrib2 ? house.diapperCrib2->GetComponent<wm::Renderer>() : nullptr)
        renderer->SetEnabled(true);
    house.PlayPickupAnimation(true);
    VC::SetMessage(3);
    house.activatePath(16);
    house.SetMapPoint(1);
}

void WMPickup::PlayWashingMaching() {
    // The controller is looked up again because this runs later, when it may be gone.
    if (auto* house = House::Instance()) house->StartWMPlayAnim();
}

void WMPickup::EnableCollider() { VC::EnableCollider(gameObject(), true); }
