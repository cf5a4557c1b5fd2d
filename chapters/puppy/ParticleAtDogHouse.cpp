/*
 * Picking the marker empties the right hand, hides the scene's dog, shows the bowl and gives
 * instruction 4, then swaps in this component's own puppy with its step sounds.
 */
#include "chapters/puppy/ParticleAtDogHouse.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(ParticleAtDogHouse)

void ParticleAtDogHouse::visit(wm::FieldVisitor& v) { v.field("dog", dog); }

void ParticleAtDogHouse::PickUpItem() {
    auto* refs = DogLevelManager::Refs();
    auto* controller = Dog();
    if (!refs || !controller) return;
    puppy::Click();
    refs->EmptyRightHand();
    SetShown(refs->dog, false);
    if (auto* bowl = refs->Stage(0, 3)) bowl->SetActive(true);
    controller->SetInstruction(4);
    // This dog is the component's field, not refs->dog hidden above. When it is unset, the steps
    // below are skipped and the parent stays active.
    if (!dog) return;
    dog->SetActive(true);
    // Set before the call below, which reads the interval at once for its first delay.
    VariableConstants::Puppy_Steps_Counter = 0.6f;
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayPuppyFootsSound2();
    if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
