#pragma once
// Stand-in of the hospital controller: the hand-event targets and the operations the usable
// objects, walkers and triggers call, which record what reached them, and the props and flags
// they read and switch.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/RunningChapter.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class ReferenceManager_Hospital : public Singleton<ReferenceManager_Hospital> {
    WM_COMPONENT(ReferenceManager_Hospital, Singleton<ReferenceManager_Hospital>)
public:
    void OnAwake() override { RunningChapter::Register(this, Chapter::Hospital); }
    void OnDestroy() override { RunningChapter::Unregister(this); }
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnHandEvent();
    void OnPickingUp();
    void OnToyGiven();
    void OnToyPickedup();
    void OnInjectionStart();
    void OnInjectionEnd();
    void OnCheckupEnd();
    void OnGivingDrops();
    void OnReciptEnd();
    void OnKidSit();
    void OnGivingDropsEnd();
    void OnSlipPicked();
    void OnSlipPutted();
    void OnDrToyPick();
    void OnDrToyPut();
    void OnBabyRotateUp();
    void OnBabyRotateDown();
    void OnrotationEnd();
    void OnStethoStart();
    void OnStethoFinsih();
    void OnStanded();
    void OnTorchPicked();
    void OnEyeChecked();
    void OnBabyDownStart();
    void OnLayDown();

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    wm::Ref<wm::GameObject> cotton_dr_hand;
    wm::Ref<wm::GameObject> cotton_dr_hand_left;
    wm::Ref<wm::GameObject> injection_room;
    wm::Ref<wm::GameObject> injection_dr_hand;
    wm::Ref<wm::GameObject> injection_dr_hand_left;
    wm::Ref<wm::GameObject> flash_light;
    std::vector<std::string> heard;  // the hand events and calls that reached it, in order

    // What the usable objects, walkers and triggers call.
    void OnInstructionComplete() { heard.emplace_back("OnInstructionComplete"); }
    void Set_Hand_Item(wm::GameObject* item) { hand_item = item; }
    void PlayPickupAnimation(bool val) { heard.emplace_back(val ? "PlayPickupAnimation(true)" : "PlayPickupAnimation(false)"); }
    void SetDoctorIK(bool val) { heard.emplace_back(val ? "SetDoctorIK(true)" : "SetDoctorIK(false)"); }
    void PlayIKBabyPickAnim() { heard.emplace_back("PlayIKBabyPickAnim"); }
    void PlayIKBabyDownAnim() { heard.emplace_back("PlayIKBabyDownAnim"); }
    void DisableIKAnim() { heard.emplace_back("DisableIKAnim"); }
    void HideCFCanvas() { heard.emplace_back("HideCFCanvas"); }
    void SetPlayerPosition(float x, float y, float z, float yaw, float pitch);
    void SetFPSPlayerSitAnim(bool val) { heard.emplace_back(val ? "SetFPSPlayerSitAnim(true)" : "SetFPSPlayerSitAnim(false)"); }
    void Rotate_to_Position(wm::GameObject* target, wm::GameObject* turning);
    void StartChatD(wm::GameObject* anchor, wm::GameObject* lookAt, wm::GameObject* turning);
    void ShowChatD(wm::GameObject* anchor);
    void StartDropAnim() { heard.emplace_back("StartDropAnim"); }
    void StartKidWalkAnimToCar(bool follow) { heard.emplace_back(follow ? "StartKidWalkAnimToCar(true)" : "StartKidWalkAnimToCar(false)"); }
    void CloseCarBackDoor() { heard.emplace_back("CloseCarBackDoor"); }
    void Start_Car_Shop_to_Home_Anim() { heard.emplace_back("Start_Car_Shop_to_Home_Anim"); }
    void PlayDoctorWalkAnim() { heard.emplace_back("PlayDoctorWalkAnim"); }
    void PlayInjectionAnim() { heard.emplace_back("PlayInjectionAnim"); }
    void SwitchCamerWithFPSCamera(wm::GameObject* camera, bool val);

    static inline int currentLevel = 0;
    bool has_hand_item = false;
    wm::Ref<wm::GameObject> hand_item;
    using Obj = wm::Ref<wm::GameObject>;
    // In-hand copies.
    Obj baby_hand, baby_hand_left, carry_cot_hand, keys_hand, file_hand, recipt_hand, recipt_nurse_hand, toy_hand,
        drop_hand;
    // Room copies.
    Obj baby, baby_in_carry_cot, baby_in_carry_cot_hospital, baby_in_weight_machin, baby_on_bed, baby_on_bed2,
        carry_cot_dr, carry_cot_hospital, carry_cot_in_car_hospital, toy_doctor_room, toy_baby_in_carry_cot,
        toy_baby_hand_dr_room, drop_room, drop_in_cot_dr, drop_in_cot_hospital;
    // Actors, anchors, cameras and doors.
    Obj doctor, doctor_chair, fpsPlayer, active_kid, nurse, receptionist, mom_kidsroom_collider1, door_dctr_room,
        doctor_room_camera;
    Obj baby_weight_chat_d_trigger, baby_medicine_chat_d_trigger;
    bool has_injected = false, is_baby_on_wm = false, is_baby_on_bed = false, is_carry_cot_in_car = false;
    bool chating_done = false, is_kid_walking = false, reset_kid_direction = false;
    glm::quat kid_current_direction{1, 0, 0, 0};
    std::vector<glm::vec3> fps_start_positions;
};
