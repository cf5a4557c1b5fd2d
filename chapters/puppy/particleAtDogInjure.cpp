/*
 * Handles the player reaching the hurt dog, by what they carry. With both pati and cotton, the
 * player is posed at the wound and the injury camera starts shortly after; otherwise they are
 * posed there briefly, sent to the Medikit and given back the controls.
 */
#include "chapters/puppy/particleAtDogInjure.h"

#include "chapters/puppy/CutScenceCamera.h"
#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(particleAtDogInjure)

namespace {
// Both branches stand the player here; only the view differs, by 20 degrees of yaw and 10 of
// pitch.
constexpr glm::vec3 kAtTheWound{0.2828f, 0.4877f, -22.93f};
}

void particleAtDogInjure::BindMethods(wm::MethodTable& t) { t.Add("EnableInjureCam", &particleAtDogInjure::EnableInjureCam); }

void particleAtDogInjure::OnTriggerEnter(wm::Collider* other) {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog || !puppy::IsPlayer(other)) return;
    puppy::Click();
    SetShown(refs->playerJoyStick, false);
    if (dog->isPlayerHasPati && dog->isPlayerHasCotton) {
        puppy::PlacePlayer(kAtTheWound, 16.08275f, -29.13915f);
        puppy::SetLookPadShown(false);
        // EnableInjureCam runs by its bound name 0.3 seconds later, after the player has been
        // posed and the parent switched off.
        Invoke("EnableInjureCam", 0.3f);
        if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
        return;
    }
    puppy::PlacePlayer(kAtTheWound, 36.08275f, -39.13915f);
    puppy::SetLookPadShown(false);
    dog->SetMapPoint(refs->Medikit.get());
    StartCoroutine(SendToKit());
}

// Instruction 10 comes after one second and the controls return after two. The parent stays active
// until both waits are over.
wm::Coroutine particleAtDogInjure::SendToKit() {
    co_await wm::WaitForSeconds{1};
    if (auto* dog = Dog()) dog->SetInstruction(10);
    co_await wm::WaitForSeconds{1};
    // Looked up again after the wait, since the scene's objects may have gone in the meantime.
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog) co_return;
    puppy::SetLookPadShown(true);
    SetShown(refs->DogInjuredCam, false);
    SetShown(refs->Medikit, true);
    if (auto* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    SetShown(refs->playerJoyStick, true);
    dog->isPlayerReachedDogInjuredPos = true;
}

void particleAtDogInjure::EnableInjureCam() {
    auto* refs = DogLevelManager::Refs();
    if (!refs || !refs->DogInjuredCam) return;
    refs->DogInjuredCam->SetActive(true);
    // The camera object is shown first, then its glide is started if it has one.
    if (auto* glide = refs->DogInjuredCam->GetComponent<CutScenceCamera>()) glide->EnableDogInjureCam();
}
