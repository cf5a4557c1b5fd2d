#pragma once
// A turn toward a target over a time, horizontal only (the height difference ignored); on the
// player's look rig the look's own yaw and pitch follow the turn, so the view never jumps.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class SmoothMouseLook;

class NC_LookAt : public wm::MonoBehaviour {
    WM_COMPONENT(NC_LookAt, wm::MonoBehaviour)
public:
    // Turns `turning` (the look's rig when `look` is given) toward `target` over `seconds`.
    static void Turn(wm::GameObject* turning, wm::GameObject* target, SmoothMouseLook* look, float seconds);
    // The yaw and the pitch (up positive), in degrees, of a rotation.
    static glm::vec2 LookAngles(const glm::quat& rotation);

    void Update() override;

    wm::Ref<wm::GameObject> target;
    wm::Ref<SmoothMouseLook> look;
    float time = 1;
    float elapsed = 0;
    bool turning = false;
};
