/*
 * Runs one throw from release to return. Each frame Update looks for a release, and an accepted
 * one reaches InitiateMovement, through the animator or directly, which sets move and takes the
 * weapon from the hand. While move is set, FlyOut heads for the fixed point tar until SetPullBack
 * sets pullBack, then FlyHome follows the hand and ArriveHome resets flags, parent, scale and pose
 * for the next throw. Contacts also call SetPullBack, so the flight can turn before it reaches
 * tar. A cleared group is noted during the flight and acted on only once the weapon is home.
 */
#include "minigames/throw/ThrowWeaponController.h"

#include <glm/glm.hpp>

#include "core/ServiceCalls.h"
#include "core/VariableConstants.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/TimeManager.h"
#include "minigames/throw/TouchCtrl.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ThrowWeaponController)

using VC = VariableConstants;

namespace {
constexpr float kReferenceFrame = 1.0f / 60;
constexpr float kResumeDelay = 1.35f;  // home, then on to the next group
}

// Invoke finds a method by the name given here, so "ResumeMovement" must stay the same string that
// ArriveHome passes.
void ThrowWeaponController::BindMethods(wm::MethodTable& t) {
    t.Add("InitiateMovement", &ThrowWeaponController::InitiateMovement);
    t.Add("SetPullBack", &ThrowWeaponController::SetPullBack);
    t.Add("StopMovement", &ThrowWeaponController::StopMovement);
    t.Add("ResumeMovement", &ThrowWeaponController::ResumeMovement);
    t.Add("PauseFPSMovement", &ThrowWeaponController::PauseFPSMovement);
}

void ThrowWeaponController::visit(wm::FieldVisitor& v) {
    v.field("weaponThrowSpeed", weaponThrowSpeed);
    v.field("weaponPullBackSpeed", weaponPullBackSpeed);
    v.field("weaponRotationSpeed", weaponRotationSpeed);
    v.field("maxDistance", maxDistance);
    v.field("throwRotateTime", throwRotateTime);
    v.field("scaling", scaling);
    v.field("change", change);
    v.field("rotateWeaponEnabled", rotateWeaponEnabled);
    v.field("aimMask", aimMask);
    v.field("characterAnimator", characterAnimator);
    v.field("weaponPosition", weaponPosition);
    v.field("weaponHolder", weaponHolder);
    v.field("aimtarget", aimtarget);
    v.field("character", character);
    v.field("pathFollower", pathFollower);
    v.field("HammerPower", HammerPower);
    v.field("cash", cash);
    v.field("bossLevel", bossLevel);
    v.field("movementLocked", movementLocked);
    v.field("move", move);
    v.field("pullBack", pullBack);
    v.field("isAttacking", isAttacking);
}

// The resting scale is taken here, before a flight can change it, because ArriveHome restores it
// after a throw. When Preferences is present, its damage replaces whatever HammerPower held.
void ThrowWeaponController::Start() {
    Singleten<ThrowWeaponController>::Start();
    if (auto* prefs = Preferences::Instance()) HammerPower = static_cast<float>(prefs->WeaponDamage());
    prevScale = transform()->localScale();
    if (pathFollower) splineInitialSpeed = pathFollower->speed;
}

// The release is handled before the flight step, so a throw without an animator already moves in
// the frame it starts.
void ThrowWeaponController::Update() {
    LockTheTarget();
    WeaponMovementForThrowingAndPullingBack();
    AimAnimation();
}

void ThrowWeaponController::LockTheTarget() {
    auto* manager = GameManager::Instance();
    const bool failed = manager && manager->gameFail;
    // isAttacking covers the gap between the attack trigger and InitiateMovement, while move and
    // movementLocked are still false. Without it a second release in that gap would trigger the
    // attack again.
    if (TouchCtrl::Lifted() && VC::IS_MINIGAME_POPUP_CLOSE && !firstTime && !move && !failed &&
        !movementLocked && !isAttacking && !RigWalking()) {
        isAttacking = true;
        if (aimtarget) transform()->LookAt(aimtarget->position());
        ServiceCalls::DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":ThrowTheDiaper");
        // The throw leaves the hand on the animation's throw event; a rig without one throws at once.
        if (characterAnimator)
            characterAnimator->SetTrigger("attack");
        else
            InitiateMovement();
    }
    // firstTime starts true and blocks releases until a press is seen with the popup closed. It is
    // cleared after the release test, so a press can only arm the release of a later frame.
    if (TouchCtrl::Pressed() && VC::IS_MINIGAME_POPUP_CLOSE && firstTime && !move) firstTime = false;
}

