// The hospital's two car drives (to the hospital in level 0, home in level 8), the secondary
// cameras taking the view and giving it back, the player's poses and view turns, the kid's walk.

#include <glm/gtc/quaternion.hpp>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/KidPickup_Hospital.h"
#include "chapters/common/CarDrive.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;

// Gives trail entries a name even for a null object, because the callers write the entry before
// the null check is made.
std::string NameOf(const wm::GameObject* o) { return o ? o->name() : "none"; }

// True for the two levels that have car poses. Start_Car_Shop_to_Home_Anim can start a drive
// without a level check, so the posing code asks here before it moves car1.
bool Drives(int level) {
    return level == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL || level == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL;
}
}  // namespace

// Holds the names used by the Invoke calls below. OnCarMoveFinish and OnFadingEnd are bound as
// well, so they too can be called by name when the car stops or a fade ends.
void ReferenceManager_Hospital::BindCarMethods(wm::MethodTable& t) {
    t.Add("CloseCarBackDoor", &ReferenceManager_Hospital::CloseCarBackDoor);
    t.Add("CloseBackDoorNow", &ReferenceManager_Hospital::CloseBackDoorNow);
    t.Add("PlayCarDoorSound", &ReferenceManager_Hospital::PlayCarDoorSound);
    t.Add("PlayCar", &ReferenceManager_Hospital::PlayCar);
    t.Add("Start_Car_Shop_to_Home_Anim", &ReferenceManager_Hospital::Start_Car_Shop_to_Home_Anim);
    t.Add("TurnOnCarCamera", &ReferenceManager_Hospital::TurnOnCarCamera);
    t.Add("PlayCarDrive", &ReferenceManager_Hospital::PlayCarDrive);
    t.Add("OnCarMoveFinish", &ReferenceManager_Hospital::OnCarMoveFinish);
    t.Add("TurnOffCarCamera", &ReferenceManager_Hospital::TurnOffCarCamera);
    t.Add("OnFadingEnd", &ReferenceManager_Hospital::OnFadingEnd);
}

// ---- the car drives ---------------------------------------------------------------------------------

void ReferenceManager_Hospital::CloseCarBackDoor() {
    heard.emplace_back("CloseCarBackDoor");
    // All three delays count from this call: the door shuts at 0.3 s, its sound plays at 0.8 s and
    // PlayCar runs at 1 s. StartDrive then adds its own, so the car camera comes on at about 1.7 s
    // and the car moves at about 3 s.
    Invoke("CloseBackDoorNow", 0.3f);
    Invoke("PlayCarDoorSound", 0.8f);
    Invoke("PlayCar", 1);
}

void ReferenceManager_Hospital::CloseBackDoorNow() {
    // car3 is chosen just when it exists, is active and the level is the drive to the hospital; in
    // every other case the door belongs to car2.
    const bool homeCar = car3 && car3->activeSelf() && currentLevel == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL;
    SetAnimatorBool(homeCar ? car3 : car2, "isOpen", false);
}

void ReferenceManager_Hospital::PlayCarDoorSound() {
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayCarDoorCloseSound();
}

// Outside the two drive levels this does nothing, so shutting the door there starts no drive.
void ReferenceManager_Hospital::PlayCar() {
    if (currentLevel == VC::LEVEL_HOSPITAL_KEY_CAR_TO_HOSPITAL) {
        DialogUtils::SetMessage(7);
        StartDrive();
    } else if (currentLevel == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL) {
        DialogUtils::SetMessage(3);  // one past the level's texts: the text stays, the checklist ticks
        StartDrive();
    }
}

void ReferenceManager_Hospital::Start_Car_Shop_to_Home_Anim() {
    heard.emplace_back("Start_Car_Shop_to_Home_Anim");
    DialogUtils::SetMessage(6);
    StartDrive();
}

void ReferenceManager_Hospital::StartDrive() {
    // The boot and the car door can both ask for the same drive; the second request ends here. The
    // flag stays set until TurnOffCarCamera, so the timers below are queued once per drive.
    if (is_car_driving) return;
    is_car_driving = true;
    // The view changes 0.7 s into the fade, and the car starts 1.3 s after that, at 2 s.
    Invoke("TurnOnCarCamera", 0.7f);
    Invoke("PlayCarDrive", 2);
    SetShown(hintButton, false);
    SetShown(canvas_screen_fader, true);
    SetAnimatorTrigger(screan_fader, "isFading");
}

