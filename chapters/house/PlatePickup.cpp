#include "chapters/house/PlatePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(PlatePickup)

namespace {
using VC = VariableConstants;
}  // namespace

void PlatePickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void PlatePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    if (!house->isHandWashed) return house->showErrorMsg();
    PickupSounds::PickupAt(transform()->position());
    house->HoldItem(gameObject());
    gameObject()->SetActive(false);
    house->hasChicken = true;
    SetShown(house->chickenHand, true);
    house->PlayPickupAnimation(true);
    const float roasted = house->isChickenRoasted ? 1.0f : 0.0f;
    VC::SetMateraial(house->chickenHand.get(), roasted);
    VC::SetMateraial(house->chickenTable.get(), roasted);
    VC::SetMessage(2);
}
