// The game manager's screen fades, its sounds, and its small button and debugging helpers.

#include <glm/glm.hpp>

#include "core/ScreenFade.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

// Fades the screen, plays the manager's sounds and holds a few small view helpers. ShowFading
// stores the caller's function and gives ScreenFade two steps: the middle one takes down the
// loading covers and runs that function, and the last one hides the fade object. The sound methods
// all end in PlayOneShot, which alone checks the sound setting.
void StoreManager::ShowFading(std::function<void()> onFadeMiddle) {
    onFadeM = std::move(onFadeMiddle);
    ScreenFade::Run(this, screan_fade.get(), [this] { OnFadingMiddle(); }, [this] { OnFadingEnd(); });
}

// The covers come down before onFadeM runs, so a cover that the callback puts up stays up.
// HideLoadingPanel also stops a bar that is still running, whose own end callback is then dropped.
void StoreManager::OnFadingMiddle() {
    if (screan_fade2) screan_fade2->SetActive(false);
    HideLoadingPanel();
    if (loadingPanel2) loadingPanel2->SetActive(false);
    if (onFadeM) onFadeM();
}

void StoreManager::OnFadingEnd() {
    if (screan_fade) screan_fade->SetActive(false);
}

void StoreManager::ShowFading2(float aSpeed) {
    if (!screan_fade2) return;
    if (auto* animator = screan_fade2->GetComponent<wm::Animator>()) animator->speed = aSpeed;
    screan_fade2->SetActive(true);
}

void StoreManager::PlayOneShot(std::shared_ptr<const wm::AudioClip> clip, float volume) {
    // A sound setting other than 1, a missing source or a missing clip makes this a silent no-op,
    // so callers need not check.
    if (VariableConstants::GetSoundValue() == 1 && audio_source && clip) audio_source->PlayOneShot(clip, volume);
}

void StoreManager::PlayClickSound(std::shared_ptr<const wm::AudioClip> click_sound_1, float volume) {
    PlayOneShot(std::move(click_sound_1), volume);
}

void StoreManager::PlayClickSound() { PlayOneShot(click_sound, 1); }
void StoreManager::PlayCribPlacementSound() { PlayOneShot(cribSound, 1); }

bool StoreManager::IsTouchOverUI() const {
    // The count is tested first, since touch 0 exists only when there is at least one; other
    // fingers are not looked at.
    return wm::Input::touchCount() > 0 && wm::EventSystem::IsPointerOverUI(wm::Input::GetTouch(0).fingerId);
}

void StoreManager::checkleftright(wm::GameObject* playerController) const {
    if (!playerController) return;
    const wm::Transform* player = playerController->transform();
    // The sign tells the side: with the player at the origin and its right along +x, a manager at
    // x = -2 gives -2, so LEFT. Exactly 0 logs nothing.
    const float side = glm::dot(transform()->position() - player->position(), player->right());
    if (side < 0)
        wm::Log::Info("LEFT");
    else if (side > 0)
        wm::Log::Info("RIGHT");
}

void StoreManager::AinmateView(wm::GameObject* view) {
    if (view) StartCoroutine(ScaleBounce(view));
}

wm::Coroutine StoreManager::ScaleBounce(wm::Ref<wm::GameObject> view) {
    if (!view) co_return;
    wm::Tweens::Scale(view->transform(), 0.5f, 0.4f)->SetEase(wm::Ease::InOutBack);
    // Longer than the 0.4 second shrink, so the two tweens do not pull at the same scale.
    co_await wm::WaitForSeconds{0.5f};
    // The view may have been destroyed during the wait.
    if (!view) co_return;
    wm::Tweens::Scale(view->transform(), 1.0f, 0.4f)->SetEase(wm::Ease::InOutBack);
}
