/*
 * Entering with the bone starts DogAI::FollowForBone and moves the level's instruction and map
 * point on. Entries by other colliders, or without the bone, change nothing.
 */
#include "chapters/puppy/DogBoneTriggerPoint.h"

#include "chapters/puppy/DogAI.h"
#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(DogBoneTriggerPoint)

void DogBoneTriggerPoint::OnTriggerEnter(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog || !puppy::IsPlayer(other) || !dog->isPlayerHasBone) return;
    if (auto* ai = refs->dog ? refs->dog->GetComponent<DogAI>() : nullptr) ai->FollowForBone();
    // Switching itself off limits this to one success, while the early return above leaves the
    // trigger ready for a later entry.
    gameObject()->SetActive(false);
    dog->SetInstruction(12);
    dog->SetMapPoint(refs->Stage(3, 1));
}
