#include "chapters/house/FeederPickupUT.h"

#include "chapters/house/FeederLook.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(FeederPickupUT)

namespace {
void Show(const wm::Ref<wm::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void FeederPickupUT::visit(wm::FieldVisitor& v) {
    v.field("cover1", cover1);
    v.field("cover2", cover2);
    v.field("botle", botle);
}

void FeederPickupUT::Start() { Show(cover2, false); }

void FeederPickupUT::OnEnable() {
    FeederLook::Set(botle, false);
    if (!cover1 || !cover2) return;
    FeederLook::Set(cover1, false);
    FeederLook::Set(cover2, false);
    Show(cover1, true);
    Show(cover2, false);
}

void FeederPickupUT::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) {
        if (!house->BabyItem || house->BabyItem->name() != "Feeder") return house->showErrorMsg();
        PickupSounds::PickupAt(transform()->position());
        Show(house->feederHands, false);
        gameObject()->SetActive(false);
        Show(house->feederKitchen, true);
        house->isFeederCoverOffed = true;
    } else {
        PickupSounds::PickupAt(transform()->position());
        house->BabyItem = gameObject();
        house->HasBabyItem = true;
        gameObject()->SetActive(false);
        Show(house->feederHands, true);
        FeederLook::SetChildren(house->feederHands, false);
    }
    house->OnInstructionComplete();
}
