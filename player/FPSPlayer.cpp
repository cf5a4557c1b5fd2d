/*
 * Runs the player's use-ray, the use button, the crosshair's look and the recovery of the time
 * scale. Start finds the camera, walker and hands that the later steps read, and each of them may
 * be missing. Every Update first notes presses and releases of the use button, then casts a ray
 * unless the hands or the walker block it, and switches the crosshair between its normal and
 * pickup looks. A tap on a usable item calls its PickUpItem. EndFrame comes last because it stores
 * the button state that the next frame's tap test reads. LateUpdate places the crosshair and hit
 * marker.
 */
#include "player/FPSPlayer.h"

#include <cmath>
#include <vector>

#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/IPickable.h"
#include "player/rig/CameraControl.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/InputControl.h"
#include "player/rig/LevelLoadFade.h"
#include "player/rig/SmoothMouseLook.h"

WM_REGISTER_COMPONENT(FPSPlayer)

namespace {

constexpr float kTapSeconds = 0.4f;  // a press longer than this is a hold, not a tap
constexpr float kSprintRecovery = 0.4f;  // no use-ray this long after a sprint stops

// The component by the engine's type records: each frame's lookups here would otherwise
// try a dynamic_cast on every component before it.
template <class T>
T* PartOf(wm::GameObject* object) {
    // A missing component comes back as null and the cast keeps it null, so callers test the
    // result.
    return static_cast<T*>(object->GetComponent(T::StaticType()));
}

void SetImage(wm::GameObject* object, const std::string& sprite, const wm::Color& color) {
    if (!object) return;
    if (auto* image = PartOf<wm::Image>(object)) {
        image->sprite = sprite;
        image->color = color;
    }
}

void Paint(wm::GameObject* object, const wm::Color& color) {
    if (!object) return;
    if (auto* image = PartOf<wm::Image>(object)) image->color = color;
}

// Each anchor setter lays the interface out before it compares, and every read of the
// rect lays it out itself: anchors that already stand at the point are left alone.
void AnchorAt(wm::GameObject* object, glm::vec2 point) {
    if (!object) return;
    if (auto* rect = PartOf<wm::RectTransform>(object)) {
        if (rect->anchorMin() == point && rect->anchorMax() == point) return;
        rect->SetAnchorMin(point);
        rect->SetAnchorMax(point);
    }
}

}  // namespace

void FPSPlayer::BindMethods(wm::MethodTable& t) { t.Add("EnablebtnUse", &FPSPlayer::EnablebtnUse); }

// The strings are the keys the visitor sees, separate from the member names. State that Start
// works out, such as initialFixedTime, is not listed.
void FPSPlayer::visit(wm::FieldVisitor& v) {
    v.field("usableBtn", usableBtn);
    v.field("usableBtnCenter", usableBtnCenter);
    v.field("weaponCameraObj", weaponCameraObj);
    v.field("canvasObj", canvasObj);
    v.field("levelLoadFadeObj", levelLoadFadeObj);
    v.field("crosshairUiObj", crosshairUiObj);
    v.field("hitmarkerUiObj", hitmarkerUiObj);
    v.field("removePrefabRoot", removePrefabRoot);
    v.field("allowBulletTime", allowBulletTime);
    v.field("crosshairEnabled", crosshairEnabled);
    v.field("aimingReticle", aimingReticle);
    v.field("pickupReticle", pickupReticle);
    v.field("pickupReticleColor", pickupReticleColor);
    v.field("reticleColor", reticleColor);
    v.field("hitmarkerColor", hitmarkerColor);
    v.field("rayMask", rayMask);
    v.field("reachDistance", reachDistance);
    v.field("raycastCrosshair", raycastCrosshair);
    v.field("timeToDisableUseBtn", timeToDisableUseBtn);
    v.field("usableItemTag", usableItemTag);
}

void FPSPlayer::Start() {
    if (removePrefabRoot) UnwrapPrefabRoot();
    useButtonBlokcer = false;
    if (wm::Camera* cam = wm::Camera::main()) {
        mainCamTransform = cam->transform();
        cameraControl_ = cam->GetComponent<CameraControl>();
        if (wm::Transform* parent = cam->transform()->parent()) look_ = parent->gameObject()->GetComponent<SmoothMouseLook>();
    }
    walker_ = GetComponent<FPSRigidBodyWalker>();
    if (cameraControl_) hands_ = cameraControl_->weaponObj;
    if (weaponCameraObj)
        if (auto* handsCam = weaponCameraObj->GetComponent<wm::Camera>()) handsCam->nearClipPlane = 0.16f;
    SetShown(canvasObj, true);
    // The order of the audio sources on the object matters: the first becomes otherfx, the second
    // hitmarkfx. With fewer sources the later one stays unset, which the loops over both allow
    // for.
    const std::vector<wm::AudioSource*> sources = gameObject()->GetComponents<wm::AudioSource>();
    if (sources.size() > 0) otherfx = sources[0];
    if (sources.size() > 1) hitmarkfx = sources[1];
    for (wm::AudioSource* fx : {otherfx.get(), hitmarkfx.get()})
        if (fx) fx->spatialBlend = 0;
    wm::Time::SetTimeScale(1);
    // The full-speed physics step, which KeepTimeScale multiplies by the current scale.
    initialFixedTime = wm::Time::fixedDeltaTime();
    usePressTime = 0;
    // Press 0 minus release -8 gives 8, far above kTapSeconds, so no tap can pass before the
    // button is first used.
    useReleaseTime = -8;
    for (const auto& pair : kIgnoredLayerPairs) wm::Physics::IgnoreLayerCollision(pair[0], pair[1], true);
    if (auto* fader = GetComponent<LevelLoadFade>()) fader->FadeIn(levelLoadFadeObj, 1.5f);
    SetUpCrosshair();
}

