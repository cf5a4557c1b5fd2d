/*
 * Plays feedback clips once at a world position. The named helpers take a clip from the
 * SoundsManager and go through ClipAt, which checks the sound setting and the mute flag;
 * ErrorClick calls the manager directly.
 */
#include "chapters/house/PickupSounds.h"

#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioSource.h"

void PickupSounds::ClipAt(const std::shared_ptr<const wm::AudioClip>& clip, const glm::vec3& position, float volume) {
    auto* sounds = SoundsManager::Instance();
    // A missing SoundsManager does not silence the clip; only an existing, muted one does.
    if (!clip || VariableConstants::GetSoundValue() != 1 || (sounds && sounds->isMuted)) return;
    // A null source means nothing was played, so there is nothing to adjust.
    if (wm::AudioSource* source = wm::AudioSource::PlayClipAtPoint(clip, position, volume)) {
        source->spatialBlend = 1;
        source->pitch = 1;
        source->minDistance = 1;
        source->maxDistance = 500;
    }
}

void PickupSounds::PickupAt(const glm::vec3& position) {
    if (auto* sounds = SoundsManager::Instance()) ClipAt(sounds->pickup_clip, position, kPickupVolume);
}

void PickupSounds::DishAt(const glm::vec3& position) {
    if (auto* sounds = SoundsManager::Instance()) ClipAt(sounds->dish_put_sound, position, kPickupVolume);
}

void PickupSounds::ErrorAt(const glm::vec3& position) {
    if (auto* sounds = SoundsManager::Instance()) ClipAt(sounds->errorSound, position, kErrorVolume);
}

void PickupSounds::ErrorClick() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayErrorSound();
}
