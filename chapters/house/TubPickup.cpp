/*
 * What the player holds decides the use: a baby in the hands is moved into the tub, while a held
 * swim tube is laid there first. Both paths free the hands and swap hand models for tub models.
 * The tube path leaves a flag that the baby path reads later, so the tube shows on the baby only
 * if it was placed before.
 */
#include "chapters/house/TubPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "core/SoundsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(TubPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
constexpr int kMapSoap = 53;  // the soap by the tub
}  // namespace

void TubPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

namespace {
bool BathLevel(int level) {
    return level == VC::LEVEL_DIAPER_AND_WASH_BABY || level == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ||
           level == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE;
}
// The collider to switch belongs to the parent of the given object; with no object or no parent
// nothing happens.
void ParentCollider(const wm::Ref<wm::GameObject>& child, bool on) {
    if (auto* parent = child ? child->transform()->parent() : nullptr) VC::EnableCollider(parent->gameObject(), on);
}
}  // namespace

void TubPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house || !house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    // The baby is tested first, and once hasBabyBathed is set neither path runs.
    if (BathLevel(house->currentLevel) && house->hasBabyInHands && !house->hasBabyBathed)
        BabyIn(*house);
    else if (house->HoldsNamed("Swim tube") && house->tubeHand && house->tubeHand->activeSelf() && !house->hasBabyBathed)
        TubeIn(*house);
}

void TubPickup::BabyIn(House& house) {
    house.EnableGlow(54, false);
    house.HasBabyItem = house.hasBabyInHands = false;
    SetShown(house.babyHand, false);
    SetShown(house.babyWashRooom, true);
    wm::Color shampoo = house.baby_hair_shampoo_color;
    // The shampoo starts fully transparent. The colour is written back to the controller as well
    // as to the material, so both agree on alpha 0.
    shampoo.a = 0;
    house.baby_hair_shampoo_color = shampoo;
    if (auto* renderer = house.baby_hairs_shampoo ? house.baby_hairs_shampoo->GetComponent<wm::Renderer>() : nullptr)
        if (auto material = renderer->material()) material->SetColor("_Color", shampoo);
    if (house.babyAnimWashroom) house.babyAnimWashroom->SetBool("isClapping", true);
    if (auto* sounds = SoundsManager::Instance(); sounds && sounds->babyHappySound2) sounds->babyHappySound2->Play();
    // The tub stops taking uses while the baby is in it, and the soap parents' colliders come on
    // instead.
    VC::EnableCollider(gameObject(), false);
    ParentCollider(house.soapWashroom2, true);
    house.SetBabyLaughingAnim(true);
    ParentCollider(house.soapWashroom, true);
    house.SetMapPoint(kMapSoap);
    house.activatePath(14);
    SetShown(house.baby_bad_hair_whasroom, true);
    SetShown(house.tubeBabyWashroom, house.hasSwimTube);
    house.PlayPickupAnimation(false);
    const int level = house.currentLevel;
    // The pee level gives message 3, the poop level 2 and the remaining bath level 7.
    VC::SetMessage(level == VC::LEVEL_WASH_BABY_AND_CLEAN_PEE ? 3 : level == VC::LEVEL_WASH_BABY_AND_CLEAN_POOP ? 2 : 7);
    house.isBabyInTub = true;
}

void TubPickup::TubeIn(House& house) {
    // The tub stays usable because the baby still has to go in.
    VC::EnableCollider(house.tub.get(), true);
    house.HasBabyItem = false;
    SetShown(house.tubeHand, false);
    SetShown(house.swimtube_tub, true);
    // The tube's own collider goes off, so it can't be hit in front of the tub.
    VC::EnableCollider(house.swimtube_tub.get(), false);
    house.hasSwimTube = true;
    VC::SetMessage(6);
    house.SetMapPoint(1);
    house.activatePath(19);
}
