/*
 * Moves the feeder between counter and hand without wash or milk stages, so its parts and hand
 * model get the dirty look throughout. With empty hands a use takes it; with something held the
 * use counts as putting it back, and is accepted only if that item is named "Feeder". Either
 * accepted use ends by completing the instruction.
 */
#include "chapters/house/FeederPickupUT.h"

#include "chapters/house/FeederLook.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(FeederPickupUT)


void FeederPickupUT::visit(wm::FieldVisitor& v) {
    v.field("cover1", cover1);
    v.field("cover2", cover2);
    v.field("botle", botle);
}

void FeederPickupUT::Start() { SetShown(cover2, false); }

void FeederPickupUT::OnEnable() {
    FeederLook::Set(botle, false);
    if (!cover1 || !cover2) return;
    FeederLook::Set(cover1, false);
    FeederLook::Set(cover2, false);
    SetShown(cover1, true);
    SetShown(cover2, false);
}

void FeederPickupUT::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) {
        // An unset BabyItem is refused like a wrong one, and the early return keeps the
        // instruction from completing.
        if (!house->BabyItem || house->BabyItem->name() != "Feeder") return house->showErrorMsg();
        PickupSounds::PickupAt(transform()->position());
        SetShown(house->feederHands, false);
        gameObject()->SetActive(false);
        SetShown(house->feederKitchen, true);
        house->isFeederCoverOffed = true;
    } else {
        PickupSounds::PickupAt(transform()->position());
        house->BabyItem = gameObject();
        house->HasBabyItem = true;
        gameObject()->SetActive(false);
        SetShown(house->feederHands, true);
        FeederLook::SetChildren(house->feederHands, false);
    }
    house->OnInstructionComplete();
}