// The rig arrives wrapped in a parent object; its children go to the scene root.
void FPSPlayer::UnwrapPrefabRoot() {
    wm::Transform* root = transform()->parent();
    if (!root) return;
    // The list is held before the loop because SetParent takes children off the root. The root is
    // destroyed only once it is empty, or the rig would go with it.
    const std::vector<wm::Transform*> children = root->children();
    for (wm::Transform* child : children) child->SetParent(nullptr);
    wm::Destroy(root->gameObject());
}

void FPSPlayer::SetUpCrosshair() {
    if (crosshairUiObj)
        if (auto* image = crosshairUiObj->GetComponent<wm::Image>()) {
            image->sprite = aimingReticle;
            initialReticleColor = image->color;
        }
    SetShown(hitmarkerUiObj, false);
    pickupReticleColor.a = 0.95f;
    if (crosshairEnabled) {
        // Needs initialReticleColor, read from the image above, so the normal look keeps the alpha
        // set on the image.
        reticleColor.a = initialReticleColor.a;
        Paint(hitmarkerUiObj, hitmarkerColor);
    } else {
        // Alpha 0 also reaches ShowNormalLook, which keeps the normal crosshair invisible. The
        // pickup look has its own colour at alpha 0.95 and still shows over a usable item.
        reticleColor.a = 0;
        Paint(crosshairUiObj, wm::Color::Clear());
        Paint(hitmarkerUiObj, reticleColor);
    }
}

void FPSPlayer::Update() {
    if (allowBulletTime) KeepTimeScale();
    // Runs before Cast, so a press is tied to the collider found by the last cast of an earlier
    // frame.
    TrackUseButton();
    if (RayBlocked()) {
        // crosshairTextureState is true while the pickup look is up, so the normal look is painted
        // once on the change and not each frame.
        if (crosshairTextureState) ShowNormalLook();
    } else if (Cast()) {
        wm::Collider* collider = hit.collider;
        if (collider->gameObject()->CompareTag(usableItemTag)) {
            OnUsableHit(collider);
        } else {
            SetShown(usableBtn, false);
            SetShown(usableBtnCenter, false);
            // Looking at something not usable drops the pressed item. A ray that hits nothing
            // leaves it, so the tap still counts if the view returns in time.
            objToPickup = nullptr;
            if (crosshairTextureState) ShowNormalLook();
        }
    } else if (crosshairTextureState) {
        ShowNormalLook();
    }
    EndFrame();
}

// A slowed time scale eases back to 1 at 3 per second, a faster one snaps back; 0 stays.
void FPSPlayer::KeepTimeScale() {
    const float scale = wm::Time::timeScale();
    for (wm::AudioSource* fx : {otherfx.get(), hitmarkfx.get()})
        if (fx) fx->pitch = scale;
    if (scale <= 0 || restarting) return;
    // The step follows the scale read at the top: 0.02 at scale 0.5 gives 0.01. A scale changed
    // below reaches the step on the next frame.
    wm::Time::SetFixedDeltaTime(initialFixedTime * scale);
    if (std::fabs(scale) >= 0.95f) {  // within 0.05 of 1, or above it
        wm::Time::SetTimeScale(1);
        return;
    }
    const float step = 3 * wm::Time::deltaTime();
    // With a frame of 0.02 s the step is 0.06, so 0.5 becomes 0.56; the result is capped at 1.
    wm::Time::SetTimeScale(scale + step >= 1 ? 1 : scale + step);
}

void FPSPlayer::TrackUseButton() {
    const bool held = InputControl::useHold();
    if (!held) {
        if (useState) {
            useReleaseTime = wm::Time::time();
            useState = false;
        }
    } else if (!useState) {
        usePressTime = wm::Time::time();
        objToPickup = hit.collider;
        useState = true;
    }
}

// True while reloading, switching, carrying or running. After a sprint that stopped at 20.0 it
// stays true up to and including 20.4. A missing walker or hands blocks nothing.
bool FPSPlayer::RayBlocked() const {
    if (hands_ && (hands_->reloading || hands_->switching)) return true;
    if (!walker_) return false;
    return walker_->holdingObject || walker_->running() ||
           wm::Time::time() <= walker_->sprintStopTime + kSprintRecovery;
}

