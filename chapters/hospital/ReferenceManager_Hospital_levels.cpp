// The hospital's levels on the scene: the object reset every staging starts from, the staging
// of each of the ten levels, the two object sets, the props a finished level hides.

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/DoctorCharactor.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/MomHouseInOutTrigger.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/HandCameraSettings.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

void Hide(std::initializer_list<const Obj*> objects) { SetShown(objects, false); }

void Show(std::initializer_list<const Obj*> objects) { SetShown(objects, true); }

void ShowSet(const std::vector<Obj>& set) { SetShown(set, true); }

// The values are local, so each pose is relative to the object's current parent; the same
// ObjectPosition under another parent would put it elsewhere. A null object is skipped.
void Pose(const Obj& object, const ObjectPosition& pose) {
    if (!object) return;
    object->transform()->SetLocalPosition(pose.localPosition);
    object->transform()->SetLocalEulerAngles(pose.localRotaion);
    object->transform()->SetLocalScale(pose.localScale);
}

}  // namespace

void ReferenceManager_Hospital::BindLevelMethods(wm::MethodTable& t) {
    t.Add("setPosition", &ReferenceManager_Hospital::setPosition);
    t.Add("PlaceAtStartPose", &ReferenceManager_Hospital::PlaceAtStartPose);
    t.Add("StartCD", &ReferenceManager_Hospital::StartCD);
    t.Add("ShowChatEndAd", &ReferenceManager_Hospital::ShowChatEndAd);
    t.Add("ShowRating", &ReferenceManager_Hospital::ShowRating);
    t.Add("SetupRandetails", &ReferenceManager_Hospital::SetupRandetails);
    t.Add("OnLevelComplete", &ReferenceManager_Hospital::OnLevelComplete);
    t.Add("OnMsgPositiveBtnClick", &ReferenceManager_Hospital::OnMsgPositiveBtnClick);
    t.Add("OnPositiveButton", &ReferenceManager_Hospital::OnPositiveButton);
    t.Add("OnLevelSelected", &ReferenceManager_Hospital::OnLevelSelected);
    t.Add("SetStoreTextures", &ReferenceManager_Hospital::SetStoreTextures);
}

// Null covers both a missing object and one without an Animator, so the helpers below and the hand
// and walk moves need a single test before they act.
wm::Animator* ReferenceManager_Hospital::AnimatorOf(const Obj& object) const {
    return object ? object->GetComponent<wm::Animator>() : nullptr;
}

// When no Animator is found the call does nothing, which lets stagings set door, car and doctor
// states without checking that the scene has them.
void ReferenceManager_Hospital::SetAnimatorBool(const Obj& object, const char* name, bool value) const {
    if (auto* animator = AnimatorOf(object)) animator->SetBool(name, value);
}

void ReferenceManager_Hospital::SetAnimatorTrigger(const Obj& object, const char* name) const {
    if (auto* animator = AnimatorOf(object)) animator->SetTrigger(name);
}

// ---- the object reset ----------------------------------------------------------------------------------

