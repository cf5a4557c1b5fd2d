/*
 * Serves two uses, told apart by whether something is in hand. With a cloth held, PutCloth moves
 * it from the hand to the basket and, in the simple washing level, counts it; the last one sets
 * hasAllclothesInBasket. With empty hands, TakeFull requires that flag before the basket can be
 * carried to the machine. The controller holds the count and the flags, so they outlast each use.
 */
#include "chapters/house/BasketPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include <string>
#include <vector>

WM_REGISTER_COMPONENT(BasketPickup)

namespace {
using VC = VariableConstants;
constexpr int kClothes = 5, kMapMachine = 18;
constexpr float kUnusableAfterCloth = 1;

// Guards an index that comes from the controller: with five entries, 0 to 4 pass, while -1 and 5
// fail. The sign is tested before the cast, which would turn a negative number into a huge one.
bool InList(int index, const std::vector<wm::Ref<wm::GameObject>>& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}
}  // namespace

void BasketPickup::BindMethods(wm::MethodTable& t) {
    // PutCloth passes this name to Invoke, so the string must match there.
    t.Add("EnableCollider", &BasketPickup::EnableCollider);
}

void BasketPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("clothes_id", clothes_id);
}

void BasketPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (!house->HasBabyItem) return TakeFull(*house);
    if (house->hasBabyClothes) PutCloth(*house);
}

void BasketPickup::EnableCollider() { VC::EnableCollider(gameObject(), true); }

void BasketPickup::TakeFull(ReferenceManager& house) {
    // Nothing has changed yet at this point, so a basket refused as not full can be tried again.
    if (!house.hasAllclothesInBasket) return house.showErrorMsg();
    PickupSounds::PickupAt(transform()->position());
    house.HoldItem(gameObject());
    if (house.WMDoorAnim) house.WMDoorAnim->SetBool("isOpen", true);
    house.SetMapPoint(kMapMachine);
    house.activatePath(34);
    // The machine's pickup becomes usable now that the basket is on its way to it.
    VC::EnableCollider(house.WMPickup_.get(), true);
    gameObject()->SetActive(false);
    house.EnableGlow(49, true);
    house.hasBasket = true;
    SetShown(house.basketHand, true);
    house.PlayPickupAnimation(true);
    if (house.currentLevel == VC::LEVEL_WASH_CLOTHES_SIMPLE) VC::SetMessage(4);
}

void BasketPickup::PutCloth(ReferenceManager& house) {
    const int cloth = house.clothes_id;
    // The same index addresses the cloth in the hand and its twin in the basket, so both lists
    // must have it. On failure the cloth stays in hand.
    if (!InList(cloth, house.handWashClothes) || !InList(cloth, house.basketClothes)) {
        wm::Log::Warning("laundry basket: no cloth " + std::to_string(cloth) + " in the scene's lists");
        return;
    }
    PickupSounds::PickupAt(transform()->position());
    house.hasBabyClothes = house.HasBabyItem = false;
    SetShown(house.handWashClothes[static_cast<size_t>(cloth)], false);
    SetShown(house.basketClothes[static_cast<size_t>(cloth)], true);
    // The basket ignores uses for a second, so the tap that dropped the cloth cannot also act on
    // the basket with empty hands.
    VC::EnableCollider(gameObject(), false);
    Invoke("EnableCollider", kUnusableAfterCloth);
    house.DisableGlow(51);
    if (house.currentLevel != VC::LEVEL_WASH_CLOTHES_SIMPLE) return;
    // Counted before the comparison: with four already in, this cloth makes five, which fills the
    // basket and lights its glow again.
    if (++house.clothCount >= kClothes) {
        house.hasAllclothesInBasket = true;
        VC::SetMessage(3);
        house.EnableGlow(51, true);
        return;
    }
    VC::SetMessage(2);
    // The map point goes to the first cloth still active in list order, not to the nearest; if
    // none is active it stays as it was.
    for (const auto& next : house.babyRoomClothes)
        if (next && next->activeSelf()) return house.SetMapPoint(next->transform()->position());
}
