/*
 * Handles both uses of the pram, choosing by what the hands and the pram hold. PutBabyIn leaves
 * the flags as PushAway needs them, so two uses in a row put the baby in and then push the pram
 * out.
 */
#include "chapters/house/PramPickup.h"

#include <vector>

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "player/Baby.h"

WM_REGISTER_COMPONENT(PramPickup)

namespace {
constexpr int kMapStreet = 54, kPathOut = 50, kPathStreet = 51;  // the pram's spot in the street

}  // namespace

void PramPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // Empty hands with an empty pram match neither branch, so nothing happens.
    if (!house->HasBabyItem && house->has_baby_in_pram)
        PushAway(*house);
    else if (house->hasBabyInHands)
        PutBabyIn(*house);
}

void PramPickup::PushAway(ReferenceManager& house) {
    PickupSounds::PickupAt(transform()->position());
    house.BabyItem = gameObject();
    house.HasBabyItem = true;
    // PutBabyIn moved this same baby object into the pram, so it goes back to its cradle pose
    // before being hidden below.
    house.MoveBabytoCradle();
    house.PlayHandPramAnimation(true);
    house.SetMapPoint(kMapStreet);
    house.activatePath(std::vector<int>{kPathOut, kPathStreet});
    if (auto* sounds = SoundsManager::Instance()) sounds->SetPramSound(sounds->baby_pram_sound, kPramSoundVolume);
    SetShown(house.pram, false);
    SetShown(house.pram_hand, true);
    if (house.pram_hand)
        if (auto* collider = house.pram_hand->GetComponent<wm::Collider>()) collider->SetEnabled(false);
    house.is_picking_baby_pram = true;
    SetShown(house.hands, false);
    SetShown(house.baby, false);
    house.OnPramPicking();
}

void PramPickup::PutBabyIn(ReferenceManager& house) {
    house.hasBabyInHands = false;
    // Together with has_baby_in_pram below, this makes the next use take the PushAway branch.
    house.HasBabyItem = false;
    SetShown(house.babyHand, false);
    SetShown(house.baby, true);
    house.has_baby_in_pram = true;
    // Without a Baby component the baby still counts as in the pram; it is just not moved to the
    // pose.
    if (house.baby)
        if (auto* baby = house.baby->GetComponent<Baby>()) {
            const ObjectPosition& pose = baby->transform4;
            house.MoveObjectToOtherPosition(house.baby.get(), nullptr, true, false, pose.localPosition,
                                            pose.localRotaion, pose.localScale);
        }
    VariableConstants::SetMessage(2);
    house.PlayPickupAnimation(false);
}