void ReferenceManager_Hospital::ResetAllObjects() {
    // Undoes the preset that PlayPickupAnimation or StartDropAnim may have left on the hand
    // camera.
    if (auto* handCamera = HandCameraSettings::Instance()) handCamera->SetHandCameraDefaultTransform();
    VC::IS_LEVEL_FAILED = false;
    SetShown(dialog_chatings, false);
    SetAnimatorBool(baby, "isCrying", false);
    // The last level's check-up, injection or writing ends with it.
    if (auto* pose = doctor ? doctor->GetComponent<DoctorCharactor>() : nullptr) pose->StopAllAnims();
    is_stop_rotation = false;
    SetAnimatorBool(door_dctr_room, "isOpen", false);
    DialogUtils::isGameOvered = false;
    // Every prop back where a level finds it: the twins in hands and in the rooms hidden.
    Hide({&kid_drop_nurs_hand, &toy_baby_in_carry_cot, &baby_in_weight_machin, &toy_hand, &toy_baby_hand_dr_room,
          &drop_in_cot_dr, &drop_in_cot_hospital, &drop_in_cot_hand, &baby_in_carry_cot_hospital, &baby_on_bed2,
          &cotton_dr_hand, &injection_dr_hand, &stethoscop_dr_hand, &injection_room, &drops_in_car, &drops_dr_hand,
          &pencil_dr_hand, &recipt_hand, &flash_dr_hand, &toy_dr_hand, &drop_hand, &drop_room, &carry_cot_hand,
          &carry_cot_hospital, &toy_baby_hand, &carry_cot_in_car_hospital, &car_camera, &carry_cot_in_car,
          &file_hand, &keys_hand, &house_exterior, &screan_fader, &particlesCamera, &canvas_particles, &hintButton,
          &baby2});
    // The bed is switched through the parent of baby_on_bed. While that parent is off the baby on
    // it can't be seen, whatever its own state, so the injection and medicine levels turn the
    // parent on as well as the baby.
    if (baby_on_bed && baby_on_bed->transform()->parent()) SetShown(baby_on_bed->transform()->parent()->gameObject(), false);
    // Clears the glow on every index, so the objects that glow afterwards are the ones StageLevel
    // picks with EnableGlow, such as index 4 in the first level.
    for (size_t i = 0; i < highlightedObjects.size(); ++i) DisableGlow(static_cast<int>(i));
    has_injected = false;
    is_carry_cot_in_car = is_car_driving = false;
    MomHouseInOutTrigger::ClearCrossing();
    // Despite its name this turns CFCanvas off, so a cover raised by CoverControls in the last
    // level doesn't stay over the controls.
    ShowCFCanvas();
    is_current_level_completed = false;
    // The animator is enabled while car1 is hidden; the two levels that use the car show it again
    // and pose it from carPositions.
    if (auto* animator = AnimatorOf(car1)) animator->SetEnabled(true);
    SetShown(car1, false);
    // These four are visible by default. A level that must not have one hides it after the reset,
    // as the last level does with garage_gate and baby, so staging first and resetting later would
    // undo that.
    Show({&garage_gate, &mapObject, &hands, &baby});
    is_ad_giving_reward = isGameOvered = false;
    VC::is_unlocking_next_level = false;
    if (auto* progressBar = ProgressUtils::Instance()) progressBar->ResetProgress();
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->SetValume(false);
    // Each path is hidden one by one, and the footSteps object that holds the list is hidden
    // further down. Turning footSteps back on therefore doesn't bring an old path with it.
    if (FootSteps* paths = footSteps ? footSteps->GetComponent<FootSteps>() : nullptr)
        for (const Obj& path : paths->levelPaths) SetShown(path, false);
    // The fill overwrites the entries and keeps the vector's length, so code that indexes it by
    // position still finds its slots.
    std::fill(previousLevelPathIds.begin(), previousLevelPathIds.end(), -1);
    previousLevelPathId = -1;
    is_kid_walking = has_to_change_kid_direction = reset_kid_direction = is_start_baby_cry = false;
    if (auto* timer = CountDownTimer::Instance()) timer->ResetTimerText();
    Set_Hand_Item(nullptr);
    isGettingMoreTime = false;
    VC::isGivingRewardfromInterstitialAd = false;
    SetShown(footSteps, false);
    if (baby) baby->transform()->SetLocalEulerAngles({-82, 90, 0});
    // Shown from the kid-drops level on: levels 7, 8 and 9 get the map, level 6 does not. The test
    // reads VC::current_level_id and not currentLevel, so that value has to be up to date before
    // the reset runs.
    SetShown(miniMap, VC::current_level_id >= VC::LEVEL_HOSPITAL_KID_DROPS);
    wasError = false;
    chating_done = false;
    is_showing_other_chat_d = false;
    is_baby_on_wm = false;
}

// Puts a level's steps back to not done and not touchable. A negative id, a missing level manager
// or an id past the end of levels_data leaves everything as it is.
void ReferenceManager_Hospital::HideLevelObjects(int id) {
    auto* levels = Levels();
    if (id < 0 || !levels || !InRange(levels->levels_data, id)) return;
    // LevelMainObjectList has its own range check because it is a separate list and may be shorter
    // than levels_data; the steps below are still reset in that case.
    if (InRange(levels->LevelMainObjectList, id)) SetShown(levels->LevelMainObjectList[static_cast<size_t>(id)], false);
    for (Instruction& step : levels->levels_data[static_cast<size_t>(id)]._instructions) {
        // Only the collider goes off, so the object stays visible but can't be hit or triggered.
        if (step.instruction_object)
            if (auto* collider = step.instruction_object->GetComponent<wm::Collider>()) collider->SetEnabled(false);
        // Cleared for steps without an object too. The loop takes each step by reference, so the
        // change lands in the level's own data and not in a copy.
        step.is_completed = false;
    }
}

