// The supermarket's two drives (there in level 1, home in level 3): the fade, the car camera
// taking the view, the car's drive, the arrival that puts the mother (and Jack) at the other
// end, and the boot closed over the bags before the drive home.

#include "chapters/common/CamFollowPlayer.h"
#include "chapters/common/CarDrive.h"
#include "chapters/shopping/KidPickup_Shoping.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
using VC = VariableConstants;
constexpr float kCameraToMarket = 0.5f, kCameraHome = 0.7f;  // from the fade to the car camera
constexpr float kDriveStarts = 2;                           // from the fade to the car's drive
constexpr float kCameraBack = 0.7f;                          // from the car's stop to the mother's view
constexpr float kDoorCloses = 0.5f, kDoorSound = 0.5f, kDriveHome = 1;
constexpr float kDoorVolume = 0.95f;
constexpr int kDoorClip = 12;
constexpr int kHomeStart = 3, kMarketStart = 10;  // the mother's start points at each drive's end
constexpr int kHomePoint = 32, kMarketPoint = 33;  // the map points the drives show
constexpr int kGoingHomeText = 3;

void SetBool(const wm::Ref<wm::GameObject>& o, const char* name, bool value) {
    if (auto* animator = o ? o->GetComponent<wm::Animator>() : nullptr) animator->SetBool(name, value);
}

bool DrivesHome() { return ReferenceManager_Shoping::currentLevel == VC::LEVEL_MARKET_BAGS_CAR_HOME; }
bool DrivesThere() { return ReferenceManager_Shoping::currentLevel == VC::LEVEL_MARKET_KEY_CAR_TO_MARKET; }
}  // namespace

void ReferenceManager_Shoping::BindCarMethods(wm::MethodTable& t) {
    t.Add("Start_Car_Home_to_Shop_Anim", &ReferenceManager_Shoping::Start_Car_Home_to_Shop_Anim);
    t.Add("Start_Car_Shop_to_Home_Anim", &ReferenceManager_Shoping::Start_Car_Shop_to_Home_Anim);
    t.Add("PlayCarAnim_H_To_S", &ReferenceManager_Shoping::PlayCarAnim_H_To_S);
    t.Add("PlayCarAnim_S_To_H", &ReferenceManager_Shoping::PlayCarAnim_S_To_H);
    t.Add("TurnOnCarCamera", &ReferenceManager_Shoping::TurnOnCarCamera);
    t.Add("TurnOffCarCamera", &ReferenceManager_Shoping::TurnOffCarCamera);
    t.Add("CloseCarBackDoor", &ReferenceManager_Shoping::CloseCarBackDoor);
    t.Add("CloseCarBackDoorAnim", &ReferenceManager_Shoping::CloseCarBackDoorAnim);
    t.Add("PlayDoorCloseSound", &ReferenceManager_Shoping::PlayDoorCloseSound);
    t.Add("PlayCar", &ReferenceManager_Shoping::PlayCar);
}

void ReferenceManager_Shoping::Start_Car_Home_to_Shop_Anim() { StartDrive(kCameraToMarket, "PlayCarAnim_H_To_S"); }

void ReferenceManager_Shoping::Start_Car_Shop_to_Home_Anim() { StartDrive(kCameraHome, "PlayCarAnim_S_To_H"); }

// One drive at a time: the boot and a tap on the car may both ask for the drive home, and two
// drives would close two steps.
void ReferenceManager_Shoping::StartDrive(float camera, const char* drive) {
    if (is_car_driving) return;
    is_car_driving = true;
    PlayScreenFadingAnim();
    SetShown(hintButton, false);
    Invoke("TurnOnCarCamera", camera);
    Invoke(drive, kDriveStarts);
}

void ReferenceManager_Shoping::PlayCarAnim_H_To_S() {
    SetBool(car1, "isGoingToShop", true);
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayCarSound();
}

void ReferenceManager_Shoping::PlayCarAnim_S_To_H() {
    SetBool(car1, "isGoingToHome", true);
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayCarSound();
}

void ReferenceManager_Shoping::TurnOnCarCamera() { SwitchCarCamera(true); }

void ReferenceManager_Shoping::OnCarMoveFinish() {
    heard.emplace_back("OnCarMoveFinish");
    PlayScreenFadingAnim();
    Invoke("TurnOffCarCamera", kCameraBack);
    Invoke("OnInstructionComplete", kCarArrival);
}

