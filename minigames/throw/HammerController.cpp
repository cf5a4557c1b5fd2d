/*
 * Runs a hammer through one throw at a time: rest, flight, return, rest. Releasing the mouse
 * button starts it through LockTheTarget, and InitiateMovement then sets move, which makes Update
 * call ThrowWeapon each frame. SetPullBack sets pullBack and so hands the frames over to
 * PullWeaponBack, until ArriveHome clears both flags and allows the next throw. The spin runs
 * separately in FixedUpdate, under weaponRotation.
 */
#include "minigames/throw/HammerController.h"

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/throw/Wobble.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(HammerController)

namespace {
// The scale change is given per 1/60 s, so dependence on frame rate is divided out: at 30 frames a
// second, a frame counts double and adds 0.01 for a change of 0.005.
constexpr float kReferenceFrame = 1.0f / 60;
constexpr float kArrived = 0.001f;
constexpr float kStopSpin = 1.5f;

// Switches the main camera's Wobble, which is off from the moment of the throw until the hammer is
// home; a missing camera or component is skipped.
void SetWobble(bool enabled) {
    auto* camera = wm::Camera::main();
    if (auto* wobble = camera ? camera->gameObject()->GetComponent<Wobble>() : nullptr) wobble->SetEnabled(enabled);
}
}  // namespace

void HammerController::BindMethods(wm::MethodTable& t) {
    t.Add("InitiateMovement", &HammerController::InitiateMovement);
    t.Add("SetPullBack", &HammerController::SetPullBack);
    t.Add("FixPosition", &HammerController::FixPosition);
}

void HammerController::visit(wm::FieldVisitor& v) {
    v.field("weaponThrowSpeed", weaponThrowSpeed);
    v.field("weaponPullBackSpeed", weaponPullBackSpeed);
    v.field("weaponRotationSpeed", weaponRotationSpeed);
    v.field("maxDistance", maxDistance);
    v.field("throwRotateTime", throwRotateTime);
    v.field("scaling", scaling);
    v.field("change", change);
    v.field("characterAnimator", characterAnimator);
    v.field("holder", holder);
    v.field("weaponPosition", weaponPosition);
    v.field("weaponHolder", weaponHolder);
    v.field("aimtarget", aimtarget);
    v.field("HammerBoulteningEffect", HammerBoulteningEffect);
}

void HammerController::Start() {
    // Makes the shrinking on the way home match the growth on the way out. At speeds 4.5 and 8, a
    // 4.5 unit flight grows for 1 s and shrinks for 0.5625 s, but 8 / 4.5 times as fast, so both
    // come to 0.3. A throw speed of 0 would divide by zero, hence the fallback.
    diff = weaponThrowSpeed > 0 ? weaponPullBackSpeed / weaponThrowSpeed : 1;
    orignalScale = transform()->localScale();
}

void HammerController::Update() {
    // Comes before the move test, so a throw without an animator starts flying in the same frame.
    LockTheTarget();
    if (move) {
        if (pullBack)
            PullWeaponBack();
        else
            ThrowWeapon();
    }
    if (aimtarget) {
        const glm::vec3 to = aimtarget->position() - transform()->position();
        // Normalizing a zero vector gives NaN, so a hammer practically on its target gets a zero
        // direction.
        aimDirection = glm::length(to) < 0.00001f ? glm::vec3(0) : glm::normalize(to);
    }
}

// Only a hammer at rest is thrown; the thrower's animation lets it go, or at once without one.
void HammerController::LockTheTarget() {
    if (!wm::Input::GetMouseButtonUp(0) || move) return;
    if (aimtarget) transform()->LookAt(aimtarget->position());
    SetWobble(false);
    if (characterAnimator)
        characterAnimator->SetTrigger("attack");
    else
        InitiateMovement();
}

void HammerController::InitiateMovement() {
    // The target is fixed at release; moving aimtarget afterwards does not bend the flight.
    // Without one, the hammer aims at its own position and turns back at once.
    tar = aimtarget ? aimtarget->position() : transform()->position();
    // SetPullBack leaves the speed negated, so each throw restores the forward spin.
    weaponRotationSpeed = glm::abs(weaponRotationSpeed);
    if (holder) transform()->SetParent(holder.get(), true);
    // One-shot flags: once allows a single arrival, once1 lets the outward spin time out, and
    // once3 allows a single stop of the spin near home.
    once = once1 = once3 = true;
    movementLocked = move = true;
    if (HammerBoulteningEffect) HammerBoulteningEffect->SetActive(true);
    SetSolid(true);
    weaponRotation = true;
    frontRotateTime = 0;
}

