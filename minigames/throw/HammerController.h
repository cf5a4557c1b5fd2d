#pragma once
// A thrown hammer: flies out spinning to the aimed point, turns back there, on a collision
// or past its reach, and comes home to its holder. It has no hit rules of its own.

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionReceiver.h"

namespace ThrowGame {

class HammerController : public wm::MonoBehaviour, public wm::CollisionReceiver {
    WM_COMPONENT_NAMED(HammerController, wm::MonoBehaviour, "HammerController")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float weaponThrowSpeed = 4.5f;
    float weaponPullBackSpeed = 8;
    float weaponRotationSpeed = 52.5f;
    float maxDistance = 12;
    float throwRotateTime = 0.6f;
    bool scaling = true;
    float change = 0.005f;  // growth of each scale axis per 1/60 s of flight
    wm::Ref<wm::Animator> characterAnimator;
    wm::Ref<wm::Transform> holder, weaponPosition, weaponHolder, aimtarget;
    wm::Ref<wm::GameObject> HammerBoulteningEffect;

    bool move = false, pullBack = false, movementLocked = false, lockCollision = true;
    bool weaponRotation = false, normalizeRoatation = false;
    bool once = false, once1 = false, once3 = false;
    float frontRotateTime = 0;
    glm::vec3 tar{0}, aimDirection{0};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const wm::Collision& collision) override;

    void InitiateMovement();
    void SetPullBack();
    void FixPosition();

private:
    void LockTheTarget();
    void ThrowWeapon();
    void PullWeaponBack();
    void ArriveHome();
    void SetSolid(bool solid);
    float handDistance() const;

    float diff = 1;
    glm::vec3 orignalScale{1};
};

}  // namespace ThrowGame
