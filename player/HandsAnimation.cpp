/*
 * Caches the animator and the house player's walker once in Start, then copies the walker's
 * current speed to the animator in each LateUpdate.
 */
#include "player/HandsAnimation.h"

#include "chapters/house/ReferenceManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/rig/FPSRigidBodyWalker.h"

WM_REGISTER_COMPONENT(HandsAnimation)

void HandsAnimation::Start() {
    handAnim = GetComponent<wm::Animator>();
    if (auto* house = ReferenceManager::Instance())
        if (house->fpsPlayer) playerRigidBodyWalker = house->fpsPlayer->GetComponent<FPSRigidBodyWalker>();
}

void HandsAnimation::LateUpdate() {
    // Without a house controller or player the walker may stay unset, and nothing is sent. While
    // the walker's object is inactive the animator keeps the last speed it was given.
    if (!playerRigidBodyWalker || !handAnim || !playerRigidBodyWalker->gameObject()->activeInHierarchy()) return;
    handAnim->SetFloat("ForwardSpeed", playerRigidBodyWalker->currentSpeed);
}