void ThrowWeaponController::InitiateMovement() {
    auto* ui = UiManager::Instance();
    if (ui && ui->tutorial) ui->tutorial->SetActive(false);
    // The aim point is copied, so the flight keeps to it even if aimtarget moves. With no
    // aimtarget it is the weapon's own position, and the first FlyOut step turns the weapon back.
    tar = aimtarget ? aimtarget->position() : transform()->position();
    // SetPullBack negates the speed, so the sign is made positive again for the outward spin: 52.5
    // comes home as -52.5 and leaves as 52.5.
    weaponRotationSpeed = glm::abs(weaponRotationSpeed);
    auto* refs = ReferenceManager::Instance();
    if (refs && refs->FPS) transform()->SetParent(refs->FPS.get(), true);
    move = true;
    if (auto* aim = TouchCtrl::OnAimPivot()) aim->isMoving = true;  // no aiming while it is out
    // Each flag allows one event per throw: once the arrival, once1 the end of the outward spin,
    // once3 the end of the homeward spin, once6 a hit on the boss.
    once = once1 = once3 = once6 = true;
    movementLocked = true;
    SetSolid(true);
    weaponRotation = true;
    frontRotateTime = 0;
}

void ThrowWeaponController::WeaponMovementForThrowingAndPullingBack() {
    if (!move) return;
    if (pullBack)
        FlyHome();
    else
        FlyOut();
}

void ThrowWeaponController::FlyOut() {
    const float dt = wm::Time::deltaTime();
    // Growth is scaled by frame length, so it does not depend on frame rate: with change at 0.005,
    // a 1/60 s frame adds 0.005 to each axis and a 1/30 s frame adds 0.01.
    if (scaling) transform()->SetLocalScale(transform()->localScale() + glm::vec3(change * dt / kReferenceFrame));
    const glm::vec3 here = transform()->position();
    const glm::vec3 to = tar - here;
    const float step = weaponThrowSpeed * dt;
    // The last step lands exactly on tar instead of passing it. The same test catches a zero
    // distance, which normalize could not handle.
    transform()->SetPosition(glm::length(to) <= step ? tar : here + glm::normalize(to) * step);
    // The limit is measured from the hand's present place, not along the path flown. Without a
    // weaponPosition handDistance is 0, so only reaching tar turns the weapon here.
    if (glm::length(tar - transform()->position()) <= 0.001f || handDistance() > maxDistance) SetPullBack();
}

void ThrowWeaponController::FlyHome() {
    if (!weaponPosition) return;
    // The hand is read again each frame, since it may move while the weapon is out.
    const glm::vec3 home = weaponPosition->position();
    const glm::vec3 here = transform()->position();
    const glm::vec3 to = home - here;
    const float step = weaponPullBackSpeed * wm::Time::deltaTime();
    transform()->SetPosition(glm::length(to) <= step ? home : here + glm::normalize(to) * step);
    const float distance = handDistance();
    // The spin ends a little before the hand. At the default 8 units per second, 1.5 units leave
    // about 0.19 s of flight without it.
    if (distance <= 1.5f && once3) {
        once3 = false;
        weaponRotation = false;
    }
    if (distance <= 0.001f && once) {
        once = false;
        ArriveHome();
    }
}

void ThrowWeaponController::ArriveHome() {
    // A false lockCollision means this throw hit an opponent that has to get up again. A survivor
    // is started on its recovery, and setting the flag back lets the next throw hit.
    if (!lockCollision) {
        if (curentOpponent)
            if (auto* opponent = curentOpponent->GetComponent<OpponentController>();
                opponent && opponent->healthFill() > kDeadFill)
                StartCoroutine(ReactivateOpponent(wm::Ref<OpponentController>(opponent)));
        lockCollision = true;
    }
    weaponRotation = move = pullBack = false;
    if (auto* aim = TouchCtrl::OnAimPivot()) aim->isMoving = false;
    if (weaponHolder) transform()->SetParent(weaponHolder.get(), true);
    SetSolid(false);
    // Home at its own size: the flight's growth and a hit's shrink are both undone here.
    transform()->SetLocalScale(prevScale);
    // The spin has left the weapon at some odd angle, so it takes the hand's position and rotation
    // after it is back under the holder.
    if (weaponPosition) {
        transform()->SetPosition(weaponPosition->position());
        transform()->SetRotation(weaponPosition->rotation());
    }
    auto* manager = GameManager::Instance();
    const bool ended = manager && (manager->levelCompleted || manager->gameFail);
    // Aiming is freed only if the level goes on and groupKilled is not set; after a cleared group
    // the lock stays on here.
    if (!ended && !groupKilled) movementLocked = false;
    if (continueMovement) {
        movementLocked = true;
        continueMovement = false;
        auto* groups = OpponentsGroupsReferences::Instance();
        // Kill has already asked for the cleared group to be taken off the list, so an empty list
        // means there is nowhere left to walk.
        if (!groups || groups->OpponentGroups.empty())
            StopMovement();
        else
            Invoke("ResumeMovement", kResumeDelay);
    }
    isAttacking = false;
}

void ThrowWeaponController::SetPullBack() {
    // Contact coroutines may call this after a wait, when the weapon is already in the hand.
    // Without this test they would set pullBack on a resting weapon, and the next throw would
    // start by flying home.
    if (!move) return;
    frontRotateTime = 0;
    // The outward spin may have run out by now, so it is switched on again for the way back.
    weaponRotation = true;
    weaponRotationSpeed = -weaponRotationSpeed;
    once1 = false;
    pullBack = true;
    if (auto* time = TimeManager::Instance()) time->normalize = true;
}