void HammerController::ThrowWeapon() {
    const float dt = wm::Time::deltaTime();
    if (scaling) transform()->SetLocalScale(transform()->localScale() + glm::vec3(change * dt / kReferenceFrame));
    const glm::vec3 here = transform()->position();
    const glm::vec3 to = tar - here;
    const float step = weaponThrowSpeed * dt;
    // Lands exactly on the target when it is within this frame's step, instead of overshooting: at
    // 60 frames a second the step is 0.075, so a gap of 0.05 is closed in one go.
    transform()->SetPosition(glm::length(to) <= step ? tar : here + glm::normalize(to) * step);
    if (glm::length(tar - transform()->position()) <= kArrived || handDistance() > maxDistance) SetPullBack();
}

void HammerController::SetPullBack() {
    // A hammer at rest ignores the call, so a stray collision cannot send it home.
    if (!move) return;
    frontRotateTime = 0;
    weaponRotation = true;
    weaponRotationSpeed = -weaponRotationSpeed;
    // With once1 cleared, FixedUpdate's time limit no longer applies, and the hammer spins until
    // it is within kStopSpin of home.
    once1 = false;
    pullBack = true;
}

void HammerController::PullWeaponBack() {
    if (!weaponPosition) return;
    const float dt = wm::Time::deltaTime();
    if (scaling)
        transform()->SetLocalScale(transform()->localScale() - glm::vec3(change * diff * dt / kReferenceFrame));
    const glm::vec3 home = weaponPosition->position();
    const glm::vec3 here = transform()->position();
    const glm::vec3 to = home - here;
    const float step = weaponPullBackSpeed * dt;
    transform()->SetPosition(glm::length(to) <= step ? home : here + glm::normalize(to) * step);
    const float distance = handDistance();
    if (distance <= kStopSpin && once3) {
        once3 = false;
        weaponRotation = false;
        normalizeRoatation = true;
    }
    if (distance <= kArrived && once) ArriveHome();
}

void HammerController::ArriveHome() {
    lockCollision = true;
    scaling = false;
    // Restores the size saved in Start, removing any difference left between growth and shrinkage.
    transform()->SetLocalScale(orignalScale);
    weaponRotation = once = move = pullBack = false;
    if (HammerBoulteningEffect) HammerBoulteningEffect->SetActive(false);
    if (weaponHolder) transform()->SetParent(weaponHolder.get(), true);
    // As a trigger the collider raises no collision while the hammer is held.
    SetSolid(false);
    // Follows the change of parent, so the final position and rotation are set under weaponHolder.
    FixPosition();
    movementLocked = false;
    SetWobble(true);
}

void HammerController::FixPosition() {
    if (weaponPosition) {
        transform()->SetPosition(weaponPosition->position());
        transform()->SetRotation(weaponPosition->rotation());
    }
    normalizeRoatation = false;
}

// Spins at weaponRotationSpeed per second. On the way out it stops after throwRotateTime, and the
// hammer flies on without turning.
void HammerController::FixedUpdate() {
    if (!weaponRotation) return;
    const float step = wm::Time::fixedDeltaTime();
    frontRotateTime += step;
    transform()->Rotate(glm::vec3(weaponRotationSpeed * step, 0, 0));
    if (once1 && frontRotateTime >= throwRotateTime) {
        weaponRotation = false;
        frontRotateTime = 0;
        once1 = false;
    }
}

void HammerController::OnCollisionEnter(const wm::Collision&) { SetPullBack(); }

void HammerController::SetSolid(bool solid) {
    if (auto* box = gameObject()->GetComponent<wm::BoxCollider>()) box->SetIsTrigger(!solid);
}

// Without a weaponPosition the distance counts as 0, so the maxDistance test never ends a flight.
float HammerController::handDistance() const {
    return weaponPosition ? glm::length(transform()->position() - weaponPosition->position()) : 0.0f;
}

}  // namespace ThrowGame
