/*
 * Moves the player by driving a spline follower on the rotationCenter pivot: followSpeed carries
 * the float along the slide and rotationOffset.z rolls it around. Start finds that follower and
 * records the starting pose, Go sets it moving, and Reset puts both back. Each frame Update eases
 * the height and reads the drag, while trigger callbacks handle pads, water and the finish. A pad
 * sets the speed at once and can schedule a coroutine that brings it back to initialSpeed. Finish
 * sets the shared game state and hands over to the finish board.
 */
#include "minigames/arcade/waterslide/PlayerController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "minigames/arcade/waterslide/FinishPoint.h"
#include "minigames/arcade/waterslide/GameController.h"
#include "minigames/arcade/waterslide/GameuiController.h"
#include "minigames/arcade/waterslide/PadRecovery.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(PlayerController)

namespace {
void PlayParticles(wm::ParticleSystem* particles) {
    if (particles) particles->Play();
}
}  // namespace

// Pad schedules its recoveries by name, so the first two strings must match those passed in
// OnTriggerEnter.
void PlayerController::BindMethods(wm::MethodTable& t) {
    t.Add("BoostFunc", &PlayerController::BoostFunc);
    t.Add("SlowerFunc", &PlayerController::SlowerFunc);
    t.Add("JumpInWater", &PlayerController::JumpInWater);
    t.Add("PlayCrySound", &PlayerController::PlayCrySound);
}

void PlayerController::visit(wm::FieldVisitor& v) {
    v.field("controlMode", controlMode);
    v.field("gameController", gameController);
    v.field("rotationCenter", rotationCenter);
    v.field("maxAngle", maxAngle);
    v.field("moveSpeedCoefForRotation", moveSpeedCoefForRotation);
    v.field("boostSpeed", boostSpeed);
    v.field("canBoost", canBoost);
    v.field("initialSpeed", initialSpeed);
    v.field("smooth", smooth);
    v.field("slowSpeed", slowSpeed);
    v.field("canSlow", canSlow);
    v.field("roadSpeed", roadSpeed);
    v.field("bubbleParticles", bubbleParticles);
    v.field("boostParticles", boostParticles);
    v.field("knockerParticles", knockerParticles);
    v.field("confettiParticles", confettiParticles);
    v.field("slowerClip", slowerClip);
    v.field("fasterClip", fasterClip);
    v.field("cryClip", cryClip);
    v.field("audioSource", audioSource);
}

// Must run before Reset or Go, because it finds the follower and rigidbody they act on and records
// the pose that Reset restores. The follower's speed is zeroed so that the float waits for Go.
void PlayerController::Start() {
    initialLocalPos = transform()->localPosition();
    startY = initialLocalPos.y;
    if (rotationCenter) parentFollower = rotationCenter->GetComponent<wm::SplineFollower>();
    if (parentFollower) {
        parentFollower->rotationOffset = glm::vec3(0);
        parentFollower->followSpeed = 0;
        initialPercent = parentFollower->percent();
    }
    rig = GetComponent<wm::Rigidbody>();
    controlMode = CONTROLMODE::ROAD;
}

void PlayerController::Reset() {
    // Without a rigidbody, which is also the case before Start, the whole reset is skipped.
    if (!rig) return;
    if (confettiParticles) confettiParticles->Stop();
    if (auto* animator = gameObject()->GetComponentInChildren<wm::Animator>()) animator->Play("Bouee");
    PlayParticles(bubbleParticles.get());
    rig->isKinematic = true;
    rig->useGravity = false;
    rig->drag = 0;
    // The parent comes first: JumpInWater may have detached the float, and the local position and
    // angles set below are relative to the pivot.
    if (rotationCenter) transform()->SetParent(rotationCenter.get(), false);
    if (parentFollower) {
        parentFollower->rotationOffset = glm::vec3(0);
        parentFollower->followSpeed = 0;
        parentFollower->SetPercent(initialPercent);
    }
    transform()->SetLocalPosition(initialLocalPos);
    transform()->SetLocalEulerAngles(glm::vec3(0));
    controlMode = CONTROLMODE::ROAD;
}

