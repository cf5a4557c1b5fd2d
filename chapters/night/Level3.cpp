/*
 * Plays the level by swapping ready-made copies of each prop: the feeder, the bear and the blanket
 * have separate objects for the hand, the baby and the place they are kept, and a step shows one
 * copy and hides another. The baby's pose changes along with them, from drinking to sleeping.
 * Steps and object references are registered by name, so those strings have to stay in line with
 * whatever uses them.
 */
#include "chapters/night/Level3.h"

#include "chapters/house/EnvironmentManager.h"
#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level3)

void Level3::BindMethods(wm::MethodTable& t) {
    using L = Level3;
    t.Add("PlayBabyMilkAnim", &L::PlayBabyMilkAnim);
    t.Add("OnBearPicked", &L::OnBearPicked);
    t.Add("OnBearGivetoBaby", &L::OnBearGivetoBaby);
    t.Add("OnFeederPcicked", &L::OnFeederPcicked);
    t.Add("OnFeederPutInKitchen", &L::OnFeederPutInKitchen);
    t.Add("OnBlanketPicked", &L::OnBlanketPicked);
    t.Add("OnBlanketApplied", &L::OnBlanketApplied);
}

void Level3::visit(wm::FieldVisitor& v) {
    v.field("feeder_hand", feeder_hand);
    v.field("feeder_kitchen", feeder_kitchen);
    v.field("feeder_baby", feeder_baby);
    v.field("td_bear_room", td_bear_room);
    v.field("td_bear_hand", td_bear_hand);
    v.field("td_bear_baby", td_bear_baby);
    v.field("blanket_hand", blanket_hand);
    v.field("blanket_wardrobe", blanket_wardrobe);
    v.field("blanket_baby", blanket_baby);
}

void Level3::OnFirstShow() { SetShown(feeder_baby, true); }

void Level3::OnLevelInit() {
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
    PlayBabyMilkAnim();
    if (auto* env = EnvironmentManager::Instance()) SetCollider(env->wardrobe_dr.get(), true);
}

void Level3::PlayBabyMilkAnim() {
    if (auto* baby = Baby()) baby->SetBabyDrinkingMilkAnim(true);
}

void Level3::OnBearGivetoBaby() {
    SetShown(td_bear_hand, false);
    SetShown(td_bear_baby, true);
    BabyCry(false);
}

void Level3::OnFeederPcicked() {
    SetShown(feeder_baby, false);
    SetShown(feeder_hand, true);
    if (auto* baby = Baby()) baby->SetBabyDrinkingMilkAnim(false);
}

void Level3::OnFeederPutInKitchen() {
    SetShown(feeder_hand, false);
    SetShown(feeder_kitchen, true);
    // The collider is reached through the reference manager here but through EnvironmentManager in
    // OnLevelInit; when the manager asked is null, that call is skipped.
    if (auto* refs = Refs()) SetCollider(refs->wardrobe_dr.get(), true);
}

void Level3::OnBlanketApplied() {
    SetShown(blanket_baby, true);
    SetShown(blanket_hand, false);
    if (auto* baby = Baby()) baby->SetBabySleepAnim(true);
}

// The step reached is not checked: each prop that might be in the hand is hidden, along with the
// feeder OnFirstShow put at the baby.
void Level3::OnLevelSkip() {
    SetShown(feeder_hand, false);
    SetShown(td_bear_hand, false);
    SetShown(blanket_hand, false);
    SetShown(feeder_baby, false);
}
