/*
 * Moves the weapon camera between stored local poses with timed tweens. Chore presets and the
 * return to rest both end in GlideTo, which checks the index and starts a move and a turn side by
 * side; they differ only in how the turn is taken. The return is first put off through a call by
 * name, so it depends on the table filled in BindMethods.
 */
#include "player/HandCameraSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(HandCameraSettings)

namespace {
constexpr float kGlideSeconds = 0.3f;
}

void HandCameraSettings::BindMethods(wm::MethodTable& t) {
    // The cast picks the int overload; the name alone is ambiguous beside the
    // HandCameraSettingType one.
    t.Add("SetHandCameraTransform", static_cast<void (HandCameraSettings::*)(int)>(&HandCameraSettings::SetHandCameraTransform));
    t.Add("SetHandCameraDefaultTransform", &HandCameraSettings::SetHandCameraDefaultTransform);
    t.Add("SetHandCameraDefaultTransformDelay", &HandCameraSettings::SetHandCameraDefaultTransformDelay);
}

void HandCameraSettings::visit(wm::FieldVisitor& v) {
    v.field("handCameraTransforms", handCameraTransforms);
    v.field("weaponCamera", weaponCamera);
}

// A chore's preset turns through its Euler angles literally.
void HandCameraSettings::SetHandCameraTransform(int id) { GlideTo(id, true); }

// Invoke finds its method by this string, which has to match the one bound in BindMethods. With
// the 0.2 s wait and the 0.3 s glide, rest is reached about 0.5 s after the call.
void HandCameraSettings::SetHandCameraDefaultTransform() { Invoke("SetHandCameraDefaultTransformDelay", 0.2f); }

// The way back to rest takes the shortest turn.
void HandCameraSettings::SetHandCameraDefaultTransformDelay() { GlideTo(0, false); }

void HandCameraSettings::GlideTo(int id, bool literalTurn) {
    // An empty preset list rejects every id, 0 included, so the return to rest then does nothing
    // either.
    if (!weaponCamera || id < 0 || id >= static_cast<int>(handCameraTransforms.size())) return;
    wm::Transform* cam = weaponCamera->transform();
    const HandCamTransform& preset = handCameraTransforms[static_cast<size_t>(id)];
    wm::Tweens::LocalMove(cam, preset.position, kGlideSeconds)->SetEase(wm::Ease::Linear);
    // From 0 to 270 degrees about one axis, a literal turn sweeps all 270, the shortest one 90 the
    // other way. The move and the turn share one duration and a linear ease, so they stay in step
    // and end together.
    wm::Tweens::LocalRotate(cam, preset.rotation, kGlideSeconds,
                            literalTurn ? wm::RotateMode::Literal : wm::RotateMode::Shortest)
        ->SetEase(wm::Ease::Linear);
}
