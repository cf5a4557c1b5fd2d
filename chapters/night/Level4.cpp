/*
 * Carries the juice from fridge to kid by showing and hiding copies of the glass, the tray and the
 * juice. The player's steps lead up to OnKidClick, which raises the cover and triggers the
 * drinking animation. From there control passes to OnAnimationEvent, whose event 1 restores the
 * props, lowers the cover, sends the kid walking and ends the instruction. The pickup pose lasts
 * from OnTrayPicked to OnTrayPutBackToKitchen.
 */
#include "chapters/night/Level4.h"

#include "chapters/night/KidPickup_NC.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level4)

void Level4::BindMethods(wm::MethodTable& t) {
    using L = Level4;
    t.Add("OnAnimationEvent", &L::OnAnimationEvent);
    t.Add("OnGlassPicked", &L::OnGlassPicked);
    t.Add("OnGlassPutInTray", &L::OnGlassPutInTray);
    t.Add("OnTrayPicked", &L::OnTrayPicked);
    t.Add("OnKidClick", &L::OnKidClick);
    t.Add("PlayKidGlassPickAndDrinkAnim", &L::PlayKidGlassPickAndDrinkAnim);
    t.Add("OnKidJuiceDrinked", &L::OnKidJuiceDrinked);
    t.Add("OnTrayPutBackToKitchen", &L::OnTrayPutBackToKitchen);
}

void Level4::visit(wm::FieldVisitor& v) {
    v.field("j_glass_hand", j_glass_hand);
    v.field("j_glass_fridge", j_glass_fridge);
    v.field("j_glass_tray", j_glass_tray);
    v.field("j_glass_tray_hand", j_glass_tray_hand);
    v.field("j_glass_kid_hand", j_glass_kid_hand);
    v.field("tray_kitchen", tray_kitchen);
    v.field("tray_hand", tray_hand);
    v.field("kid", kid);
    v.field("juice_in_glass_kid_hand", juice_in_glass_kid_hand);
    v.field("juice_in_glass_tray_m_hand", juice_in_glass_tray_m_hand);
    v.field("juice_in_glass_tray", juice_in_glass_tray);
}

void Level4::OnFirstShow() {
    SetShown(juice_in_glass_kid_hand, true);
    SetShown(juice_in_glass_tray, true);
    SetShown(juice_in_glass_tray_m_hand, true);
    // Event 1 finds the walking component through active_kid, not through the kid field, so the
    // kid has to be published here first.
    if (auto* refs = Refs()) refs->active_kid = kid;
}

void Level4::OnLevelInit() {
    SleepingBaby();
    SetShown(juice_in_glass_kid_hand, false);
    SetShown(j_glass_kid_hand, false);
}

void Level4::OnGlassPicked() {
    if (auto* refs = Refs(); refs && refs->fridgeAnim2) refs->fridgeAnim2->SetBool("isOpen", false);
}

void Level4::OnGlassPutInTray() {
    SetShown(j_glass_hand, false);
    SetShown(j_glass_tray, true);
}

void Level4::OnTrayPicked() {
    if (auto* manager = Manager()) manager->PlayPickupAnimation(true);
}

void Level4::OnKidClick() {
    SetShown(juice_in_glass_kid_hand, true);
    PlayKidGlassPickAndDrinkAnim();
}

// Bound by name as well as called from OnKidClick; called on its own it shows the kid's glass but
// leaves the juice as it was.
void Level4::PlayKidGlassPickAndDrinkAnim() {
    SetShown(j_glass_kid_hand, true);
    SetShown(j_glass_tray_hand, false);
    // The matching Cover(false) is in event 1 of OnAnimationEvent, so the drinking animation has
    // to reach that event for the cover to be lifted.
    Cover(true);
    if (auto* anim = kid ? kid->GetComponent<wm::Animator>() : nullptr) anim->SetTrigger("is_drinking");
}

// Event 0 only empties the kid's glass. Event 1 finishes the drink, and other ids are ignored.
void Level4::OnAnimationEvent(int id) {
    if (id == 0) {
        SetShown(juice_in_glass_kid_hand, false);
        return;
    }
    if (id != 1) return;
    for (const auto* o : {&juice_in_glass_kid_hand, &juice_in_glass_tray, &juice_in_glass_tray_m_hand, &j_glass_kid_hand})
        SetShown(*o, false);
    SetShown(j_glass_tray_hand, true);
    // Both tray glasses are treated alike, since one stands on the kitchen tray and the other on
    // the carried one. The childCount test keeps GetChild(0) from being asked of a glass without
    // children.
    for (const auto* glass : {&j_glass_tray, &j_glass_tray_hand})
        if (*glass && (*glass)->transform()->childCount() > 0)
            ShowChild((*glass)->transform()->GetChild(0)->gameObject(), 3, false);
    Cover(false);
    auto* refs = Refs();
    if (auto* walker = refs && refs->active_kid ? refs->active_kid->GetComponent<KidPickup_NC>() : nullptr)
        walker->PlayKidWalkAnim(0, [] {});
    if (auto* manager = Manager()) manager->PlayInstructionEnd();
}

void Level4::OnTrayPutBackToKitchen() {
    SetShown(tray_hand, false);
    SetShown(tray_kitchen, true);
    if (auto* manager = Manager()) manager->PlayPickupAnimation(false);
}

void Level4::OnLevelSkip() {
    SetShown(juice_in_glass_tray_m_hand, false);
    SetShown(j_glass_hand, false);
    SetShown(j_glass_tray_hand, false);
}
