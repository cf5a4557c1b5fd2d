/*
 * Answers the player walking into the trigger while has_bone_in_hand is set, a flag PickAbleItems
 * raises for code 6; without the bone nothing happens. The view turns to a fixed angle, and the
 * look pad and joystick give way to the throw button.
 */
#include "chapters/puppy/ParticleAtBoneThrowPoint.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ParticleAtBoneThrowPoint)

void ParticleAtBoneThrowPoint::OnTriggerEnter(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog || !puppy::IsPlayer(other) || !refs->has_bone_in_hand) return;
    SetShown(refs->boneThrowBtn, true);
    puppy::Look(-76.04f, -10);
    SetShown(refs->touchTrackPad, false);
    SetShown(refs->playerJoyStick, false);
    dog->SetInstruction(13);
}
