// The puppy controller's level actions: the two throws, the bandage, and the dog's hand-offs.

#include "chapters/puppy/DogAI.h"
#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "chapters/puppy/testing.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// A missing sound manager just means no click, so the actions run without one.
void Click() {
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayClickSound();
}

// Nothing is launched when the reference is empty or the object has no thrower component.
void Throw(const wm::Ref<wm::GameObject>& thrown) {
    if (auto* thrower = thrown ? thrown->GetComponent<puppy::testing>() : nullptr) thrower->SimulateProjectile();
}

void EatingDogAnimates(bool on) {
    auto* refs = DogLevelManager::Refs();
    if (refs && refs->dogEatingModel)
        if (auto* animator = refs->dogEatingModel->GetComponent<wm::Animator>()) animator->SetEnabled(on);
}

// Null when the holder, its dog or the DogAI component is missing, so callers test the result
// before use.
DogAI* TheDog() {
    auto* refs = DogLevelManager::Refs();
    return refs && refs->dog ? refs->dog->GetComponent<DogAI>() : nullptr;
}
}  // namespace

void DogLevelManager::ThrowAnimationHandler() {
    auto* refs = Refs();
    if (!refs) return;
    Click();
    SetShown(refs->potThrowBtn, false);
    Throw(refs->throwAblePot);
}

// Runs in two stages: the dog is placed and the bone launched now, and DogChaseBoneEvent starts
// the chase 2 seconds later.
void DogLevelManager::ThrowBone() {
    auto* refs = Refs();
    if (!refs) return;
    Click();
    // The dog is hidden around the move so that the jump to its start spot is not seen.
    SetShown(refs->dog, false);
    SetShown(refs->boneThrowBtn, false);
    if (refs->dog) refs->dog->transform()->SetPosition({9.65f, 0.08f, 2.17f});
    SetShown(refs->dog, true);
    Throw(refs->throwAbleBone);
    Invoke("DogChaseBoneEvent", 2);
}

// The chase is aimed at throwBonePoint, a fixed point of the holder, not at the flying bone.
void DogLevelManager::DogChaseBoneEvent() {
    auto* refs = Refs();
    DogAI* dog = TheDog();
    if (!refs || !dog) return;
    dog->BoneChasing(refs->throwBonePoint.get());
    if (dog->animator) dog->animator->SetBool("running", true);
}

// Serves both steps of the treatment: while isPlayerApplyCotton is false it shows appledCotton,
// and once that is true it shows appledPati.
void DogLevelManager::ApplyBandage() {
    auto* refs = Refs();
    if (!refs) return;
    Click();
    HideCFCanvas();
    SetShown(isPlayerApplyCotton ? refs->appledPati : refs->appledCotton, true);
}

// Turns CFCanvas off; OnLevelComplete calls it before the level-complete screen.
void DogLevelManager::ShowCFCanvas() {
    if (auto* refs = Refs()) SetShown(refs->CFCanvas, false);
}

// Turns CFCanvas on; ApplyBandage calls it as the treatment is applied.
void DogLevelManager::HideCFCanvas() {
    if (auto* refs = Refs()) SetShown(refs->CFCanvas, true);
}

void DogLevelManager::SetDogPos() {
    if (DogAI* dog = TheDog()) dog->transform()->SetPosition(dog->dogInjuringStagePos);
}

void DogLevelManager::FreezeActors(bool frozen) {
    if (DogAI* dog = TheDog()) frozen ? dog->DisableDogAnim() : dog->EnableDogAnim();
}

void DogLevelManager::PauseAllAnimations() { EatingDogAnimates(false); }

void DogLevelManager::PlayAllAnimations() { EatingDogAnimates(true); }
