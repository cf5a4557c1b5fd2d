/*
 * Picking up a cloth hands it to the house controller as the held item, hides the one in the scene
 * and shows the hand model with the same clothes_id. The current level then decides whether the
 * map points to the basket or to the washbasin.
 */
#include "chapters/house/WashClothPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(WashClothPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
constexpr int kMapWashbasin = 12, kMapRoomBasket = 46;  // the hand wash; the laundry of the baby room
}  // namespace

void WashClothPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
    v.field("clothes_id", clothes_id);
}

void WashClothPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    house->hasBabyClothes = true;
    VC::EnableCollider(house->faceCollider.get(), true);
    house->clothes_id = clothes_id;
    // An id outside the list, such as -1, or 3 with three models, only leaves the hand model
    // unshown; the rest of the pickup still runs.
    if (clothes_id >= 0 && static_cast<size_t>(clothes_id) < house->handWashClothes.size())
        SetShown(house->handWashClothes[static_cast<size_t>(clothes_id)], true);
    house->EnableGlow(51, false);
    const bool toBasket = house->currentLevel == VC::LEVEL_WASH_CLOTHES_SIMPLE;
    house->SetMapPoint(toBasket ? kMapRoomBasket : kMapWashbasin);
    if (toBasket) VC::SetMessage(1);
}
