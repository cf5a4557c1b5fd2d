// Guidance and chore poses: the glow slots, the footstep paths, the mini-map marker, the
// fixed views a chore puts the player in and the two ways back, object moves with a late
// animator switch-on, and the hands' animation helpers with their hand-camera presets.

#include <cmath>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/Trans2.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/HandCameraSettings.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;

// The view keeps a pose's direction when the look control takes over again: its yaw is
// this much off the camera's (an offset the game has always had).
constexpr float kYawOffsetBack = 7.23f;

// Gives null both for an index outside the list and for an empty slot, so callers need a single
// test. An id of -1 can thus stand for "none" without special handling.
template <class T>
T* At(const std::vector<wm::Ref<T>>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(id)].get();
}

// Null can mean three things: no such slot, an empty slot, or an object without the glow
// component. All three are treated alike, as nothing to light up.
GlowingMaterial_Setting* GlowOf(const std::vector<wm::Ref<wm::GameObject>>& slots, int id) {
    auto* slot = At(slots, id);
    return slot ? slot->GetComponent<GlowingMaterial_Setting>() : nullptr;
}

// An angle as the look control counts it, -180 to 180.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }

HandCameraSettings* HandCamera() { return HandCameraSettings::Instance(); }
}  // namespace

// These three are reachable by name. EnableAnimator ends both kinds of object move and
// SetHandPositionAfterMilkPoured ends the pouring, each through a delayed Invoke, so renaming one
// means changing its string as well.
void ReferenceManager::BindGuidanceMethods(wm::MethodTable& t) {
    t.Add("SetUpHouseHighlightedObjects", &ReferenceManager::SetUpHouseHighlightedObjects);
    t.Add("EnableAnimator", &ReferenceManager::EnableAnimator);
    t.Add("SetHandPositionAfterMilkPoured", &ReferenceManager::SetHandPositionAfterMilkPoured);
}

// ---- glow -----------------------------------------------------------------------------------------

bool ReferenceManager::HoldsNamed(const std::string& name) const {
    return HasBabyItem && BabyItem && BabyItem->name() == name;
}

void ReferenceManager::EnableGlow(int id, bool val) {
    // An unforced glow is a hint of the chapter's first four levels only. A forced id
    // outside the slots is refused too: the slots are scene data.
    const bool inRange = id >= 0 && id < static_cast<int>(highlightedObjects.size());
    // On level id 4 a call with val false stops here, while the same id with val true goes
    // through. A refused call leaves the glow that is already showing untouched.
    if (!inRange || (!val && VC::current_level_id >= 4)) return;
    // One slot glows at a time through this method, so the old one is put out first. Asking for
    // the same id again removes its glow and adds it anew.
    DisableGlow(previous_glow_id);
    if (auto* glow = GlowOf(highlightedObjects, id)) glow->Add_Glowing();
    previous_glow_id = id;
}

// previous_glow_id is left alone, so the next EnableGlow asks the same slot to remove its glow
// once more.
void ReferenceManager::DisableGlow(int id) {
    if (auto* glow = GlowOf(highlightedObjects, id)) glow->Remove_Glowing();
}

void ReferenceManager::SetUpHouseHighlightedObjects() {
    auto* env = EnvironmentManager::Instance();
    if (!env) return;
    // The highest slot filled below is 38, so the list needs 39 entries. It only ever grows, which
    // keeps the slots already assigned in the scene.
    if (highlightedObjects.size() < 39) highlightedObjects.resize(39);
    const std::pair<int, wm::GameObject*> fixtures[] = {
        {11, env->tv_dr.get()},           {3, env->drawer.get()},          {30, env->wardrobe_dr.get()},
        {38, env->fridgeDoorUpper.get()}, {27, env->fridgeDoorLower.get()}, {24, env->tubtap.get()},
        {6, env->washbasin.get()}};
    // A fixture the environment lacks is written as null and empties its slot; GlowOf then finds
    // nothing there.
    for (auto [slot, obj] : fixtures) highlightedObjects[static_cast<size_t>(slot)] = obj;
    // The numbering runs from the bottom: fridgeAnim1 belongs to the lower door and fridgeAnim2 to
    // the upper one.
    if (env->fridgeDoorLower) fridgeAnim1 = env->fridgeDoorLower->GetComponentInChildren<wm::Animator>();
    if (env->fridgeDoorUpper) fridgeAnim2 = env->fridgeDoorUpper->GetComponentInChildren<wm::Animator>();
    if (env->drawer) drawerAnim = env->drawer->GetComponentInChildren<wm::Animator>();
    if (drawerItemHolder && env->drawer) {
        // As a child of the drawer the holder moves along when the drawer slides. The parent has
        // to be set first, since the zero position after it is measured from the drawer's origin.
        drawerItemHolder->transform()->SetParent(env->drawer->transform());
        drawerItemHolder->transform()->SetLocalPosition(glm::vec3(0));
    }
    env->SetupRooms();
}

