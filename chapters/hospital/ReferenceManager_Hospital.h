#pragma once
// Stand-in of the hospital controller: the hand-event targets, which record what reached them, and the props the hand events show and hide.

#include <string>
#include <vector>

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
    std::vector<std::string> heard;  // the hand events that reached it, in order
};
