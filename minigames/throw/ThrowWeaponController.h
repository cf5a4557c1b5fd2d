#pragma once
// The thrown diaper: takes the aim drag's release, flies out to the aim point spinning,
// turns back and comes home, and resolves what it touches. Operations are split over
// ThrowWeaponController.cpp (start, release, flight and return) and
// ThrowWeaponController_contact.cpp (contact rules, damage, kills, rising again).

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionReceiver.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/nav/WaypointFollower.h"
#include "minigames/throw/Singleten.h"

namespace wm {
class Collider;
}

namespace ThrowGame {

class MonsterController;
class OpponentController;
class OpponentsgroupManager;
class ThrowAtTarget;

class ThrowWeaponController : public Singleten<ThrowWeaponController>,
                              public wm::CollisionReceiver,
                              public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(ThrowWeaponController, Singleten<ThrowWeaponController>, "ThrowWeaponController")
public:
    // Health fills at or below this count as dead, for every test of health.
    static constexpr float kDeadFill = 0.02f;
    static constexpr int kOpponentLayer = 11;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float weaponThrowSpeed = 4.5f;
    float weaponPullBackSpeed = 8;
    float weaponRotationSpeed = 52.5f;
    float maxDistance = 12;
    float throwRotateTime = 0.6f;
    bool scaling = true;
    float change = 0.005f;  // growth of each scale axis per 1/60 s of flight
    bool rotateWeaponEnabled = true;
    int aimMask = ~0;
    wm::Ref<wm::Animator> characterAnimator;
    wm::Ref<wm::Transform> weaponPosition, weaponHolder, aimtarget;
    wm::Ref<wm::Transform> character;  // pushed back when the player is beaten
    wm::Ref<wm::WaypointFollower> pathFollower;  // the player rig's walk along the level's path

    float HammerPower = 0;
    int cash = 0;
    bool bossLevel = false;
    bool movementLocked = false;
    bool move = false, pullBack = false, isAttacking = false;
    bool firstTime = true;
    bool lockCollision = true;
    wm::Ref<wm::GameObject> curentOpponent;
    bool groupKilled = false, continueMovement = false;
    wm::Ref<wm::Transform> currentGroup;
    bool throwOjectOpponent = false;
    bool oncee = true;  // only the first lamp opponent of the scene throws its lamp
    float splineInitialSpeed = 0;
    glm::vec3 tar{0}, aimDirection{0};
    bool weaponRotation = false;
    float frontRotateTime = 0;
    bool once = false, once1 = false, once3 = false, once6 = false;
    bool once7 = true;  // the boss's armour is still on

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const wm::Collision& collision) override;
    void OnTriggerEnter(wm::Collider* other) override;

    void InitiateMovement();
    void SetPullBack();
    void StopMovement();
    // Walks on to the next group once the last one is cleared.
    void ResumeMovement();
    void PauseFPSMovement();
    // Sets one opponent of the group just reached going, by its kind.
    void OpponentDetected(wm::Transform* opponent);
    void StopTriggerDetected(wm::Transform* marker);
    // The player is beaten: the diaper falls from the hand and throws no more.
    void DropOnPlayerDeath();

    // What one hit on an opponent takes off its health fill.
    static float HitDamage(const OpponentController& opponent, bool head, float hammerPower);
    // What one hit on the boss takes off its health fill.
    static float BossDamage(const MonsterController& boss, bool head, float hammerPower, int b2BodyChances);

private:
    bool RigWalking() const;
    // Sets the object the opponent holds flying at the player; false when it holds none.
    bool ThrowHeldObject(OpponentController& opponent);
    void LockTheTarget();
    void WeaponMovementForThrowingAndPullingBack();
    void AimAnimation();
    void FlyOut();
    void FlyHome();
    void ArriveHome();
    void SetSolid(bool solid);
    wm::Coroutine ContactRules(wm::Collision collision);
    wm::Coroutine TriggerRules(wm::Ref<wm::Collider> other);
    wm::Coroutine MeetThrownObject(wm::Ref<wm::Collider> thrown);
    // What an opponent holds to throw breaks and will not fly.
    static void BreakHeldObject(ThrowAtTarget& held);
    void BreakWhatItHolds(OpponentController& opponent);
    // Turns `who` about its upright axis to face `point`.
    static void FaceLevel(wm::Transform& who, const glm::vec3& point);
    void HitOpponentAt(OpponentController* opponent, wm::Collider* touched);
    void HitBoss(MonsterController* boss, wm::Collider* touched);
    void StrikeFinisher(wm::Collider& touched);
    void Kill(OpponentController& opponent);
    wm::Coroutine ReactivateOpponent(wm::Ref<OpponentController> opponent);
    // The diaper breaks an ice block, and the explosive behind it goes off.
    wm::Coroutine BreakIce(wm::Ref<wm::Collider> ice);
    float handDistance() const;

    glm::vec3 prevScale{1};
};

}  // namespace ThrowGame
