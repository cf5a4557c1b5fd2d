#pragma once
// The family car's drive as the chapters with a car show it: the view and the listener handed
// from the mother's camera to the car's following camera and back, the parked cars making way
// for the driven one, and the car put at a pose. The callers cover and uncover the controls.

#include "core/ObjectPosition.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"

namespace car_drive {

inline void Listener(wm::GameObject* camera, bool on) {
    if (auto* listener = camera ? camera->GetComponent<wm::AudioListener>() : nullptr) listener->SetEnabled(on);
}

inline void EnableCanvas(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (auto* canvas = object ? object->GetComponent<wm::Canvas>() : nullptr) canvas->SetEnabled(enabled);
}

inline void EnableAnimator(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (auto* animator = object ? object->GetComponent<wm::Animator>() : nullptr) animator->SetEnabled(enabled);
}

inline void Pose(const wm::Ref<wm::GameObject>& object, const ObjectPosition& pose) {
    if (!object) return;
    object->transform()->SetLocalPosition(pose.localPosition);
    object->transform()->SetLocalEulerAngles(pose.localRotaion);
}

// The car key in the hand arms the trigger of Jack's room, where the walk to the car starts.
inline void TakeKey(const wm::Ref<wm::GameObject>& hand, const wm::Ref<wm::GameObject>& kidsRoomTrigger) {
    SetShown(hand, true);
    SetShown(kidsRoomTrigger, true);
    if (auto* trigger = kidsRoomTrigger ? kidsRoomTrigger->GetComponent<wm::Collider>() : nullptr)
        trigger->SetEnabled(true);
}

// The car camera takes the view: the driven car shows, the parked ones go.
template <class C>
void ShowCarCamera(C& c) {
    Listener(c.MainViewCamera(), false);
    Listener(c.car_camera.get(), true);
    SetShown(c.MainViewCamera(), false);
    SetShown(c.car1, true);
    SetShown(c.car2, false);
    SetShown(c.car3, false);
    EnableAnimator(c.car1, true);
    EnableCanvas(c.canvas_cf, false);
    SetShown(c.car_camera, true);
}

// The mother's camera has the view again.
template <class C>
void HideCarCamera(C& c) {
    SetShown(c.MainViewCamera(), true);
    Listener(c.MainViewCamera(), true);
    Listener(c.car_camera.get(), false);
    EnableCanvas(c.canvas_cf, true);
    SetShown(c.hintButton, true);
    SetShown(c.car_camera, false);
    EnableAnimator(c.car1, false);
}

}  // namespace car_drive
