/*
 * A use plays the food sound at the dish and then hands the dish to the controller's
 * StartPickUpAnim. initAgain is bound by name, so it can be called through the method table.
 */
#include "chapters/house/FruitPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(FruitPickup)

namespace {
using VC = VariableConstants;
}  // namespace

void FruitPickup::BindMethods(wm::MethodTable& t) {
    t.Add("initAgain", &FruitPickup::initAgain);
}

void FruitPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void FruitPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // A missing singleton or clip costs only the sound; the bite still starts.
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->food_sound)
        PickupSounds::ClipAt(sounds->food_sound, transform()->position(), PickupSounds::kPickupVolume);
    house->StartPickUpAnim(gameObject());
}

void FruitPickup::initAgain() { gameObject()->SetActive(true); }
