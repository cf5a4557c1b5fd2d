/*
 * Declares the player's settings, its drag and starting-pose records, and the pad and finish steps
 * behind its trigger callbacks. Start fills in the follower, rigidbody and starting pose, which
 * Go, Reset and the per-frame control then rely on. Speed has a single home, the follower's
 * followSpeed, which Go, the pads and the recovery coroutines all write.
 */
#pragma once
// The player's float on the water slide: it rides its follower's pivot, rolls around the tube
// as the finger drags sideways, takes the pads' boosts and slowdowns, and ends the race at
// the finish.

#include <memory>

#include "engine/anim/SplineFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/particles/ParticleSystem.h"

namespace wm {
class Animator;
}

namespace WaterSlide {

class GameController;

class PlayerController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(PlayerController, wm::MonoBehaviour, "WaterSlide.PlayerController")
public:
    // Update tests only for NONE, which switches off height easing and drag control; ROAD and FLY
    // are treated alike there.
    enum class CONTROLMODE { ROAD = 0, FLY = 1, NONE = 2 };
    static constexpr float kPadDelay = 1, kBoostMargin = 0.05f, kFinishDelay = 1, kFinishGlide = 1;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerStay(wm::Collider* other) override;

    void Reset();
    void Go();
    void ManageRotationControl();
    glm::vec2 GetCorrectedMousePosition() const;
    void BoostFunc();
    void SlowerFunc();
    void JumpInWater();
    void PlayCrySound();

    CONTROLMODE controlMode = CONTROLMODE::ROAD;
    wm::Ref<GameController> gameController;
    wm::Ref<wm::Transform> rotationCenter;
    // Degrees: the roll limit to either side, and the roll that a drag across the full screen
    // width would give before clamping.
    float maxAngle = 60, moveSpeedCoefForRotation = 180;
    glm::vec2 slidePressedPos{0}, slideReleasedPos{0};
    // The roll when the finger went down, which the drag is added to, so a new press never makes
    // the float jump.
    float pressedRot = 0;
    float boostSpeed = 12, initialSpeed = 7, smooth = 0.05f, slowSpeed = 3;
    // Each flag is false while its own recovery coroutine runs, and that coroutine sets it back to
    // true at the end.
    bool canBoost = true, canSlow = true;
    wm::Ref<wm::SplineFollower> parentFollower;
    float roadSpeed = 7;
    wm::Ref<wm::Rigidbody> rig;
    // Recorded once in Start and reapplied by Reset, along with initialPercent, the follower's
    // place on the spline.
    glm::vec3 initialLocalPos{0};
    double initialPercent = 0;
    wm::Ref<wm::ParticleSystem> bubbleParticles, boostParticles, knockerParticles, confettiParticles;
    float startY = 0;
    std::shared_ptr<const wm::AudioClip> slowerClip, fasterClip, cryClip;
    wm::Ref<wm::AudioSource> audioSource;

private:
    void Finish(wm::Collider& finish);
    void Pad(float padSpeed, wm::ParticleSystem* particles, const std::shared_ptr<const wm::AudioClip>& clip,
             bool recover, const char* recovery);
    wm::Coroutine BoostCoroutine();
    wm::Coroutine SlowerCoroutine();
    // Reads 0 when there is no follower, and SetFollowerSpeed then does nothing.
    float FollowerSpeed() const { return parentFollower ? parentFollower->followSpeed : 0; }
    void SetFollowerSpeed(float speed);
};

}  // namespace WaterSlide
