/*
 * Switches hand animations on and off by animator parameter and moves the hand camera to suit. The
 * washing, milk pouring and shampoo methods share WithCamera, which pairs one parameter with one
 * camera preset.
 */
#include "chapters/night/NC_Hands.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/HandCameraSettings.h"

WM_REGISTER_COMPONENT(NC_Hands)

void NC_Hands::BindMethods(wm::MethodTable& t) {
    using H = NC_Hands;
    t.Add("PlayWashAnimation", &H::PlayWashAnimation);
    t.Add("PlayMilkPouringAnimation", &H::PlayMilkPouringAnimation);
    t.Add("PlayShampooAnimation", &H::PlayShampooAnimation);
    t.Add("PlayShowerAnimation", &H::PlayShowerAnimation);
    t.Add("PlaySoapAnimation", &H::PlaySoapAnimation);
    t.Add("PlaySoapingHandAnimation", &H::PlaySoapingHandAnimation);
    t.Add("PlayPickupAnimation", &H::PlayPickupAnimation);
    t.Add("PlayPlateSoapAnimation", &H::PlayPlateSoapAnimation);
    t.Add("PlayHandShakeAnimation", &H::PlayHandShakeAnimation);
    t.Add("PlayFEPickAnimation", &H::PlayFEPickAnimation);
    t.Add("PlayFEPlayAnimation", &H::PlayFEPlayAnimation);
    t.Add("PlayHandPramAnimation", &H::PlayHandPramAnimation);
}

void NC_Hands::visit(wm::FieldVisitor& v) { v.field("handsAnim", handsAnim); }

void NC_Hands::Start() {
    // The component's own animator is used only when the scene has not set one.
    if (!handsAnim) handsAnim = GetComponent<wm::Animator>();
}

void NC_Hands::SetBool(const char* parameter, bool value) {
    if (handsAnim) handsAnim->SetBool(parameter, value);
}

void NC_Hands::SetTrigger(const char* parameter) {
    if (handsAnim) handsAnim->SetTrigger(parameter);
}

// The animation is set even when there is no camera settings object. Switching off ignores the
// preset and restores the default camera, so when changing from one animation to another, switch
// the old one off first, or its reset undoes the new preset.
void NC_Hands::WithCamera(const char* parameter, bool value, int preset) {
    SetBool(parameter, value);
    auto* camera = HandCameraSettings::Instance();
    if (!camera) return;
    if (value)
        camera->SetHandCameraTransform(preset);
    else
        camera->SetHandCameraDefaultTransform();
}

void NC_Hands::PlayWashAnimation(bool bVal) {
    // With true, isWashing goes on and the camera takes the HandWash preset; with false both are
    // undone.
    WithCamera("isWashing", bVal, static_cast<int>(HandCameraSettingType::HandWash));
}

void NC_Hands::PlayMilkPouringAnimation(bool bVal) {
    WithCamera("isMilkPouring", bVal, static_cast<int>(HandCameraSettingType::MilkPouring));
}

void NC_Hands::PlayShampooAnimation(bool bVal) {
    WithCamera("isShampoo", bVal, static_cast<int>(HandCameraSettingType::Shampoo));
}