void ThrowWeaponController::StopMovement() {
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = false;
}

void ThrowWeaponController::ResumeMovement() {
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->walkSound);
    GameManager::SetAimInput(false);
    // Setting the walker's move also makes RigWalking true, which keeps LockTheTarget from
    // throwing on the way.
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = true;
    if (pathFollower) pathFollower->Resume();
}

void ThrowWeaponController::PauseFPSMovement() {
    if (pathFollower) pathFollower->Pause();
}

bool ThrowWeaponController::RigWalking() const {
    auto* walker = MoveThePlayer::OfRig();
    return walker && walker->move;
}

void ThrowWeaponController::OpponentDetected(wm::Transform* opponentTransform) {
    // The walk pauses before the opponent is looked up, so the rig stops even when none is found.
    PauseFPSMovement();
    auto* opponent = opponentTransform ? opponentTransform->gameObject()->GetComponent<OpponentController>() : nullptr;
    if (!opponent) return;
    using Type = OpponentController::OpponentType;
    switch (opponent->opponentType) {
        case Type::Simple:
        case Type::Baseball:
            throwOjectOpponent = true;
            opponent->MoveTowardsPlayer();
            break;
        case Type::Lamp:
            if (!oncee) break;
            // The one lamp throw is used up only when something was really thrown; a lamp opponent
            // holding nothing leaves it for a later one.
            if (ThrowHeldObject(*opponent)) oncee = false;
            break;
        case Type::Vass:
            ThrowHeldObject(*opponent);
            break;
        case Type::Chair:
            throwOjectOpponent = true;
            break;
    }
}

bool ThrowWeaponController::ThrowHeldObject(OpponentController& opponent) {
    // The search starts at the opponent's parent, so it also finds an object that sits beside the
    // opponent rather than under it.
    auto* parent = opponent.transform()->parent();
    auto* held = parent ? parent->gameObject()->GetComponentInChildren<ThrowAtTarget>(true) : nullptr;
    if (!held) return false;
    opponent.PlayTrigger("throw");
    throwOjectOpponent = true;
    held->SetEnabled(true);
    return true;
}

void ThrowWeaponController::DropOnPlayerDeath() {
    // The flight steps set the position directly, so they must stop before gravity can take the
    // body down.
    SetEnabled(false);
    if (auto* body = gameObject()->GetComponent<wm::Rigidbody>()) {
        body->useGravity = true;
        body->constraints = wm::RigidbodyConstraintsNone;
    }
}

void ThrowWeaponController::StopTriggerDetected(wm::Transform*) {
    throwOjectOpponent = true;
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = false;
    PauseFPSMovement();
}

void ThrowWeaponController::FixedUpdate() {
    if (!rotateWeaponEnabled || !weaponRotation) return;
    const float step = wm::Time::fixedDeltaTime();
    frontRotateTime += step;
    transform()->Rotate(glm::vec3(weaponRotationSpeed * step, 0, 0));
    // Only the outward spin is timed: by default it stops after 0.6 s. The homeward spin runs
    // until FlyHome ends it near the hand.
    if (!pullBack && once1 && frontRotateTime >= throwRotateTime) {
        weaponRotation = false;
        frontRotateTime = 0;
        once1 = false;
    }
}

void ThrowWeaponController::AimAnimation() {
    auto* ui = UiManager::Instance();
    if (!ui || !ui->aimIdleImg || !aimtarget) return;
    auto* reticle = ui->aimIdleImg->GetComponent<wm::Image>();
    if (!reticle) return;
    const glm::vec3 to = aimtarget->position() - transform()->position();
    // A target at the weapon's own position gives a zero direction, because normalizing a zero
    // vector would yield invalid numbers.
    aimDirection = glm::length(to) < 0.00001f ? glm::vec3(0) : glm::normalize(to);
    wm::RaycastHit hit;
    // The ray runs from the weapon towards the aim point, up to 50 units and only against layers
    // in aimMask. Meeting nothing turns the reticle white.
    if (!wm::Physics::Raycast(transform()->position(), aimDirection, hit, 50, aimMask)) {
        reticle->color = wm::Color::White();
        return;
    }
    auto* opponent = hit.collider ? OpponentController::Above(hit.collider->transform()) : nullptr;
    // The boss counts as a living target too: the reticle tells the player it is in line.
    auto* boss = hit.collider && !opponent ? hit.collider->GetComponentInParent<MonsterController>() : nullptr;
    if ((opponent && opponent->alive) || (boss && boss->healthFill() > kDeadFill)) reticle->color = {0, 1, 0, 1};
}

void ThrowWeaponController::SetSolid(bool solid) {
    // In flight the box is solid and meets things as collisions; at rest it is a trigger. HitBoss
    // also makes it a trigger early, for the way home.
    if (auto* box = gameObject()->GetComponent<wm::BoxCollider>()) box->SetIsTrigger(!solid);
}

float ThrowWeaponController::handDistance() const {
    return weaponPosition ? glm::length(transform()->position() - weaponPosition->position()) : 0.0f;
}

}  // namespace ThrowGame