float FPSPlayer::reach() const { return reachDistance + (walker_ ? walker_->playerHeightMod : 0); }

bool FPSPlayer::Cast() {
    // Cleared first so that a miss leaves no old collider for the next press to pick up.
    hit = {};
    if (!mainCamTransform) return false;
    glm::vec3 origin = LookFrom();
    glm::vec3 direction = hands_ ? hands_->lookDirection() : mainCamTransform->forward();
    if (cameraControl_ && cameraControl_->thirdPersonActive) {
        direction = mainCamTransform->forward();
        // In third person the ray starts ahead of the camera by its distances plus 0.5, so reach
        // is measured from there and not from the camera.
        origin += direction * (cameraControl_->zoomDistance + cameraControl_->currentDistance + 0.5f);
    }
    return wm::Physics::Raycast(origin, direction, hit, reach(), rayMask);
}

// Read again only when the camera, or where it hangs, moved: it stands still as often as the player.
glm::vec3 FPSPlayer::LookFrom() {
    return lookFrom_.Get(*mainCamTransform, [](const wm::Transform& cam) { return cam.position(); });
}

void FPSPlayer::OnUsableHit(wm::Collider* collider) {
    RunningChapter::onItemHit(collider);
    SetShown(usableBtn, true);
    SetShown(usableBtnCenter, true);
    if (TapPasses(collider)) Use(collider);
    pickupTex = pickupReticle;
    OnHitUsableItem.Raise(collider);
    ShowPickupLook();
}

// Pressed at 10.0 and released at 10.2, the difference is -0.2 and the tap passes until 10.4. It
// fires the frame after the release, since pickUpBtnState still holds the previous frame's button.
// Held until 10.5 it fails. A new press within 0.4 s of the last release passes at once, in the
// frame of the press.
bool FPSPlayer::TapPasses(wm::Collider* collider) const {
    const float now = wm::Time::time();
    return !useButtonBlokcer && pickUpBtnState && usePressTime - useReleaseTime < kTapSeconds &&
           now < usePressTime + kTapSeconds && objToPickup.get() == collider;
}

void FPSPlayer::Use(wm::Collider* collider) {
    _timer = 0;
    useButtonBlokcer = true;
    wm::GameObject* target = hit.transform() ? hit.transform()->gameObject() : collider->gameObject();
    if (auto* pickable = target->GetComponent<IPickable>()) pickable->PickUpItem();
    pickUpBtnState = false;
    if (walker_) walker_->cancelSprint = true;
    // Puts the press far in the past, so one tap cannot use the item twice.
    usePressTime = -8;
    objToPickup = nullptr;
}

void FPSPlayer::ShowPickupLook() {
    SetImage(crosshairUiObj, pickupTex, pickupReticleColor);
    crosshairTextureState = true;
    SetShown(usableBtnCenter, true);
}

void FPSPlayer::ShowNormalLook() {
    SetImage(crosshairUiObj, aimingReticle, reticleColor);
    crosshairTextureState = false;
    SetShown(usableBtn, false);
    SetShown(usableBtnCenter, false);
}

void FPSPlayer::EndFrame() {
    pickUpBtnState = !InputControl::useHold();
    _timer += wm::Time::deltaTime();
    // Use sets _timer to 0, so the block lasts timeToDisableUseBtn seconds from the last use.
    if (useButtonBlokcer && _timer > timeToDisableUseBtn) {
        _timer = 0;
        useButtonBlokcer = false;
    }
}

void FPSPlayer::LateUpdate() { AnchorCrosshair(); }

// The crosshair sits at the centre unless the aim itself moves it.
void FPSPlayer::AnchorCrosshair() {
    glm::vec2 point(0.5f, 0.5f);
    const bool aimMoves = (look_ && look_->dzAiming) || raycastCrosshair;
    // Without armed hands or a main camera, cam stays null and the crosshair goes to the centre.
    wm::Camera* cam = aimMoves && hands_ && hands_->armed ? wm::Camera::main() : nullptr;
    if (cam) {
        const glm::vec3 direction = hands_->lookDirection();
        wm::RaycastHit aim;
        // Aims at what the look direction hits within 100 units, or else at a point 200 units out
        // from the hands. The viewport position of that point serves directly as the anchor, so a
        // point in mid-view gives 0.5, 0.5.
        const glm::vec3 at = wm::Physics::Raycast(cam->transform()->position(), direction, aim, 100, rayMask)
                                 ? aim.point
                                 : hands_->transform()->position() + direction * 200.0f;
        const glm::vec3 viewport = cam->WorldToViewportPoint(at);
        point = {viewport.x, viewport.y};
        hitmarkerColor.a = 0.7f;
    }
    AnchorAt(crosshairUiObj, point);
    AnchorAt(hitmarkerUiObj, point);
}
