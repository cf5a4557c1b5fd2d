/*
 * Shows the pot-throw button when the player enters carrying the dog pot and hides it when the
 * player leaves. The pot is checked on entry only, so one picked up inside does not bring the
 * button up here.
 */
#include "chapters/puppy/BathRomeTriggerHandler.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BathRomeTriggerHandler)

void BathRomeTriggerHandler::OnTriggerEnter(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (refs && dog && puppy::IsPlayer(other) && dog->isPlayerHasDogPot) SetShown(refs->potThrowBtn, true);
}

void BathRomeTriggerHandler::OnTriggerExit(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    if (refs && puppy::IsPlayer(other)) SetShown(refs->potThrowBtn, false);
}