// ---- footstep paths -------------------------------------------------------------------------------

void ReferenceManager::activatePath(int id) {
    // The old path is hidden before the new id is checked, so a call with -1 simply clears it. The
    // remembered id then stays as it was, and hiding that path again changes nothing.
    if (previousLevelPathId != -1) SetShown(At(levelPaths, previousLevelPathId), false);
    if (id < 0 || id >= static_cast<int>(levelPaths.size())) return;
    SetShown(At(levelPaths, id), true);
    previousLevelPathId = id;
}

void ReferenceManager::activatePath(const std::vector<int>& ids) {
    // A single path shown by the other overload is cleared here too, before the paths of the last
    // group.
    if (previousLevelPathId != -1) SetShown(At(levelPaths, previousLevelPathId), false);
    for (int& shown : previousLevelPathIds) {
        if (shown != -1) SetShown(At(levelPaths, shown), false);
        // Every place is emptied before the new group is written, so a shorter list leaves -1
        // behind and not ids from the group before.
        shown = -1;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* path = At(levelPaths, ids[i]);
        if (!path) continue;
        path->SetActive(true);
        // The id goes to the place with the same index. An id that names no path was skipped above
        // and leaves its place at -1.
        if (i < previousLevelPathIds.size()) previousLevelPathIds[i] = ids[i];
    }
}

// ---- the mini-map marker --------------------------------------------------------------------------

void ReferenceManager::SetMapPoint(glm::vec3 position) {
    SetShown(miniMap.get(), true);
    if (!mapObject) return;
    // This overload takes a world position; the one that takes an index sets a local position from
    // the level manager's table.
    mapObject->transform()->SetPosition(position);
    mapObject->SetActive(true);
}

void ReferenceManager::SetMapPoint(int val) {
    SetShown(miniMap.get(), true);
    auto* levels = Levels();
    // The mini-map is already on at this point. An index outside the table leaves the marker where
    // it was, shown or hidden.
    if (!mapObject || !levels || val < 0 || val >= static_cast<int>(levels->mapPositions.size())) return;
    mapObject->transform()->SetLocalPosition(levels->mapPositions[static_cast<size_t>(val)].position);
    mapObject->SetActive(true);
}

void ReferenceManager::SetMapPoint() {
    SetShown(miniMap.get(), true);
    auto* levels = Levels();
    // The point comes from the instruction the level is at. With map_point_id 3 the marker goes to
    // mapPositions[3]; with -1 it keeps its old place.
    const int step = LevelManager::current_level_instruction;
    if (levels && current_level_obj && step >= 0 && step < static_cast<int>(current_level_obj->_instructions.size())) {
        const int val = current_level_obj->_instructions[static_cast<size_t>(step)].map_point_id;
        if (mapObject && val >= 0 && val < static_cast<int>(levels->mapPositions.size()))
            mapObject->transform()->SetLocalPosition(levels->mapPositions[static_cast<size_t>(val)].position);
    }
    // Unlike the overload with an index, this one shows the marker even when no new position was
    // found.
    SetShown(mapObject.get(), true);
}

// ---- chore poses ----------------------------------------------------------------------------------

void ReferenceManager::ChangePlayerPosition(glm::vec3 fpsPos, glm::vec3 mainCamRot, glm::vec3 weaponCamRot) {
    if (!fpsPlayer) return;
    auto* player = fpsPlayer->transform();
    // The way back is saved before the player is moved. Taking a second pose without returning
    // first would overwrite the saved spot with the first pose.
    if (prevFpsPosition) {
        prevFpsPosition->transform()->SetPosition(player->position());
        prevFpsPosition->transform()->SetLocalScale(player->localScale());
    }
    player->SetPosition(fpsPos);
    // The look control is switched off before the camera is turned, since it steers the same view
    // and would pull it out of the pose. ResetMilkPouringAngle switches it on again.
    if (auto* look = Look()) look->SetEnabled(false);
    if (fpsCamera) fpsCamera->transform()->SetEulerAngles(mainCamRot);
    // The view gets world angles, but the hand camera local ones, so its values are relative to
    // its parent.
    if (weaponCamera) weaponCamera->transform()->SetLocalEulerAngles(weaponCamRot);
}

