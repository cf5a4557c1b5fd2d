/*
 * Each frame pushes the rival's own `speed` into its spline follower while `canFollow` is set, and
 * holds the follower at zero otherwise. Triggers only change `speed` or start the finish; delayed
 * calls by name then begin coroutines that bring `speed` back to `initialSpeed`. The flags
 * `canBoost`, `canSlow`, `canRotate` and `canHit` keep each of these effects from overlapping
 * itself. A bump and `ResetNCP` form a pair: the first saves the rider's pose and lets it fall,
 * the second puts it back.
 */
#include "minigames/arcade/waterslide/AIController.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/arcade/waterslide/FinishPoint.h"
#include "minigames/arcade/waterslide/GameController.h"
#include "minigames/arcade/waterslide/GameRefs.h"
#include "minigames/arcade/waterslide/PadRecovery.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(AIController)

void AIController::BindMethods(wm::MethodTable& t) {
    // The delayed calls in this class name their method by string, so a renamed method needs the
    // same change here and at its Invoke.
    t.Add("Boost", &AIController::Boost);
    t.Add("SlowerFunc", &AIController::SlowerFunc);
    t.Add("ResetNCP", &AIController::ResetNCP);
    t.Add("DisableSomething", &AIController::DisableSomething);
    t.Add("ResetAI", &AIController::ResetAI);
    t.Add("Explode", &AIController::Explode);
    t.Add("PlayCrySound", &AIController::PlayCrySound);
    // The argument arrives as a generic object. Anything that is not a collider, null included, is
    // refused with false and the handler is not run.
    t.AddRaw("OnCollisionEnterEvent", [](wm::Component* c, const wm::Arg& arg) {
        auto* const* object = std::get_if<wm::Object*>(&arg);
        auto* other = object ? dynamic_cast<wm::Collider*>(*object) : nullptr;
        if (other) static_cast<AIController*>(c)->OnCollisionEnterEvent(other);
        return other != nullptr;
    });
}

void AIController::visit(wm::FieldVisitor& v) {
    v.field("follower", follower);
    v.field("initialSpeed", initialSpeed);
    v.field("boostSpeed", boostSpeed);
    v.field("smooth", smooth);
    v.field("slowSpeed", slowSpeed);
    v.field("nameText", nameText);
    v.field("nameRank", nameRank);
    v.field("timeBetweenChange", timeBetweenChange);
    v.field("maxAngle", maxAngle);
    v.field("angleSmooth", angleSmooth);
    v.field("boostParticles", boostParticles);
    v.field("knockerParticles", knockerParticles);
    v.field("dummyObject", dummyObject);
    v.field("dummyObjectHolder", dummyObjectHolder);
    v.field("rippleParticleEffect", rippleParticleEffect);
    v.field("particleTM", particleTM);
    v.field("cryClip", cryClip);
    v.field("interval", interval);
}

// With the default of 3 s the wait falls between 1 and 5 s, so rivals don't sway in step.
float AIController::NextSway() const { return timeBetweenChange + wm::Random::Range(-2.0f, 2.0f); }

void AIController::Start() {
    if (!follower && transform()->parent()) follower = transform()->parent()->GetComponent<wm::SplineFollower>();
    rig = GetComponent<wm::Rigidbody>();
    audioSource = GetComponent<wm::AudioSource>();
    canFollow = false;
    speed = initialSpeed;
    // Follow writes this position back each frame, so it has to be taken before the ride begins.
    initialLocalPosition = transform()->localPosition();
    nextTime = NextSway();
}

void AIController::Update() {
    ++counter;
    // `speed` is the value that lasts: whatever else writes `followSpeed` is overwritten here on
    // the next frame, with zero while the rival is held.
    if (canFollow)
        Follow();
    else if (follower)
        follower->followSpeed = 0;
    // The counter counts frames, not seconds. With an interval of 60 the label is refreshed on
    // every 61st frame, and it keeps its last rank once the rival has finished.
    if (counter > interval && !isFinished) {
        counter = 0;
        auto* refs = GameRefs::Instance();
        if (nameRank && refs && refs->gameController) nameRank->text = refs->gameController->GetRank(follower.get());
    }
}

void AIController::Follow() {
    if (follower) follower->followSpeed = speed;
    transform()->SetLocalPosition(initialLocalPosition);
    // The timer runs on during a roll. If it expires before the roll ends, that sway is skipped
    // and a new wait is drawn.
    timer += wm::Time::deltaTime();
    if (timer < nextTime) return;
    timer = 0;
    nextTime = NextSway();
    if (canRotate && !isFinished) StartCoroutine(RotateCoroutine());
}