// ---- staging by level ---------------------------------------------------------------------------------------

void ReferenceManager_Hospital::SetPlayerHouseInOutPosition(bool at_home) { SetShown(granny_ai_obj, at_home); }

// Picks the kid by its place among the children of the current level's main object. PlaceKid(3)
// needs at least four children, since a count of 3 already returns early. On any early return
// active_kid keeps its previous value. The root comes from currentLevel, so that must match the
// level being staged.
void ReferenceManager_Hospital::PlaceKid(int child) {
    auto* levels = Levels();
    if (!levels || !InRange(levels->LevelMainObjectList, currentLevel)) return;
    const Obj& root = levels->LevelMainObjectList[static_cast<size_t>(currentLevel)];
    if (!root || root->transform()->childCount() <= child) return;
    active_kid = root->transform()->GetChild(child)->gameObject();
    SetShown(active_kid, true);
}

// Position 0 goes with the seated pose here; the injection level uses position 2 with the standing
// idle instead.
void ReferenceManager_Hospital::SeatDoctor() {
    if (auto* pose = doctor ? doctor->GetComponent<DoctorCharactor>() : nullptr) pose->SetCharactorPosition(0);
    SetAnimatorBool(doctor, "is_sit_idle", true);
}

// Each case lists what differs from the state ResetAllObjects leaves, so a prop shown by one level
// needs hiding either in the reset or in the other levels that must not have it. A level with no
// case changes nothing in the switch.
void ReferenceManager_Hospital::StageLevel(int level) {
    using L = VariableConstants;
    switch (level) {
        case L::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL:
            SetPlayerHouseInOutPosition(true);
            SetShown(garage_gate, false);
            PlaceKid(3);
            is_start_baby_cry = true;
            SetAnimatorBool(car3, "isOpen", true);
            SetShown(carry_cot_dr, true);
            // Entry 0 is the cot's place in this level and entry 1 its place in the last one. With
            // a shorter list the cot stays where it was.
            if (InRange(cot_positons, 0)) Pose(carry_cot_dr, cot_positons[0]);
            // The reset doesn't touch baby_in_carry_cot and the last level shows it, so without
            // this line it could still be in the cot when play returns to this level.
            SetShown(baby_in_carry_cot, false);
            SetShown(car1, true);
            if (InRange(carPositions, 0)) Pose(car1, carPositions[0]);
            EnableGlow(4, true);
            // The collider alone is switched off; the object keeps its visibility.
            if (mom_kidsroom_collider2)
                if (auto* collider = mom_kidsroom_collider2->GetComponent<wm::Collider>()) collider->SetEnabled(false);
            chating_done = false;
            break;
        case L::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL:
            SetPlayerHouseInOutPosition(false);
            PlaceKid(3);
            Hide({&carry_cot_hospital, &baby_in_carry_cot_hospital});
            break;
        case L::LEVEL_HOSPITAL_BABY_WEIGHT:
            SetPlayerHouseInOutPosition(false);
            Show({&carry_cot_hand, &baby_in_carry_cot_hospital});
            // The reset already hides the first four of these, but not toy_doctor_room, which
            // depends on this line.
            Hide({&carry_cot_hospital, &toy_baby_hand, &toy_baby_in_carry_cot, &baby_in_weight_machin, &toy_doctor_room});
            SeatDoctor();
            break;
        case L::LEVEL_HOSPITAL_BABY_CHECKUP:
            SetPlayerHouseInOutPosition(false);
            SetShown(baby_in_weight_machin, true);
            // The flag goes with the baby shown on the weight machine; the reset clears the one
            // and hides the other, so they change together.
            is_baby_on_wm = true;
            Show({&flash_room, &stetho_hand_obj, &stetho_hand_obj_2});
            Hide({&flash_dr_hand, &baby_in_carry_cot_hospital});
            SeatDoctor();
            EnableGlow(3, true);
            break;
        case L::LEVEL_HOSPITAL_BABY_INJECTION:
            SetPlayerHouseInOutPosition(false);
            // The parent was turned off by the reset and has to come back on, or showing
            // baby_on_bed would have no visible effect.
            if (baby_on_bed && baby_on_bed->transform()->parent()) SetShown(baby_on_bed->transform()->parent()->gameObject(), true);
            Show({&baby_on_bed, &cotton_room});
            has_injected = false;
            if (auto* pose = doctor ? doctor->GetComponent<DoctorCharactor>() : nullptr) {
                pose->SetCharactorPosition(2);
                pose->PlayDoctorIdleStandAnim();
            }
            break;
        case L::LEVEL_HOSPITAL_BABY_MEDICINE:
            SetPlayerHouseInOutPosition(false);
            if (baby_on_bed && baby_on_bed->transform()->parent()) SetShown(baby_on_bed->transform()->parent()->gameObject(), true);
            Show({&baby_on_bed, &pencil_dr_hand, &carry_cot_hospital});
            // drops_dr_room is not in the reset's list, so this line is what keeps it hidden here.
            Hide({&toy_baby_hand, &drops_dr_hand, &drops_dr_room, &baby_in_carry_cot_hospital});
            SetAnimatorBool(door_dctr_room, "isOpen", true);
            SeatDoctor();
            break;
        case L::LEVEL_HOSPITAL_KID_CHECKUP:
            SetPlayerHouseInOutPosition(false);
            SetShown(garage_gate, false);
            PlaceKid(3);
            // recipt_hospital and recipt_nurse_hand are left alone by the reset and must be hidden
            // here.
            Hide({&recipt_hand, &recipt_hospital, &recipt_nurse_hand, &drop_hand, &baby_in_carry_cot_hospital});
            Show({&carry_cot_hand, &drop_in_cot_hand, &drop_in_cot_dr});
            EnableGlow(2, true);
            break;
        case L::LEVEL_HOSPITAL_KID_DROPS:
            SetShown(granny_ai_obj, false);
            SetShown(garage_gate, false);
            PlaceKid(3);
            // Neither of these two is covered by the reset.
            Hide({&recipt_nurse_room, &recipt_nurse_hand});
            Show({&recipt_hand, &carry_cot_hand, &drop_in_cot_hand, &drop_in_cot_dr});
            break;
        case L::LEVEL_HOSPITAL_LEAVE_HOSPITAL:
            SetPlayerHouseInOutPosition(true);
            SetAnimatorBool(car2, "isOpen", true);
            Show({&house_exterior, &carry_cot_hand, &drops_in_car, &drop_in_cot_hand, &drop_in_cot_dr, &car1});
            SetShown(garage_gate, false);
            // This level uses child 4, so its main object needs at least five children; the other
            // levels that place a kid use child 3.
            PlaceKid(4);
            SetShown(toy_baby_in_carry_cot, false);
            // Entry 1 is the car's pose for leaving; the first level uses entry 0.
            if (InRange(carPositions, 1)) Pose(car1, carPositions[1]);
            break;
        case L::LEVEL_HOSPITAL_DROPS_BABY:
            SetPlayerHouseInOutPosition(true);
            Show({&house_exterior, &drops_in_car, &baby_in_carry_cot, &drop_in_cot_hand, &drop_in_cot_dr});
            Hide({&garage_gate, &baby, &drop_room});
            if (InRange(cot_positons, 1)) Pose(carry_cot_dr, cot_positons[1]);
            EnableGlow(1, true);
            PlaceKid(3);
            SetShown(granny_ai_obj, true);
            break;
        default: break;
    }
    // The object sets: home for level 9, both for level 8, the hospital for levels 1 to 7.
    if (level == L::LEVEL_HOSPITAL_DROPS_BABY) ShowSet(houseReletadObjects);
    // Sets are only shown here, never hidden, so one shown earlier stays on unless something else
    // turns it off. Level 0 matches none of the three tests and gets no set from this function.
    if (level == L::LEVEL_HOSPITAL_LEAVE_HOSPITAL) {
        ShowSet(marketRelatedObjects);
        ShowSet(houseReletadObjects);
    }
    // The range test relies on the hospital levels having consecutive ids; a new id placed between
    // the two ends would get the hospital set and lose granny_ai_obj as well.
    if (level >= L::LEVEL_HOSPITAL_ENTER_TO_HOSPITAL && level <= L::LEVEL_HOSPITAL_KID_DROPS) {
        SetShown(granny_ai_obj, false);
        ShowSet(marketRelatedObjects);
    }
}