void ReferenceManager_Hospital::TurnOnCarCamera() {
    // The animator goes off before the car is posed, so that it does not write over the pose.
    car_drive::EnableAnimator(car1, false);
    const bool home = currentLevel == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL;
    // The highest index used is 3, hence the test for four. To the hospital, car1 starts at pose 0
    // and the map object goes to pose 3; on the way home they take poses 1 and 2. The map object
    // is thus at the destination before the car moves.
    if (Drives(currentLevel) && carPositions.size() >= 4) {
        car_drive::Pose(car1, carPositions[home ? 1 : 0]);
        if (mapObject) mapObject->transform()->SetPosition(carPositions[home ? 2 : 3].localPosition);
    }
    SetShown(active_kid, false);
    ShowCarCamera();
}

void ReferenceManager_Hospital::PlayCarDrive() {
    if (auto* animator = AnimatorOf(car1)) {
        animator->speed = 1.5f;
        // Every level but the drive home uses "isGoingToShop", the drive to the hospital included.
        animator->SetBool(currentLevel == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL ? "isGoingToHome" : "isGoingToShop", true);
    }
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->PlayCarSound();
}

void ReferenceManager_Hospital::OnCarMoveFinish() {
    // The view returns at 0.7 s, under the fade, and the step closes at 2 s, so the next
    // instruction comes about 1.3 s after the player is back in control of the view.
    Invoke("TurnOffCarCamera", 0.7f);
    Invoke("OnInstructionComplete", kCarArrival);
    SetShown(canvas_screen_fader, true);
    SetAnimatorTrigger(screan_fader, "isFading");
}

void ReferenceManager_Hospital::TurnOffCarCamera() {
    // Both flags are cleared whichever drive has run, so neither can start the car again.
    SetAnimatorBool(car1, "isGoingToShop", false);
    SetAnimatorBool(car1, "isGoingToHome", false);
    if (auto* sounds = SoundManager_Hospital::Instance()) sounds->StopCarSound();
    const bool home = currentLevel == VC::LEVEL_HOSPITAL_LEAVE_HOSPITAL;
    const size_t pose = home ? 4 : 1;
    // The index must fit both parallel lists; otherwise the player stays put and the rest of the
    // arrival still runs. The hospital uses pose 1 with a pitch of -21, home uses pose 4 with a
    // level view. Placing comes before HideCarCamera, so the view returns at the new spot.
    if (pose < fps_start_positions.size() && pose < fps_start_rotations.size())
        PlacePlayer(fps_start_positions[pose].x, fps_start_positions[pose].y, fps_start_positions[pose].z,
                          fps_start_rotations[pose], home ? 0.0f : -21.0f);
    HideCarCamera();
    is_car_driving = false;
    // Puts the car exactly on its parking pose, the same entry the map object was given at the
    // start of the drive.
    if (Drives(currentLevel) && carPositions.size() >= 4) car_drive::Pose(car1, carPositions[home ? 2 : 3]);
    if (!home) SetShown(keys_hand, false);
}

void ReferenceManager_Hospital::OnFadingEnd() { SetShown(canvas_screen_fader, false); }

void ReferenceManager_Hospital::ShowCarCamera() {
    car_drive::ShowCarCamera(*this);
    CoverControls();
}

void ReferenceManager_Hospital::HideCarCamera() {
    car_drive::HideCarCamera(*this);
    ShowCFCanvas();
}

void ReferenceManager_Hospital::SwitchCamerWithFPSCamera(wm::GameObject* camera, bool on) {
    heard.push_back("SwitchCamerWithFPSCamera(" + NameOf(camera) + (on ? ",true)" : ",false)"));
    SwitchCamera(camera, on);
}

void ReferenceManager_Hospital::SwitchCamera(wm::GameObject* camera, bool on) {
    // Leaving before anything is hidden matters: with no camera to take over, the main view would
    // go dark.
    if (!camera) return;
    SetShown(msg_box, !on);
    SetShown(MainViewCamera(), !on);
    // The sound listener moves with the view, off one camera and on the other, so the two do not
    // listen at once.
    car_drive::Listener(MainViewCamera(), !on);
    car_drive::Listener(camera, on);
    car_drive::EnableCanvas(canvas_cf, !on);
    SetShown(canvas_fps, !on);
    SetShown(canvas_mini_map, !on);
    SetShown(camera, on);
    if (on)
        CoverControls();
    else
        ShowCFCanvas();
}

// ---- poses, turns and the kid's walk --------------------------------------------------------------------

void ReferenceManager_Hospital::SetPlayerPosition(float x, float y, float z, float yaw, float pitch) {
    // std::to_string writes six decimals, so an x of 1.5 appears in the trail as 1.500000;
    // anything that compares entries must expect that form.
    heard.push_back("SetPlayerPosition(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "," +
                    std::to_string(yaw) + "," + std::to_string(pitch) + ")");
    PlacePlayer(x, y, z, yaw, pitch);
}

