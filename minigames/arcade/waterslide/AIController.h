#pragma once
// A rival on the water slide: it rides its own follower at its wanted speed once released,
// sways by random rolls, takes the pads, loses its rider for 2 s when the player bumps it,
// and goes to a finish slot at the end; its label shows its live rank.

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/SplineFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/waterslide/RippleParticleEffect.h"

namespace WaterSlide {

class AIController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(AIController, wm::MonoBehaviour, "WaterSlide.AIController")
public:
    static constexpr float kPadDelay = 1, kBoostMargin = 0.1f, kKnockOff = 2, kDropPush = 50, kFinishDelay = 1,
                           kFinishGlide = 1, kDisableDelay = 3;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;

    void Follow();
    void Boost();
    void SlowerFunc();
    void OnCollisionEnterEvent(wm::Collider* other);
    void DropNCP(wm::Collider* other);
    void ResetNCP();
    void ApplyForce(wm::Rigidbody* body);
    void DisableSomething();
    void ResetAI();
    void SetPercent(double percent);
    void Explode();
    void PlayCrySound();
    // A copy of the ripple template under `parent`; the template then follows `parent`.
    void InstantiateRippleParticles(glm::vec3 position, glm::quat rotation, wm::Transform* parent);
    void PlayRippleParticles();

    wm::Ref<wm::SplineFollower> follower;
    float initialSpeed = 7, boostSpeed = 11, smooth = 0.05f, speed = 0, slowSpeed = 3;
    bool canSlow = true, canFollow = false, canBoost = true;
    glm::vec3 initialLocalPosition{0};
    wm::Ref<wm::Rigidbody> rig;
    wm::Ref<wm::Text> nameText, nameRank;
    float timeBetweenChange = 3, maxAngle = 80, angleSmooth = 1;
    float timer = 0, nextTime = 0;
    bool canRotate = true;
    glm::vec3 prevPosition{0};
    glm::quat prevRotation{1, 0, 0, 0};
    float prevSpeed = 0;
    wm::Ref<wm::ParticleSystem> boostParticles, knockerParticles;
    bool isFinished = false;
    wm::Ref<RippleParticleEffect> rippleParticleEffect;
    wm::Ref<wm::Transform> particleTM;  // where the ripples are made
    wm::Ref<wm::GameObject> dummyObject, dummyObjectHolder;
    std::shared_ptr<const wm::AudioClip> cryClip;
    wm::Ref<wm::AudioSource> audioSource;
    int counter = 0, interval = 60;
    bool canHit = true;

private:
    void Finish(wm::Collider& finish);
    void ShowRider(bool held);
    wm::Coroutine RotateCoroutine();
    wm::Coroutine BoostCoroutine();
    wm::Coroutine SlowerCoroutine();
    float NextSway() const;
};

}  // namespace WaterSlide
