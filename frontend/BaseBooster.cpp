/*
 * Waits hidden at a spawn point until an accepted object touches it, then shows its ground mark,
 * spawns its effect and notifies its listeners. OnTriggerEnter leads to ActivateBooster, and while
 * isActive is set Update calls TimerFunction, which leads to DeactivateBooster. These three steps
 * are virtual, so a derived booster can replace one and keep the rest.
 */
#include "frontend/BaseBooster.h"

#include "core/SetShown.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/core/World.h"

WM_REGISTER_COMPONENT(BaseBooster)

void BaseBooster::visit(wm::FieldVisitor& v) {
    v.field("timerDuration", timerDuration);
    v.field("boosterGroundObject", boosterGroundObject);
    v.field("particleEffectPrefab", particleEffectPrefab);
    v.field("boosterCollider", boosterCollider);
    v.field("spawnPositions", spawnPositions);
    v.field("interactionLayerMask", interactionLayerMask);
    v.field("onBoosterTriggered", onBoosterTriggered);
}

void BaseBooster::Start() {
    if (boosterCollider) boosterCollider->SetEnabled(false);
    SetShown(boosterGroundObject, false);
    // Without spawn points the booster stays where it was placed.
    if (!spawnPositions.empty())
        transform()->SetPosition(spawnPositions[static_cast<size_t>(wm::Random::Range(0, static_cast<int>(spawnPositions.size())))]);
}

void BaseBooster::Update() {
    if (isActive) TimerFunction();
}

void BaseBooster::OnTriggerEnter(wm::Collider* other) {
    // The mask has one bit per layer: layer 3 needs bit value 8. A mask of 0 accepts nothing.
    if (!other || (interactionLayerMask & (1 << other->gameObject()->layer())) == 0) return;
    ActivateBooster();
}

void BaseBooster::TimerFunction() {
    if (timer > 0) timer -= wm::Time::deltaTime();
    // Tested after the subtraction, so the booster goes in the same frame its time runs out.
    if (timer <= 0) DeactivateBooster();
}

void BaseBooster::ActivateBooster() {
    isActive = true;
    if (boosterCollider) boosterCollider->SetEnabled(true);
    SetShown(boosterGroundObject, true);
    if (particleEffectPrefab) {
        wm::GameObject* effect = wm::Instantiate(particleEffectPrefab.get());
        effect->transform()->SetPosition(transform()->position());
        // A copy of an inactive template would start inactive, so it is switched on here.
        effect->SetActive(true);
    }
    onBoosterTriggered.Invoke();
    if (boosterType == BoosterType::TimeBased) timer = timerDuration;
}

void BaseBooster::DeactivateBooster() {
    // Cleared first, so an Update that still comes before the object is gone does not run the
    // timer again.
    isActive = false;
    if (boosterCollider) boosterCollider->SetEnabled(false);
    SetShown(boosterGroundObject, false);
    wm::Destroy(gameObject());
}