wm::Coroutine AIController::RotateCoroutine() {
    canRotate = false;
    if (!follower) co_return;
    // Only z gets a new random angle; x and y keep their values. The roll moves at most
    // `angleSmooth` per frame whatever the frame time, and the last step is the exact remainder:
    // from 0 to 2.5 with a step of 1 it goes 1, 2, 2.5.
    const glm::vec3 from = follower->rotationOffset;
    const glm::vec3 target(from.x, from.y, wm::Random::Range(-maxAngle, maxAngle));
    while (follower) {
        const glm::vec3 left = target - follower->rotationOffset;
        if (glm::dot(left, left) < 1e-10f) break;
        const float step = glm::length(left);
        follower->rotationOffset += step <= angleSmooth ? left : left / step * angleSmooth;
        co_await wm::NextFrame{};
    }
    canRotate = true;
}

void AIController::OnTriggerEnter(wm::Collider* other) {
    if (!other) return;
    if (other->gameObject()->CompareTag("Player")) {
        wm::Haptics::Play(wm::HapticType::HeavyImpact);
        OnCollisionEnterEvent(other);
    } else if (other->CompareTag("Finish")) {
        Finish(*other);
    } else if (other->CompareTag("booster")) {
        wm::Log::Info("booster");
        if (boostParticles) boostParticles->Play();
        // The new speed holds for `kPadDelay` before Boost starts easing it back. A pad taken
        // while that easing runs raises `speed` again but queues no second call, as `canBoost` is
        // false by then.
        speed = boostSpeed;
        if (canBoost) Invoke("Boost", kPadDelay);
    } else if (other->CompareTag("slower")) {
        wm::Log::Info("slower");
        if (knockerParticles) knockerParticles->Play();
        speed = slowSpeed;
        if (canSlow) Invoke("SlowerFunc", kPadDelay);
    }
}

void AIController::Finish(wm::Collider& finish) {
    // The follower stops first so that it no longer moves the parent, whose rotation is then
    // cleared.
    if (follower) follower->SetEnabled(false);
    if (wm::Transform* parent = transform()->parent()) parent->SetLocalRotation(glm::quat(1, 0, 0, 0));
    isFinished = true;
    canFollow = false;  // else the ride puts it back on the slide, where it would finish again
    wm::Log::Info("finishLevel" + std::to_string(follower ? follower->percent() : 0.0));
    if (auto* point = finish.GetComponent<FinishPoint>()) {
        // The slot is read before Advance moves the counter, so this rival gets the current one
        // and the next finisher the one after. The callback holds a Ref, not a bare pointer,
        // because the rival may be gone when the glide ends.
        wm::Tweens::Move(transform(), point->NextSlot()->position(), kFinishGlide)
            ->SetDelay(kFinishDelay)
            ->OnComplete([self = wm::Ref<AIController>(this)] {
                if (self) self->PlayRippleParticles();
            });
        point->Advance(0);
    }
    // The delay of 3 s outlasts the 1 s wait plus the 1 s glide, so the component is still enabled
    // when the ripples are made.
    Invoke("DisableSomething", kDisableDelay);
}

void AIController::PlayRippleParticles() {
    if (particleTM)
        InstantiateRippleParticles(particleTM->localPosition(), particleTM->localRotation(), particleTM.get());
}

// The copy keeps the template's pose under its parent; the held template, not the copy, gets
// the rider to follow.
void AIController::InstantiateRippleParticles(glm::vec3, glm::quat, wm::Transform* parent) {
    if (!rippleParticleEffect) return;
    wm::Transform* from = rippleParticleEffect->transform();
    if (auto* copy = wm::Instantiate(rippleParticleEffect.get(), parent)) {
        copy->transform()->SetLocalPosition(from->localPosition());
        copy->transform()->SetLocalRotation(from->localRotation());
    }
    rippleParticleEffect->SetCharacterTransform(parent);
}

// The flag is tested again here because two calls may have been queued before the first coroutine
// cleared it.
void AIController::Boost() {
    if (canBoost) StartCoroutine(BoostCoroutine());
}

void AIController::SlowerFunc() {
    if (canSlow) StartCoroutine(SlowerCoroutine());
}

wm::Coroutine AIController::BoostCoroutine() {
    wm::Log::Info("Boosting");
    canBoost = false;
    // Set again so that the easing starts from full boost even if `speed` changed during the
    // delay. The loop ends near `initialSpeed`, and the line after it sets the exact value.
    speed = boostSpeed;
    while (PadRecovery::Boosted(speed, initialSpeed, kBoostMargin)) {
        speed = PadRecovery::Step(speed, initialSpeed, smooth);
        co_await wm::NextFrame{};
    }
    speed = initialSpeed;
    canBoost = true;
}