// Starts at roadSpeed, whereas pads recover to initialSpeed; both default to 7, and changing just
// one gives a different pace after the first recovery.
void PlayerController::Go() {
    if (rig) rig->useGravity = false;
    SetFollowerSpeed(roadSpeed);
}

void PlayerController::SetFollowerSpeed(float speed) {
    if (parentFollower) parentFollower->followSpeed = speed;
}

void PlayerController::Update() {
    if (controlMode == CONTROLMODE::NONE) return;
    glm::vec3 local = transform()->localPosition();
    // Closes part of the height gap each frame: a 0.02 s frame covers 1% of it. The clamp keeps a
    // very long frame from overshooting startY.
    local.y += (startY - local.y) * std::clamp(wm::Time::deltaTime() * 0.5f, 0.0f, 1.0f);
    transform()->SetLocalPosition(local);
    if (VariableConstants::IS_MINIGAME_POPUP_CLOSE) ManageRotationControl();
}

// Measures the pointer from the screen's centre: on a 1080 by 1920 screen, (810, 960) becomes
// (270, 0).
glm::vec2 PlayerController::GetCorrectedMousePosition() const {
    const glm::vec2 at = wm::Input::mousePosition();
    return {at.x - wm::Screen::width() * 0.5f, at.y - static_cast<float>(wm::Screen::height() / 2)};
}

// The roll is worked out from the press point and the roll held at that moment, not added up frame
// by frame. With the defaults on a 1080 pixel wide screen, a 270 pixel drag from level gives 270 *
// 180 / 1080 = 45 degrees. A 540 pixel drag gives 90, clamped to 60, and the float starts to roll
// back only once the finger is within 360 pixels of the press point.
void PlayerController::ManageRotationControl() {
    if (!parentFollower) return;
    if (wm::Input::GetMouseButtonDown(0)) {
        slidePressedPos = slideReleasedPos = GetCorrectedMousePosition();
        pressedRot = parentFollower->rotationOffset.z;
    } else if (wm::Input::GetMouseButton(0)) {
        slideReleasedPos = GetCorrectedMousePosition();
        const float width = static_cast<float>(std::max(wm::Screen::width(), 1));
        const float roll = pressedRot + (slideReleasedPos.x - slidePressedPos.x) * moveSpeedCoefForRotation / width;
        parentFollower->rotationOffset.z = std::clamp(roll, -maxAngle, maxAngle);
    }
}

void PlayerController::OnTriggerEnter(wm::Collider* other) {
    if (!other) return;
    if (other->CompareTag("Finish")) {
        Finish(*other);
    } else if (other->CompareTag("Water")) {
        wm::Time::SetTimeScale(1);
        if (rig) rig->SetVelocity(rig->velocity() * 0.5f);
    } else if (other->CompareTag("booster")) {
        Pad(boostSpeed, boostParticles.get(), fasterClip, canBoost, "BoostFunc");
    } else if (other->CompareTag("slower")) {
        Pad(slowSpeed, knockerParticles.get(), slowerClip, canSlow, "SlowerFunc");
    }
}

void PlayerController::OnTriggerStay(wm::Collider* other) {
    if (!other || !other->CompareTag("Water")) return;
    glm::vec3 at = transform()->position();
    // Each call removes a tenth of the distance to world height 0, so a float at 2 goes to 1.8,
    // then 1.62.
    at.y += (0 - at.y) * 0.1f;
    transform()->SetPosition(at);
    if (bubbleParticles) bubbleParticles->Stop();
}