void ReferenceManager::changePosAndRot() {
    const float pitch = currentLevel == VC::LEVEL_WASH_PLATES ? 32.906f : 39.8f;
    // The hand camera's present angles are read and passed back, so this pose turns only the view.
    // The zero vector merely stands in when there is no hand camera.
    const glm::vec3 hands = weaponCamera ? weaponCamera->transform()->localEulerAngles() : glm::vec3(0);
    ChangePlayerPosition({-10.46089f, 1.299995f, -30.305f}, {pitch, -84.57f, 0}, hands);
}

void ReferenceManager::changeHandPosAndRot() {
    const glm::vec3 hands = weaponCamera ? weaponCamera->transform()->localEulerAngles() : glm::vec3(0);
    ChangePlayerPosition({-7.797273f, 1.299995f, -12.23228f}, {42.213f, -174.648f, 0}, hands);
}

void ReferenceManager::changeMilkPouringAngle() {
    const glm::vec3 hands = weaponCamera ? weaponCamera->transform()->localEulerAngles() : glm::vec3(0);
    // Four poses share this method, and the feeder level and the general case differ only slightly
    // in place and pitch. Both keep the hand camera's angles, while the two cereal poses below set
    // them to zero.
    if (currentLevel == VC::LEVEL_FEEDER_SIMPLE)
        return ChangePlayerPosition({-9.684461f, 1.343895f, -26.22518f}, {-11.814f, -96.07f, 0}, hands);
    if (currentLevel != VC::LEVEL_MAKE_CERILAC_SIMPLE)
        return ChangePlayerPosition({-9.689461f, 1.343895f, -26.22518f}, {-13.814f, -96.07f, 0}, hands);
    // Within the cereal level the flag picks the pose: pouring the cereal uses this one, and any
    // other pouring there falls through to the last line.
    if (isPouringCerilac)
        return ChangePlayerPosition({-9.815f, 1.343895f, -26.01f}, {-3.014f, -99.07001f, 0}, glm::vec3(0));
    ChangePlayerPosition({-9.69f, 1.343895f, -26.17f}, {-9.814f, -96.07001f, 0}, glm::vec3(0));
}

void ReferenceManager::moveToPreTransform(wm::GameObject* saved) {
    if (auto* look = Look(); look && fpsCamera) {
        const glm::vec3 view = fpsCamera->transform()->eulerAngles();
        // The look control counts pitch the other way round and both angles from -180 to 180. A
        // view yaw of 262 becomes 269.23 and then -90.77; a view pitch of 350 becomes -10 and is
        // passed as 10.
        look->SetAngles(Signed(view.y + kYawOffsetBack), -Signed(view.x));
    }
    // The angles have to be set before this call, because it ends by applying the look control's
    // own rotationX and rotationY.
    ResetMilkPouringAngle(saved);
}

void ReferenceManager::ResetMilkPouringAngle(wm::GameObject* saved) {
    // Position and scale are restored, but not rotation; the direction comes from the look control
    // further down.
    if (fpsPlayer && saved) {
        fpsPlayer->transform()->SetPosition(saved->transform()->position());
        fpsPlayer->transform()->SetLocalScale(saved->transform()->localScale());
    }
    if (weaponCamera) weaponCamera->transform()->SetLocalEulerAngles(glm::vec3(0));
    if (auto* look = Look()) {
        look->SetEnabled(true);
        // Applying its own angles again turns the view to where the control believes it is. Called
        // directly, this drops the pose's direction; called through moveToPreTransform, it keeps
        // it.
        look->SetAngles(look->rotationX, look->rotationY);
    }
    if (auto* camera = HandCamera()) camera->SetHandCameraDefaultTransform();
}

void ReferenceManager::SetPlayerTuturial1Position() {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition({-9.383f, 1.3f, -19.174f});
    // The move applies to any level, the turn towards the tutorial's target only to the first.
    if (VC::current_level_id != 0) return;
    if (auto* look = Look()) look->SetAngles(-138.6f, -37.6f);
}

// ---- object moves ---------------------------------------------------------------------------------