wm::Coroutine AIController::SlowerCoroutine() {
    wm::Log::Info("Slowing");
    canSlow = false;
    // Unlike the boost, this starts from whatever `speed` is now, so it serves both the slow pad
    // (3 by default) and a bump (3.5).
    while (PadRecovery::Slowed(speed, initialSpeed)) {
        speed = PadRecovery::Step(speed, initialSpeed, smooth);
        co_await wm::NextFrame{};
    }
    speed = initialSpeed;
    canSlow = true;
}

// The loose rider's mesh and the held rider are shown in turn: one goes off as the other comes on.
void AIController::ShowRider(bool held) {
    if (dummyObject)
        if (auto* loose = dummyObject->GetComponent<wm::MeshRenderer>()) loose->SetEnabled(!held);
    if (dummyObjectHolder) dummyObjectHolder->SetActive(held);
}

void AIController::OnCollisionEnterEvent(wm::Collider* other) {
    // The tag is checked here too, since the event can arrive through the method table without
    // passing OnTriggerEnter. `canHit` then lets one bump count until ResetNCP.
    if (!other || !other->gameObject()->CompareTag("Player") || !canHit) return;
    canHit = false;
    if (auto* own = GetComponent<wm::Collider>()) own->SetEnabled(false);
    prevSpeed = follower ? follower->followSpeed : 0;
    if (dummyObject) {
        // The pose must be saved before DropNCP hands the body to physics, as ResetNCP restores it
        // from here.
        prevPosition = dummyObject->transform()->localPosition();
        prevRotation = dummyObject->transform()->localRotation();
    }
    if (canSlow) Invoke("SlowerFunc", kPadDelay);
    ShowRider(false);
    // By default the bump cuts 7 to 3.5 at once; the easing back starts after 1 s and the rider
    // returns after 2 s.
    speed = initialSpeed * 0.5f;
    DropNCP(other);
}

void AIController::DropNCP(wm::Collider* other) {
    auto* body = dummyObject ? dummyObject->GetComponent<wm::Rigidbody>() : nullptr;
    if (!body) return;
    PlayCrySound();
    body->isKinematic = false;
    const glm::vec3 away = dummyObject->transform()->position() - other->transform()->position();
    // The length check keeps normalize from dividing by zero when both stand on the same spot; the
    // rider then falls without a push.
    if (glm::length(away) >= 0.00001f) body->AddForce(glm::normalize(away) * kDropPush, wm::ForceMode::VelocityChange);
    Invoke("ResetNCP", kKnockOff);
}

void AIController::ResetNCP() {
    canHit = true;
    if (auto* own = GetComponent<wm::Collider>()) own->SetEnabled(true);
    ShowRider(true);
    if (follower) follower->followSpeed = initialSpeed;
    if (dummyObject) {
        // The body goes back to kinematic before its pose is written, so that physics no longer
        // moves it away from the saved place.
        if (auto* body = dummyObject->GetComponent<wm::Rigidbody>()) body->isKinematic = true;
        dummyObject->transform()->SetLocalPosition(prevPosition);
        dummyObject->transform()->SetLocalRotation(prevRotation);
    }
    if (follower) follower->follow = true;
}

// Works the other way round from DropNCP: the body is drawn towards this rival, with a push of 1.
void AIController::ApplyForce(wm::Rigidbody* body) {
    if (!body) return;
    body->isKinematic = false;
    const glm::vec3 toward = transform()->position() - body->transform()->position();
    if (glm::length(toward) >= 0.00001f) body->AddForce(glm::normalize(toward), wm::ForceMode::VelocityChange);
}

void AIController::DisableSomething() { SetEnabled(false); }

void AIController::ResetAI() {
    if (auto* animator = gameObject()->GetComponentInChildren<wm::Animator>()) animator->Play("Bouee");
    if (!rig) return;
    transform()->SetLocalPosition(initialLocalPosition);
    rig->useGravity = false;
    rig->drag = 0;
    rig->SetVelocity(glm::vec3(0));
}

void AIController::SetPercent(double percent) {
    if (follower) follower->SetPercent(percent);
}

// UpdateCoinsTexts also saves the total, so the 15 coins are stored as well as shown. The object
// stays inactive until AIManager::Reset turns it on again.
void AIController::Explode() {
    if (auto* race = wm::World::FindObjectOfType<GameController>()) {
        GameController::COINS += 15;
        race->UpdateCoinsTexts();
    }
    if (nameText) nameText->text.clear();
    gameObject()->SetActive(false);
}

void AIController::PlayCrySound() {
    if (audioSource && cryClip) audioSource->PlayOneShot(cryClip, 0.8f);
}

}  // namespace WaterSlide
