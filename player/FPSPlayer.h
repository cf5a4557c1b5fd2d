#pragma once
// The first-person player on the rig: casts the use-ray every frame, tells the chapter
// controllers what it rests on, turns a short tap of "Use" into PickUpItem, keeps the
// time scale at 1 and switches the crosshair between its two looks.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PoseMemo.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace wm {
class AudioSource;
class Collider;
class GameObject;
class Transform;
}  // namespace wm
class CameraControl;
class FPSRigidBodyWalker;
class HandsObject;
class SmoothMouseLook;

class FPSPlayer : public wm::MonoBehaviour {
    WM_COMPONENT(FPSPlayer, wm::MonoBehaviour)
public:
    using OnUsableItemHit = wm::Event<wm::Collider*>::Handler;
    // Told of every frame's hit on a usable object.
    static inline wm::Event<wm::Collider*> OnHitUsableItem;
    // The physics layer pairs that never collide while a player is in the scene.
    static constexpr int kIgnoredLayerPairs[7][2] = {{11, 12}, {12, 12}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}};

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The use-ray's length this frame.
    float reach() const;
    wm::Transform* lookOrigin() const { return mainCamTransform; }
    SmoothMouseLook* look() const { return look_; }

    wm::Ref<wm::GameObject> usableBtn;
    wm::Ref<wm::GameObject> usableBtnCenter;
    wm::Ref<wm::GameObject> weaponCameraObj;
    wm::Ref<wm::GameObject> canvasObj;
    wm::Ref<wm::GameObject> levelLoadFadeObj;
    wm::Ref<wm::GameObject> crosshairUiObj;
    wm::Ref<wm::GameObject> hitmarkerUiObj;
    wm::Ref<wm::Transform> mainCamTransform;
    bool removePrefabRoot = true;
    bool allowBulletTime = true;
    float initialFixedTime = 0;
    float usePressTime = 0;
    float useReleaseTime = -8;
    bool useState = false;
    wm::Ref<wm::Collider> objToPickup;
    bool crosshairEnabled = true;
    bool crosshairTextureState = false;
    std::string aimingReticle;
    std::string pickupReticle;
    std::string pickupTex;
    wm::Color pickupReticleColor = wm::Color::White();
    wm::Color reticleColor = wm::Color::White();
    wm::Color initialReticleColor = wm::Color::White();
    wm::Color hitmarkerColor = wm::Color::White();
    int rayMask = ~(1 << 2);
    float reachDistance = 2.1f;
    wm::RaycastHit hit;
    bool raycastCrosshair = false;
    bool pickUpBtnState = true;
    bool restarting = false;
    wm::Ref<wm::AudioSource> otherfx;
    wm::Ref<wm::AudioSource> hitmarkfx;
    bool useButtonBlokcer = false;
    float timeToDisableUseBtn = 0.6f;
    float _timer = 0;
    std::string usableItemTag = "Usable";

private:
    void EnablebtnUse() { useButtonBlokcer = false; }
    void UnwrapPrefabRoot();
    void SetUpCrosshair();
    void KeepTimeScale();
    void TrackUseButton();
    bool RayBlocked() const;
    bool Cast();
    glm::vec3 LookFrom();
    void OnUsableHit(wm::Collider* collider);
    bool TapPasses(wm::Collider* collider) const;
    void Use(wm::Collider* collider);
    void ShowNormalLook();
    void ShowPickupLook();
    void EndFrame();
    void AnchorCrosshair();

    wm::Ref<FPSRigidBodyWalker> walker_;
    wm::Ref<SmoothMouseLook> look_;
    wm::Ref<CameraControl> cameraControl_;
    wm::Ref<HandsObject> hands_;
    wm::PoseMemo<glm::vec3> lookFrom_;  // the camera's world position
};