namespace {
void Place(wm::GameObject* obj, wm::GameObject* newParent, bool local, glm::vec3 pos, glm::vec3 rot, glm::vec3 scale) {
    auto* t = obj->transform();
    // The parent comes first, because a local position and rotation are measured from it. Without
    // a new parent the object stays under its present one. The scale is local in both modes.
    if (newParent) t->SetParent(newParent->transform());
    if (local) {
        t->SetLocalPosition(pos);
        t->SetLocalEulerAngles(rot);
    } else {
        t->SetPosition(pos);
        t->SetEulerAngles(rot);
    }
    t->SetLocalScale(scale);
}
}  // namespace

void ReferenceManager::MoveObjectToOtherPosition(wm::GameObject* obj, wm::GameObject* newParent, bool local, bool,
                                                 glm::vec3 pos, glm::vec3 rot, glm::vec3 scale) {
    if (!obj) return;
    // The animator is switched off before the move, since a running one could write its own pose
    // over the new one. The unnamed bool argument has no effect in this version of the move.
    if (auto* animator = obj->GetComponent<wm::Animator>()) {
        animator->applyRootMotion = false;
        animator->SetEnabled(false);
    }
    Place(obj, newParent, local, pos, rot, scale);
    // Both move methods share this one member, and EnableAnimator works on whatever it holds when
    // the delay ends.
    moving_obj = obj;
    Invoke("EnableAnimator", 0.2f);
}

void ReferenceManager::IMoveObjectToOtherPosition(wm::GameObject* obj, wm::GameObject* newParent, bool local,
                                                  bool applyRM, glm::vec3 pos, glm::vec3 rot, glm::vec3 scale,
                                                  float time) {
    if (obj) StartCoroutine(MoveLater(obj, newParent, local, applyRM, pos, rot, scale, time));
}

// The objects are taken as references by value, so the coroutine keeps its own copies over the
// wait. A plain pointer could be left pointing at an object destroyed in the meantime.
wm::Coroutine ReferenceManager::MoveLater(wm::Ref<wm::GameObject> obj, wm::Ref<wm::GameObject> newParent, bool local,
                                          bool applyRM, glm::vec3 pos, glm::vec3 rot, glm::vec3 scale, float time) {
    co_await wm::WaitForSeconds{time};
    // The object may have gone during the wait. A parent that has gone reaches Place as null, and
    // the object then keeps its present parent.
    if (!obj) co_return;
    if (auto* animator = obj->GetComponent<wm::Animator>()) {
        animator->SetEnabled(false);
        animator->applyRootMotion = applyRM;
    }
    Place(obj.get(), newParent.get(), local, pos, rot, scale);
    moving_obj = obj;
    // This delay is added to the wait above: with a time of 1 the animator comes back about 3.2
    // seconds after the request.
    Invoke("EnableAnimator", 2.2f);
}

void ReferenceManager::EnableAnimator() {
    auto* animator = moving_obj ? moving_obj->GetComponent<wm::Animator>() : nullptr;
    if (!animator) return;
    // Root motion is switched on whatever applyRM asked for, so that argument holds only until
    // this call.
    animator->applyRootMotion = true;
    animator->SetEnabled(true);
    if (currentLevel != VC::LEVEL_MAKE_BREAKFAST_FOR_KID || !active_kid) return;
    // This comes last, so the kid ends without root motion even if the object just moved is the
    // kid.
    if (auto* kid = active_kid->GetComponentInChildren<wm::Animator>()) kid->applyRootMotion = false;
}

// ---- the hands --------------------------------------------------------------------------------------

void ReferenceManager::HandBool(const char* parameter, bool on, int preset) {
    if (handsAnim) handsAnim->SetBool(parameter, on);
    // A negative preset means the hand camera is not touched. Otherwise switching on applies the
    // preset and switching off returns to the default, so each pose has to be ended by a call with
    // false.
    if (preset < 0) return;
    auto* camera = HandCamera();
    if (!camera) return;
    if (on)
        camera->SetHandCameraTransform(preset);
    else
        camera->SetHandCameraDefaultTransform();
}

void ReferenceManager::PlayWashAnimation(bool bVal) {
    HandBool("isWashing", bVal, static_cast<int>(HandCameraSettingType::HandWash));
}

void ReferenceManager::PlayPickupAnimation(bool bVal) {
    HandBool("isBabyPicking", bVal, static_cast<int>(HandCameraSettingType::BabyPickup));
}

void ReferenceManager::PlayShampooAnimation(bool bVal) {
    // Making coffee borrows the shampoo movement but needs its own camera preset, 12. The same
    // preset is passed for false, where HandBool uses it only to know that the camera must go
    // back.
    const int preset = currentLevel == VC::LEVEL_MAKE_COFEE_SIMPLE ? 12 : static_cast<int>(HandCameraSettingType::Shampoo);
    HandBool("isShampoo", bVal, preset);
}