// The new speed applies at once and recovery starts kPadDelay later. `recover` is the can-flag as
// it stood on entry: while a recovery of the same kind is running it is false, so no second one is
// scheduled and the running loop works down the new speed.
void PlayerController::Pad(float padSpeed, wm::ParticleSystem* particles,
                           const std::shared_ptr<const wm::AudioClip>& clip, bool recover, const char* recovery) {
    wm::Haptics::Play(wm::HapticType::LightImpact);
    PlayParticles(particles);
    if (audioSource && clip) audioSource->PlayOneShot(clip, 0.8f);
    SetFollowerSpeed(padSpeed);
    if (recover) Invoke(recovery, kPadDelay);
}

// Copes with a missing controller, finish point or board by skipping just that step.
void PlayerController::Finish(wm::Collider& finish) {
    wm::Haptics::Play(wm::HapticType::MediumImpact);
    GameController::gameState = GameState::LEVELCOMPLETE;
    PlayParticles(confettiParticles.get());
    if (gameController && !gameController->virtualCameras.empty() && gameController->virtualCameras[0])
        gameController->virtualCameras[0]->SetActive(false);
    // The identity rotation (w is the first argument) levels the pivot, so the float does not stay
    // tilted by its last roll.
    if (wm::Transform* parent = transform()->parent()) parent->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* own = GetComponent<wm::SplineFollower>()) own->SetEnabled(false);
    auto* point = finish.GetComponent<FinishPoint>();
    // NextSlot is read before Advance is called below, so the player glides to the slot that is
    // next on arrival. The glide waits 1 s and lasts 1 s, ending about when the board's own 2 s
    // delay runs out.
    if (point) wm::Tweens::Move(transform(), point->NextSlot()->position(), kFinishGlide)->SetDelay(kFinishDelay);
    if (gameController) gameController->SetRankinUI();
    if (point) point->Advance(1);
    if (auto* board = GameuiController::Instance()) board->ShowBoard();
}

void PlayerController::BoostFunc() { StartCoroutine(BoostCoroutine()); }
void PlayerController::SlowerFunc() { StartCoroutine(SlowerCoroutine()); }

// With the defaults a boost falls from 12 to 11.75, then 11.5125, and so on for about 90 frames
// until it is within kBoostMargin of 7. The closing assignment removes the remainder, since such
// steps only approach the target.
wm::Coroutine PlayerController::BoostCoroutine() {
    wm::Log::Info("Boosting");
    canBoost = false;
    while (PadRecovery::Boosted(FollowerSpeed(), initialSpeed, kBoostMargin)) {
        SetFollowerSpeed(PadRecovery::Step(FollowerSpeed(), initialSpeed, smooth));
        co_await wm::NextFrame{};
    }
    SetFollowerSpeed(initialSpeed);
    canBoost = true;
}

// Climbs by the same fractional step, from 3 to 3.2, then 3.39. It stops once the speed is no
// longer below initialSpeed less kSlowMargin, 6.9 by default, and then snaps to 7.
wm::Coroutine PlayerController::SlowerCoroutine() {
    wm::Log::Info("Slowing");
    canSlow = false;
    while (PadRecovery::Slowed(FollowerSpeed(), initialSpeed)) {
        SetFollowerSpeed(PadRecovery::Step(FollowerSpeed(), initialSpeed, smooth));
        co_await wm::NextFrame{};
    }
    SetFollowerSpeed(initialSpeed);
    canSlow = true;
}

void PlayerController::JumpInWater() {
    if (auto* animator = gameObject()->GetComponentInChildren<wm::Animator>()) animator->Play("Jump");
    wm::Time::SetTimeScale(1);
    // NONE stops Update. Once the parent is gone, local height is world height, and Update would
    // otherwise keep pulling the float towards startY.
    controlMode = CONTROLMODE::NONE;
    transform()->SetParent(nullptr);
}

void PlayerController::PlayCrySound() {
    if (audioSource && cryClip) audioSource->PlayOneShot(cryClip, 0.8f);
}

}  // namespace WaterSlide
