/*
 * Toggles a fridge or freezer door on each use, together with its contents, its sound and the
 * hints of the running level. The animator's "isOpen" flag is the door's state, and DoorGuard
 * decides whether a use counts and switches the contents. The door and contents work without a
 * house controller; sounds, shelf and glows need one.
 */
#include "chapters/house/OpenDoorFridge.h"

#include "chapters/house/DoorGuard.h"
#include "chapters/house/HouseControllerCalls.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(OpenDoorFridge)

void OpenDoorFridge::BindMethods(wm::MethodTable& t) {
    t.Add("PickUpItem", &OpenDoorFridge::PickUpItem);
    t.Add("HideInnerObjects", &OpenDoorFridge::HideInnerObjects);
    t.Add("CloseFridge", &OpenDoorFridge::CloseFridge);
    t.Add("SetIsDoorCloseOpen", &OpenDoorFridge::SetIsDoorCloseOpen);
}

void OpenDoorFridge::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("open_sound", open_sound);
    v.field("objectToOnOff", objectToOnOff);
    v.field("isDoorIsOpening", isDoorIsOpening);
}

void OpenDoorFridge::Start() { myTransform = transform(); }

void OpenDoorFridge::PickUpItem() {
    // A refused use ends here, before any glow, sound or door change.
    if (!DoorGuard::Accept(*this, isDoorIsOpening)) return;
    if (HouseControllerCalls::Present()) {
        HouseControllerCalls::Unglow(27);
        HouseControllerCalls::Unglow(38);
    }
    const int level = HouseControllerCalls::CurrentLevel();
    // Only in the two baby food levels does the shelf's collider follow the door, on after opening
    // and off after closing.
    const bool babyFood =
        level == VariableConstants::LEVEL_MAKE_CERILAC_SIMPLE || level == VariableConstants::LEVEL_FEED_CERILAC;
    // Without an animator the door reads as shut, so each use then takes the opening branch below.
    if (IsOpen()) {
        SetOpen(false);
        SetupInnerObjects(false);
        if (!HouseControllerCalls::Present()) return;
        if (open_sound) HouseControllerCalls::PlayAtPlayer(open_sound, 0.75f);
        if (babyFood) ShelfUsable(false);
        return;
    }
    SetupInnerObjects(true);
    SetOpen(true);
    if (!HouseControllerCalls::Present()) return;
    if (open_sound) HouseControllerCalls::PlayAtPlayer(open_sound, 0.75f);
    if (babyFood) ShelfUsable(true);
    if (level == VariableConstants::LEVEL_MAKE_BREAKFAST_FOR_KID) HouseControllerCalls::Glow(33);
    if (level == VariableConstants::LEVEL_CHICKEN_OVEN) HouseControllerCalls::Glow(66);
}

void OpenDoorFridge::SetupInnerObjects(bool val) { DoorGuard::Contents(*this, objectToOnOff, val); }

// Switches the contents off directly, where SetupInnerObjects leaves the switching to
// DoorGuard::Contents.
void OpenDoorFridge::HideInnerObjects() { DoorGuard::SetActive(objectToOnOff, false); }

// Shuts the door without asking DoorGuard or reading the flag, so the sound plays even when the
// door was already shut.
void OpenDoorFridge::CloseFridge() {
    SetOpen(false);
    SetupInnerObjects(false);
    if (HouseControllerCalls::Present() && open_sound) HouseControllerCalls::PlayAtPlayer(open_sound, 0.75f);
}

void OpenDoorFridge::SetOpen(bool open) {
    if (animator) animator->SetBool("isOpen", open);
}

void OpenDoorFridge::ShelfUsable(bool usable) {
    VariableConstants::EnableCollider(HouseControllerCalls::Object(HouseControllerCalls::Held::FridgeShelf), usable);
}
