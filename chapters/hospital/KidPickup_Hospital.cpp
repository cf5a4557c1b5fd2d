/*
 * Moves the kid between his poses and settles what happens when his walk ends. OnEnable puts him
 * at pose 0; the inherited polling loop later calls Arrive, which either retargets him to the
 * mother and keeps the loop alive, or ends the walk and places him by the current level.
 * LateUpdate separately eases his facing each frame.
 */
#include "chapters/hospital/KidPickup_Hospital.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/ListCheck.h"
#include "core/MyUtils.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(KidPickup_Hospital)

namespace {
using VC = VariableConstants;
}  // namespace

void KidPickup_Hospital::visit(wm::FieldVisitor& v) {
    HospitalWalker::visit(v);
    v.field("kid_positions", kid_positions);
    v.field("kid_nav_targets", kid_nav_targets);
    v.field("target1", target1);
    v.field("target2", target2);
    v.field("target3", target3);
    v.field("target4", target4);
    // Poses 0 and 1 are the ones used here, hence the minimum of two.
    RequireAtLeast(v, "kid_positions", kid_positions.size(), 2);
    RequireAtLeast(v, "kid_nav_targets", kid_nav_targets.size(), 2);
}

void KidPickup_Hospital::OnEnable() {
    TakePose(0);
    if (wm::Animator* a = Anim()) a->applyRootMotion = false;
}

void KidPickup_Hospital::PickUpItem() { SoundManager_Hospital::PickupAt(transform()->position()); }

void KidPickup_Hospital::TakePose(size_t i) {
    if (i < kid_positions.size() && kid_positions[i]) MyUtils::ChangeObjectPositon(*gameObject(), *kid_positions[i]);
}

// Following, the mother is the target from now on; otherwise he stops and is placed.
bool KidPickup_Hospital::Arrive() {
    ReferenceManager_Hospital* c = Controller();
    if (VC::IS_KID_FOLLOWING && c && c->fpsPlayer) {
        // Returning true keeps the loop polling; SendAgent then follows her as her position
        // changes.
        destination = c->fpsPlayer->transform();
        return true;
    }
    // The flags drop even when there is no controller, so the walk is over on every path from
    // here.
    EndWalk(false);
    if (!c) return false;
    c->is_kid_walking = false;
    // An absent or hidden kid is not placed, and his agent is not switched off.
    if (!c->active_kid || !c->active_kid->activeInHierarchy()) return false;
    // The agent goes off before the placement, so it cannot steer him away from the pose.
    EndWalk(true);
    PlaceByLevel(*c);
    return false;
}

// Without the car key in hand in the first level he stays where he stopped.
void KidPickup_Hospital::PlaceByLevel(ReferenceManager_Hospital& c) {
    const int level = ReferenceManager_Hospital::currentLevel;
    const bool toTheCar = level == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL || level == VC::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL ||
                          level == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL;
    if (toTheCar) {
        const bool keyInHand = c.keys_hand && c.keys_hand->activeSelf();
        // The key matters in this level alone; the other two car levels place him without it.
        if (!keyInHand && level == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL) return;
        TakePose(1);
        if (level == VC::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL)
            if (wm::Animator* a = Anim()) a->applyRootMotion = true;
        return;
    }
    TakePose(1);
    // Here he also sits down after being placed; the remaining levels just take the pose.
    if (level == VC::LEVEL_HOSPITAL_KID_DROPS)
        if (auto* a = c.active_kid->GetComponent<wm::Animator>()) a->SetBool("is_sitting", true);
}
