#include "chapters/hospital/ReferenceManager_Hospital.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(ReferenceManager_Hospital)

void ReferenceManager_Hospital::BindMethods(wm::MethodTable& t) {
    t.Add("OnHandEvent", &ReferenceManager_Hospital::OnHandEvent);
    t.Add("OnPickingUp", &ReferenceManager_Hospital::OnPickingUp);
    t.Add("OnToyGiven", &ReferenceManager_Hospital::OnToyGiven);
    t.Add("OnToyPickedup", &ReferenceManager_Hospital::OnToyPickedup);
    t.Add("OnInjectionStart", &ReferenceManager_Hospital::OnInjectionStart);
    t.Add("OnInjectionEnd", &ReferenceManager_Hospital::OnInjectionEnd);
    t.Add("OnCheckupEnd", &ReferenceManager_Hospital::OnCheckupEnd);
    t.Add("OnGivingDrops", &ReferenceManager_Hospital::OnGivingDrops);
    t.Add("OnReciptEnd", &ReferenceManager_Hospital::OnReciptEnd);
    t.Add("OnKidSit", &ReferenceManager_Hospital::OnKidSit);
    t.Add("OnGivingDropsEnd", &ReferenceManager_Hospital::OnGivingDropsEnd);
    t.Add("OnSlipPicked", &ReferenceManager_Hospital::OnSlipPicked);
    t.Add("OnSlipPutted", &ReferenceManager_Hospital::OnSlipPutted);
    t.Add("OnDrToyPick", &ReferenceManager_Hospital::OnDrToyPick);
    t.Add("OnDrToyPut", &ReferenceManager_Hospital::OnDrToyPut);
    t.Add("OnBabyRotateUp", &ReferenceManager_Hospital::OnBabyRotateUp);
    t.Add("OnBabyRotateDown", &ReferenceManager_Hospital::OnBabyRotateDown);
    t.Add("OnrotationEnd", &ReferenceManager_Hospital::OnrotationEnd);
    t.Add("OnStethoStart", &ReferenceManager_Hospital::OnStethoStart);
    t.Add("OnStethoFinsih", &ReferenceManager_Hospital::OnStethoFinsih);
    t.Add("OnStanded", &ReferenceManager_Hospital::OnStanded);
    t.Add("OnTorchPicked", &ReferenceManager_Hospital::OnTorchPicked);
    t.Add("OnEyeChecked", &ReferenceManager_Hospital::OnEyeChecked);
    t.Add("OnBabyDownStart", &ReferenceManager_Hospital::OnBabyDownStart);
    t.Add("OnLayDown", &ReferenceManager_Hospital::OnLayDown);
}

void ReferenceManager_Hospital::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
    v.field("cotton_dr_hand", cotton_dr_hand);
    v.field("cotton_dr_hand_left", cotton_dr_hand_left);
    v.field("injection_room", injection_room);
    v.field("injection_dr_hand", injection_dr_hand);
    v.field("injection_dr_hand_left", injection_dr_hand_left);
    v.field("flash_light", flash_light);
}

void ReferenceManager_Hospital::OnHandEvent() { heard.emplace_back("OnHandEvent"); }

void ReferenceManager_Hospital::OnPickingUp() { heard.emplace_back("OnPickingUp"); }

void ReferenceManager_Hospital::OnToyGiven() { heard.emplace_back("OnToyGiven"); }

void ReferenceManager_Hospital::OnToyPickedup() { heard.emplace_back("OnToyPickedup"); }

void ReferenceManager_Hospital::OnInjectionStart() { heard.emplace_back("OnInjectionStart"); }

void ReferenceManager_Hospital::OnInjectionEnd() { heard.emplace_back("OnInjectionEnd"); }

void ReferenceManager_Hospital::OnCheckupEnd() { heard.emplace_back("OnCheckupEnd"); }

void ReferenceManager_Hospital::OnGivingDrops() { heard.emplace_back("OnGivingDrops"); }

void ReferenceManager_Hospital::OnReciptEnd() { heard.emplace_back("OnReciptEnd"); }

void ReferenceManager_Hospital::OnKidSit() { heard.emplace_back("OnKidSit"); }

void ReferenceManager_Hospital::OnGivingDropsEnd() { heard.emplace_back("OnGivingDropsEnd"); }

void ReferenceManager_Hospital::OnSlipPicked() { heard.emplace_back("OnSlipPicked"); }

void ReferenceManager_Hospital::OnSlipPutted() { heard.emplace_back("OnSlipPutted"); }

void ReferenceManager_Hospital::OnDrToyPick() { heard.emplace_back("OnDrToyPick"); }

void ReferenceManager_Hospital::OnDrToyPut() { heard.emplace_back("OnDrToyPut"); }

void ReferenceManager_Hospital::OnBabyRotateUp() { heard.emplace_back("OnBabyRotateUp"); }

void ReferenceManager_Hospital::OnBabyRotateDown() { heard.emplace_back("OnBabyRotateDown"); }

void ReferenceManager_Hospital::OnrotationEnd() { heard.emplace_back("OnrotationEnd"); }

void ReferenceManager_Hospital::OnStethoStart() { heard.emplace_back("OnStethoStart"); }

void ReferenceManager_Hospital::OnStethoFinsih() { heard.emplace_back("OnStethoFinsih"); }

void ReferenceManager_Hospital::OnStanded() { heard.emplace_back("OnStanded"); }

void ReferenceManager_Hospital::OnTorchPicked() { heard.emplace_back("OnTorchPicked"); }

void ReferenceManager_Hospital::OnEyeChecked() { heard.emplace_back("OnEyeChecked"); }

void ReferenceManager_Hospital::OnBabyDownStart() { heard.emplace_back("OnBabyDownStart"); }

void ReferenceManager_Hospital::OnLayDown() { heard.emplace_back("OnLayDown"); }

namespace {
const bool reset [[maybe_unused]] = wm::StaticReset::Add("ReferenceManager_Hospital", [] {
    ReferenceManager_Hospital::currentLevel = 0;
});

std::string NameOf(const wm::GameObject* o) { return o ? o->name() : "none"; }
}  // namespace

void ReferenceManager_Hospital::SetPlayerPosition(float x, float y, float z, float yaw, float pitch) {
    heard.push_back("SetPlayerPosition(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "," +
                    std::to_string(yaw) + "," + std::to_string(pitch) + ")");
}

void ReferenceManager_Hospital::Rotate_to_Position(wm::GameObject* target, wm::GameObject* turning) {
    heard.push_back("Rotate_to_Position(" + NameOf(target) + "," + NameOf(turning) + ")");
}

void ReferenceManager_Hospital::StartChatD(wm::GameObject* anchor, wm::GameObject* lookAt, wm::GameObject* turning) {
    heard.push_back("StartChatD(" + NameOf(anchor) + "," + NameOf(lookAt) + "," + NameOf(turning) + ")");
}

void ReferenceManager_Hospital::ShowChatD(wm::GameObject* anchor) { heard.push_back("ShowChatD(" + NameOf(anchor) + ")"); }

void ReferenceManager_Hospital::SwitchCamerWithFPSCamera(wm::GameObject* camera, bool val) {
    heard.push_back("SwitchCamerWithFPSCamera(" + NameOf(camera) + (val ? ",true)" : ",false)"));
}
