/*
 * Plays the item-place sound through the AudioSource on its own object, and stays silent if the
 * source or the clip is missing.
 */
#include "minigames/arcade/stacking/SoundManager.h"

#include "engine/core/FieldVisitor.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(SoundManager)

void SoundManager::visit(wm::FieldVisitor& v) { v.field("itemplaceClip", itemplaceClip); }

void SoundManager::Start() {
    // This override replaces the base Start, so the singleton's own set-up has to be called here.
    Singleton::Start();
    audioSource_ = GetComponent<wm::AudioSource>();
}

void SoundManager::PlayItemPlaceSound() {
    if (audioSource_ && itemplaceClip) audioSource_->PlayOneShot(itemplaceClip, 0.8f);
}

}  // namespace DiaperGame
