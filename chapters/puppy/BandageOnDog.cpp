/*
 * Reports the cotton and the bandage to the dog's controller as each is applied. Both handlers set
 * their own flag before calling ShowCFCanvas, so the flag is already up when the canvas is asked
 * for, and without a dog neither does anything.
 */
#include "chapters/puppy/BandageOnDog.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(BandageOnDog)

void BandageOnDog::BindMethods(wm::MethodTable& t) {
    // The handlers are bound by these strings, so the spelling must match whatever calls them by
    // name.
    t.Add("OnAnimationEvent", &BandageOnDog::OnAnimationEvent);
    t.Add("OnAnimatoinEventCotton", &BandageOnDog::OnAnimatoinEventCotton);
}

void BandageOnDog::OnAnimatoinEventCotton() {
    auto* dog = Dog();
    if (!dog) return;
    dog->isPlayerApplyCotton = true;
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayBandageSound();
    dog->ShowCFCanvas();
}

void BandageOnDog::OnAnimationEvent() {
    auto* dog = Dog();
    if (!dog) return;
    // The renderer switched off is the parent's; if there is none, the sound and the flag still
    // follow.
    if (auto* parent = transform()->parent())
        if (auto* blood = parent->gameObject()->GetComponent<wm::Renderer>()) blood->SetEnabled(false);
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayBandageSound();
    dog->isPlayerApplyBandage = true;
    dog->ShowCFCanvas();
}
