/*
 * Lets the hand animations act on the puppy scene: one event plays the food particles in the hand,
 * the other starts the throwable pot's flight. Both look their objects up through
 * DogLevelManager's references when called and do nothing if a link is missing.
 */
#include "chapters/puppy/HandDogMissionMission.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/testing.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

WM_REGISTER_COMPONENT(HandDogMissionMission)

void HandDogMissionMission::BindMethods(wm::MethodTable& t) {
    // Events find these methods by the strings, which must match the names used in the animation
    // clips.
    t.Add("DogFoodPickUp", &HandDogMissionMission::DogFoodPickUp);
    t.Add("PotThrowAnimationEnabler", &HandDogMissionMission::PotThrowAnimationEnabler);
}

void HandDogMissionMission::DogFoodPickUp() {
    auto* refs = DogLevelManager::Refs();
    if (!refs || !refs->dogFoodParticleInHand) return;
    if (auto* particles = refs->dogFoodParticleInHand->GetComponent<wm::ParticleSystem>()) particles->Play();
}

void HandDogMissionMission::PotThrowAnimationEnabler() {
    auto* refs = DogLevelManager::Refs();
    if (auto* thrower = refs && refs->throwAblePot ? refs->throwAblePot->GetComponent<puppy::testing>() : nullptr)
        thrower->SimulateProjectile();
}