void ReferenceManager::PlayMilkpouringAnimation(bool bVal) {
    if (!bVal) {
        if (handsAnim) handsAnim->SetBool("isMilkPouring", false);
        // The animation bool drops at once, but the hand camera follows 0.2 seconds later, so the
        // view doesn't jump while the hands are still leaving the pour.
        Invoke("SetHandPositionAfterMilkPoured", 0.2f);
        return;
    }
    // Preset 13 needs both the coffee level and isAddingCoffee; other pouring in that level uses
    // the common milk preset.
    const bool coffee = currentLevel == VC::LEVEL_MAKE_COFEE_SIMPLE && isAddingCoffee;
    HandBool("isMilkPouring", true, coffee ? 13 : static_cast<int>(HandCameraSettingType::MilkPouring));
}

void ReferenceManager::SetHandPositionAfterMilkPoured() {
    if (auto* camera = HandCamera()) camera->SetHandCameraDefaultTransform();
}

void ReferenceManager::PlayFloorCleaningAnim(bool val) {
    HandBool("is_cleaning_floor", val, static_cast<int>(HandCameraSettingType::FloorCleaning));
}

void ReferenceManager::PlayDropsAnimation(bool val) {
    HandBool("isDroping", val, static_cast<int>(HandCameraSettingType::Drops));
}

void ReferenceManager::PlayBowlCerilacPouringAnim(bool val) {
    // The bool stays on; only the hand camera follows the argument.
    if (handsAnim) handsAnim->SetBool("isPouring", true);
    if (auto* camera = HandCamera()) {
        if (val)
            camera->SetHandCameraTransform(HandCameraSettingType::DogFood);
        else
            camera->SetHandCameraDefaultTransform();
    }
}

void ReferenceManager::PlayPowderAnimation() {
    if (handsAnim) handsAnim->SetTrigger("isPowdering");
    // A trigger has no matching "off" call, so the camera keeps this preset until another method
    // changes it or sets the default.
    if (auto* camera = HandCamera()) camera->SetHandCameraTransform(HandCameraSettingType::Powdering);
}

void ReferenceManager::StartThrowAnim(wm::Transform* basketObject) {
    // The target is stored before the trigger is fired, so it is in place by the time the throw
    // plays.
    basketTarget = basketObject;
    if (handsAnim) handsAnim->SetTrigger("isThrow");
    if (auto* camera = HandCamera()) camera->SetHandCameraTransform(HandCameraSettingType::ItemThrow);
}

void ReferenceManager::StartPickUpAnim(wm::GameObject* obj) {
    // Only remembered here; this method doesn't destroy the object itself.
    destroyableObj = obj;
    if (handsAnim) handsAnim->SetTrigger("isPicking");
}

// The -1 leaves the hand camera alone, so whatever preset is active stays during soaping.
void ReferenceManager::PlaySoapAnimation(bool bVal) { HandBool("isSoaping", bVal, -1); }

void ReferenceManager::PlayShowerAnimation(bool bVal) { HandBool("isShowering", bVal, -1); }

// The argument is ignored: a call with false fires the trigger just like one with true.
void ReferenceManager::PlayHandShakeAnimation(bool) {
    if (handsAnim) handsAnim->SetTrigger("isRemotePress");
}

void ReferenceManager::PlayFEPickAnimation(bool bVal) { HandBool("is_picking_ef", bVal, -1); }

void ReferenceManager::PlayFEPlayAnimation() {
    if (handsAnim) handsAnim->SetTrigger("is_throwing_ef");
}

void ReferenceManager::PlayHandPramAnimation(bool bVal) { HandBool("has_pram", bVal, -1); }

void ReferenceManager::PlayHandToothPasteAnim() {
    if (handsAnim) handsAnim->SetTrigger("is_putting_paste");
}

void ReferenceManager::SetApplyButterAnim(bool val) { HandBool("isApply_Jelly", val, -1); }

void ReferenceManager::SetHandsTexture(float value) {
    if (!hands_body) return;
    // The value goes to the material unchanged, without being limited to a range. Missing hands,
    // mesh or material end the call quietly.
    if (auto* mesh = hands_body->GetComponent<wm::MeshRenderer>())
        if (auto material = mesh->material()) material->SetFloat("_Blend", value);
}