void ReferenceManager_Hospital::PlacePlayer(float x, float y, float z, float yaw, float pitch) {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition({x, y, z});
    // The angles go through the look component, which keeps its own yaw and pitch; a turn made on
    // the transform alone would be lost at its next update.
    if (auto* look = Look()) look->SetAngles(yaw, pitch);
}

void ReferenceManager_Hospital::ChangePlayerPosition(glm::vec3 position, glm::vec3 viewEuler, glm::vec3 handsEuler) {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition(position);
    // The look is switched off so that it cannot overwrite the view angles set next. This method
    // does not switch it on again. The view angles are in world space, those of the hands are
    // local.
    if (auto* look = Look()) look->SetEnabled(false);
    if (auto* view = MainViewCamera()) view->transform()->SetEulerAngles(viewEuler);
    if (weaponCamera) weaponCamera->transform()->SetLocalEulerAngles(handsEuler);
}

void ReferenceManager_Hospital::Rotate_to_Position(wm::GameObject* target, wm::GameObject* turning) {
    heard.push_back("Rotate_to_Position(" + NameOf(target) + "," + NameOf(turning) + ")");
    TurnTo(target, turning);
}

void ReferenceManager_Hospital::TurnTo(wm::GameObject* target, wm::GameObject* turning) {
    if (!target || !turning) return;
    glm::vec3 from = turning->transform()->position(), to = target->transform()->position();
    // Taking the turning object's height keeps the turn level, however high or low the target is.
    to.y = from.y;
    // With both at the same spot there is no direction, and normalising a zero vector would give
    // invalid angles.
    if (glm::length(to - from) < 1e-4f) return;
    if (turning->name() != "FPS Player") return turning->transform()->LookAt(to);
    // The player's view turns through its look, which keeps the turn.
    const glm::vec3 d = glm::normalize(to - from);
    // Yaw 0 looks along +z and 90 along +x. From the origin to a target at (2, 5, 2), the height
    // is dropped, d is about (0.71, 0, 0.71) and the yaw is 45 degrees.
    if (auto* look = Look()) look->SetAngles(glm::degrees(std::atan2(d.x, d.z)), 0);
}

void ReferenceManager_Hospital::StartKidWalkAnimToCar(bool follow) {
    heard.emplace_back(follow ? "StartKidWalkAnimToCar(true)" : "StartKidWalkAnimToCar(false)");
    WalkKid(follow);
}

void ReferenceManager_Hospital::WalkKid(bool follow) {
    auto* kid = active_kid ? active_kid->GetComponent<KidPickup_Hospital>() : nullptr;
    // The agent must be on before it is given a destination further down.
    if (kid)
        if (wm::NavMeshAgent* agent = kid->GetNavAgent()) agent->SetEnabled(true);
    PlayKidWalkAnim();
    VC::IS_KID_FOLLOWING = follow;
    if (!kid) return;
    // Following heads for the player. Without following, or with no player, the second navigation
    // target is used, which needs at least two entries; failing that the reference is empty and no
    // route is set.
    const wm::Ref<wm::Transform> to = follow && fpsPlayer ? wm::Ref<wm::Transform>(fpsPlayer->transform())
                                      : kid->kid_nav_targets.size() > 1 ? kid->kid_nav_targets[1]
                                                                        : wm::Ref<wm::Transform>();
    if (!to) return;
    // The shared destination keeps the transform and so tracks a moving player, while the agent
    // gets the position as it is at this moment.
    VC::CURRENT_DESTINATION = to;
    if (wm::NavMeshAgent* agent = kid->GetNavAgent()) agent->SetDestination(to->position());
    kid->isNavmeshEnabled = true;
    kid->StartWalking();
}

void ReferenceManager_Hospital::PlayKidWalkAnim() {
    // Any pending change of direction is dropped before the walk begins; in the injection level
    // this also asks for the kid's direction to be reset.
    ChangeKidDirection(0);
    SetAnimatorBool(active_kid, "is_walking", true);
    is_kid_walking = true;
}

void ReferenceManager_Hospital::ChangeKidDirection(int v) {
    // The number serves as a yes or no: any value but 0 requests a change. The reset flag is
    // raised here and not lowered, so whoever acts on it must clear it.
    has_to_change_kid_direction = v != 0;
    if (v == 0 && currentLevel == VC::LEVEL_HOSPITAL_BABY_INJECTION) reset_kid_direction = true;
}
