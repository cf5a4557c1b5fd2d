/*
 * Answers an animation event by switching off the box collider on the parent object and switching
 * on the collider of the pad that can be picked up.
 */
#include "chapters/puppy/MedKitAnimationHandler.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

WM_REGISTER_COMPONENT(MedKitAnimationHandler)

void MedKitAnimationHandler::BindMethods(wm::MethodTable& t) { t.Add("AnimationEvent", &MedKitAnimationHandler::AnimationEvent); }

void MedKitAnimationHandler::AnimationEvent() {
    // The animated object is a child and the collider sits on its parent. Without a parent this
    // step is skipped and the pad is still enabled.
    if (auto* parent = transform()->parent())
        if (auto* box = parent->gameObject()->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    if (auto* refs = DogLevelManager::Refs()) puppy::SetCollider(refs->pickAblePati.get(), true);
}
