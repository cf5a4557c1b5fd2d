/*
 * Leads the player through two borrowed views, first at the bed and then at the lock. OnLevelInit
 * starts the rise from the bed and ResetPosition ends it after a delay; DoorLockAnim starts the
 * locking, and animation events carry it to OnDoorLocked. Each MoveFor is paired with a MoveBack
 * in the method that ends its stretch, so a new way out of either must return the player too.
 * Reaching the bed afterwards completes the last step through a trigger event.
 */
#include "chapters/night/Level10.h"

#include <glm/vec3.hpp>

#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/HandCameraSettings.h"
#include "player/rig/FPSRigidBodyWalker.h"

WM_REGISTER_COMPONENT(Level10)

namespace {
const glm::vec3 kLockPlace{3.224f, 1.3f, -6.803f};
const glm::vec3 kLockView{2.407f, 84.169f, 0};
const glm::vec3 kKeyInLock{0.32f, 0, 0.08f};
// Angles beyond a full turn wrap around: 551.7 degrees is the same orientation as 191.7.
const glm::vec3 kKeyAngles{19.974f, 343.38f, 551.7f};

wm::Animator* ArmOf(NC_ReferenceManager* refs) {
    return refs && refs->ik_object ? refs->ik_object->GetComponent<wm::Animator>() : nullptr;
}
}  // namespace

void Level10::BindMethods(wm::MethodTable& t) {
    using L = Level10;
    t.Add("OnAnimationEvent", &L::OnAnimationEvent);
    t.Add("OnTriggerEnterEvent", &L::OnTriggerEnterEvent);
    t.Add("ResetPosition", &L::ResetPosition);
    t.Add("OnBookPlaced", &L::OnBookPlaced);
    t.Add("OnKeyPicked", &L::OnKeyPicked);
    t.Add("OnDoorClicked_For_Close", &L::OnDoorClicked_For_Close);
    t.Add("OnDoorClicked", &L::OnDoorClicked);
    t.Add("DoorLockAnim", &L::DoorLockAnim);
    t.Add("PlayIKDoorLockAnim", &L::PlayIKDoorLockAnim);
    t.Add("DoorLockSound", &L::DoorLockSound);
    t.Add("OnDoorLocked", &L::OnDoorLocked);
    t.Add("OnMovetoBed", &L::OnMovetoBed);
}

void Level10::visit(wm::FieldVisitor& v) {
    v.field("book_hand", book_hand);
    v.field("book_hand_open", book_hand_open);
    v.field("book_room", book_room);
    v.field("book_hightlight", book_hightlight);
    v.field("key_room", key_room);
    v.field("key_hand", key_hand);
    v.field("door_main", door_main);
    v.field("mother_bed_point", mother_bed_point);
    v.field("door_outside", door_outside);
}

// Does nothing unless the references, the player and its walker are all present.
void Level10::SetStandingHeight(float height) {
    auto* refs = Refs();
    if (auto* walker = refs && refs->fpsPlayer ? refs->fpsPlayer->GetComponent<FPSRigidBodyWalker>() : nullptr)
        walker->standingCapsuleHeight = height;
}

void Level10::OnFirstShow() {
    // The bed point stays hidden until OnDoorLocked shows it, once the door has been dealt with.
    SetShown(mother_bed_point, false);
    SetShown(book_hand, true);
    if (key_hand) key_hand->SetLayer(VariableConstants::GUN_LAYER);
    SetShown(book_hand_open, false);
    if (auto* manager = Manager()) manager->EnableGlow(kBookGlow, true);
    // The door has to start open for the closing step to have something to close.
    SetOpen(door_main.get(), true);
    // She is still seated from the reading level.
    SetStandingHeight(NC_LevelManager::kSeatedHeight);
}

void Level10::OnLevelInit() {
    NC_Commons::MoveFor(NC_Commons::kBedPlace, NC_Commons::kBedView, glm::vec3{0});
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
    Cover(true);
    if (auto* manager = Manager()) manager->SetFPSPlayerSitAnim(false, kStandTime);
    SleepingBaby();
    SetCollider(door_outside.get(), true);
    // The delay of 1.2 is a little longer than the stand time of 1 passed above, so the rise gets
    // its time before the player is moved back and the IK animation is turned off.
    Invoke("ResetPosition", kResetDelay);
}

void Level10::ResetPosition() {
    NC_Commons::MoveBack();
    // Ends the seated height that OnFirstShow set; until this runs the walker keeps the lower
    // capsule.
    SetStandingHeight(NC_LevelManager::kStandingHeight);
    Cover(false);
    if (auto* manager = Manager()) manager->DisableIKAnim();
}

void Level10::OnBookPlaced() {
    SetShown(book_hand, false);
    if (auto* manager = Manager()) manager->DisableGlow(kBookGlow);
}

void Level10::OnDoorClicked_For_Close() {
    // Closes the object that was just used, not the door_main field that OnFirstShow opened.
    SetOpen(NC_LevelManager::current_interacted_object.get(), false);
    PlayClip(SoundManager_Main::DOOR_CLOSED, 0.9f);
}

void Level10::DoorLockAnim() {
    // The move keeps where she stood in the scene's own holder, by value: the lock's end brings
    // her back there, and every later move of the night still returns.
    NC_Commons::MoveFor(kLockPlace, kLockView, glm::vec3{0});
    PlayIKDoorLockAnim();
}

void Level10::PlayIKDoorLockAnim() {
    if (auto* manager = Manager()) manager->EnableIKAnim();
    // The sound trails the start of the arm animation by 0.7 seconds and is started by a timer,
    // not by an animation event.
    Invoke("DoorLockSound", kLockSoundDelay);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraTransform(HandCameraSettingType::Feeding);
    if (auto* arm = ArmOf(Refs())) arm->SetTrigger("is_lock_door");
}

void Level10::DoorLockSound() { PlayClip(SoundManager_Main::DOOR_LOCKED, 0.8f); }

void Level10::OnAnimationEvent(int id) {
    // Event 0 puts the key into the lock, on the default layer while it sits there, and event 1
    // finishes the locking. Other ids are ignored, and event 1 still ends the step when there is
    // no key object.
    if (id == 0 && key_hand) {
        key_hand->SetLayer(VariableConstants::Default_LAYER);
        key_hand->transform()->SetLocalPosition(kKeyInLock);
        key_hand->transform()->SetLocalEulerAngles(kKeyAngles);
    }
    if (id != 1) return;
    if (key_hand) key_hand->SetLayer(VariableConstants::GUN_LAYER);
    OnDoorLocked();
    // Ending the step comes after OnDoorLocked, so the next one starts with the player's place and
    // hand camera already restored.
    if (auto* manager = Manager()) manager->PlayInstructionEnd();
}

// Takes back what the locking borrowed (the IK arm, the hand camera and the player's place) and
// swaps the key in the hand for the bed point.
void Level10::OnDoorLocked() {
    if (auto* sounds = Sounds()) sounds->StopFpsPositionSound();
    auto* manager = Manager();
    if (manager) manager->DisableIKAnim();
    SetShown(key_hand, false);
    SetShown(mother_bed_point, true);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraDefaultTransform();
    NC_Commons::MoveBack();
    Cover(false);
}

void Level10::OnTriggerEnterEvent(int id) {
    if (id == 0) OnMovetoBed();
}

void Level10::OnMovetoBed() {
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
}

// Only the props carried in the hand are cleared.
void Level10::OnLevelSkip() {
    SetShown(book_hand, false);
    SetShown(book_hand_open, false);
    SetShown(key_hand, false);
}