void ReferenceManager_Shoping::TurnOffCarCamera() {
    SetBool(car1, "isGoingToShop", false);
    SetBool(car1, "isGoingToHome", false);
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->StopCarSound();
    const int start = DrivesHome() ? kHomeStart : DrivesThere() ? kMarketStart : -1;
    if (InRange(fps_start_positions, start) && InRange(fps_start_rotations, start))
        SetPlayerPosition(fps_start_positions[static_cast<size_t>(start)],
                          fps_start_rotations[static_cast<size_t>(start)], 0);
    if (DrivesHome()) {
        // Jack gets out by the car at home and walks into the house.
        if (KidPickup_Shoping* kid = Kid()) kid->PlaceAt(3);
        isPlayerReachedAtHome = true;
        SetShown(active_kid, true);
        StartKidWalkAnimToCar();
    }
    SwitchCarCamera(false);
}

// The drives' own levels put the car at the drive's start and the marker at its goal; any other
// level only hands the view over.
void ReferenceManager_Shoping::SwitchCarCamera(bool on) {
    const size_t pose = on ? (DrivesHome() ? 3 : 0) : (DrivesHome() ? 1 : 2);
    const bool drives = (DrivesHome() || DrivesThere()) && pose < carPositions.size();
    if (!on) {
        HideCarCamera();
        is_car_driving = false;
        if (drives) car_drive::Pose(car1, carPositions[pose]);
        if (DrivesThere()) SetShown(key_hand, false);
        return;
    }
    car_drive::EnableAnimator(car1, false);
    if (drives) {
        car_drive::Pose(car1, carPositions[pose]);
        SetMapPoint(DrivesHome() ? kHomePoint : kMarketPoint);
    }
    SetShown(active_kid, false);
    ShowCarCamera();
}

void ReferenceManager_Shoping::ShowCarCamera() {
    car_drive::ShowCarCamera(*this);
    if (car_camera)
        if (auto* follow = car_camera->GetComponent<CamFollowPlayer>()) follow->isMoving = true;
    HideCFCanvas();
}

void ReferenceManager_Shoping::HideCarCamera() {
    car_drive::HideCarCamera(*this);
    if (car_camera)
        if (auto* follow = car_camera->GetComponent<CamFollowPlayer>()) follow->isMoving = false;
    ShowCFCanvas();
}

void ReferenceManager_Shoping::ResetCars() {
    if (car_camera && car_camera->activeSelf()) {
        HideCarCamera();
        SetShown(hintButton, false);
    }
    is_car_driving = false;
    SetBool(car1, "isGoingToShop", false);
    SetBool(car1, "isGoingToHome", false);
    car_drive::EnableAnimator(car1, true);
    SetShown(car1, false);
    SetShown(car2, true);
    SetShown(car3, true);
}

wm::GameObject* ReferenceManager_Shoping::MainViewCamera() const {
    if (!fpsCamera || fpsCamera->transform()->childCount() == 0) return nullptr;
    return fpsCamera->transform()->GetChild(0)->gameObject();
}

// ---- the bags in the boot --------------------------------------------------------------------------

void ReferenceManager_Shoping::CloseCarBackDoor() {
    heard.emplace_back("CloseCarBackDoor");
    Invoke("CloseCarBackDoorAnim", kDoorCloses);
    Invoke("PlayCar", kDriveHome);
}

void ReferenceManager_Shoping::CloseCarBackDoorAnim() {
    SetBool(car2, "isOpen", false);
    Invoke("PlayDoorCloseSound", kDoorSound);
}

void ReferenceManager_Shoping::PlayDoorCloseSound() {
    auto* sounds = SoundManager_Shoping::Instance();
    if (sounds && InRange(sounds->soundClips, kDoorClip))
        sounds->PlaySoundAtPlayerPosition(sounds->soundClips[kDoorClip], kDoorVolume);
}

void ReferenceManager_Shoping::PlayCar() {
    DialogUtils::SetMessage(kGoingHomeText);
    Start_Car_Shop_to_Home_Anim();
}

void ReferenceManager_Shoping::PlayScreenFadingAnim() {
    SetShown(canvas_screen_fader, true);
    if (auto* animator = screan_fader ? screan_fader->GetComponent<wm::Animator>() : nullptr)
        animator->SetTrigger("isFading");
}

void ReferenceManager_Shoping::OnFadingEnd() {
    heard.emplace_back("OnFadingEnd");
    SetShown(canvas_screen_fader, false);
}
