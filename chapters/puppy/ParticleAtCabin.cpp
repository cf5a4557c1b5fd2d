/*
 * Once the player enters the trigger, hides the look pad and joystick, makes the dog's DogAI jump
 * if it has one, and switches the parent object off before instruction 15.
 */
#include "chapters/puppy/ParticleAtCabin.h"

#include "chapters/puppy/DogAI.h"
#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ParticleAtCabin)

void ParticleAtCabin::OnTriggerEnter(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog || !puppy::IsPlayer(other)) return;
    SetShown(refs->touchTrackPad, false);
    SetShown(refs->playerJoyStick, false);
    if (auto* ai = refs->dog ? refs->dog->GetComponent<DogAI>() : nullptr) ai->JumpAnimation();
    if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    // Item 2 starts a chain that PlaceItemsOnJackRoom carries on: placing it frees item 0, and
    // placing that frees item 1.
    if (refs->level5PickableItems.size() > 2) puppy::SetCollider(refs->level5PickableItems[2].get(), true);
    dog->SetInstruction(15);
}
