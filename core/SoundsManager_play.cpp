// The house sound singleton's players: chores, fires, the player-position source, the level
// sounds and the clicks.

#include "core/SoundsManager.h"
#include "core/SoundPlays.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"

// Maps id 0, 1 or 2 to fire_sound_1, fire_sound_2 or fire_sound_3; any other id is ignored. The
// array holds the addresses of the fields, so the call acts on the manager's own source: id 2
// reaches fire_sound_3.
void SoundsManager::PlayFireSound(bool on, int id) {
    Source* fires[] = {&fire_sound_1, &fire_sound_2, &fire_sound_3};
    if (id < 0 || id > 2) return;
    if (on)
        PlaySource(*fires[id]);
    else
        StopSource(*fires[id]);
}

// Uses gameOver, the same source as the pram methods and PlayGameOversSound, so these sounds
// cannot overlap and StopGameOverSound ends whichever one is running.
void SoundsManager::PlaySoundAtPlayerPosition(Clip clip, float volume, bool loop) {
    PlayOnPlayerSource(gameOver, std::move(clip), volume, loop);
}

// Only the clip is taken from milkpouringSound; the playing happens on the shared player source,
// so stopping milkpouringSound does not end it.
void SoundsManager::PlayMilkPouringSound() {
    PlaySoundAtPlayerPosition(milkpouringSound ? milkpouringSound->clip : nullptr, 1, false);
}

void SoundsManager::StopFpsPositionSound(bool loop) { StopPlayerSource(gameOver, loop); }

void SoundsManager::StopGameOverSound() {
    StopSource(gameOver);
}

void SoundsManager::PlayGameOversSound() {
    if (!gameOver) return;
    gameOver->Stop();
    gameOver->clip = game_over_clip;
    gameOver->Play();
}

// Only loads the source and leaves it silent; PlayPramSound starts it, so this call has to come
// first.
void SoundsManager::SetPramSound(Clip clip, float volume) {
    if (!gameOver) return;
    gameOver->Stop();
    gameOver->clip = std::move(clip);
    gameOver->volume = volume;
    gameOver->mute = isMuted;
}

void SoundsManager::PlayPramSound() {
    // The isPlaying check keeps repeated calls from restarting the clip.
    if (gameOver && !gameOver->isPlaying()) gameOver->Play();
}

void SoundsManager::StopPramSound() {
    StopSource(gameOver);
}

// Plays on the object's own source and remembers it in mAudioSource for StopMSound and the mute
// rule. Only the latest object is remembered, and a call without a usable source keeps the
// previous one.
void SoundsManager::PlayMSound(wm::GameObject* object, Clip clip, float volume) {
    wm::AudioSource* source = object ? object->GetComponent<wm::AudioSource>() : nullptr;
    if (!source) return;
    mAudioSource = source;
    source->clip = std::move(clip);
    source->volume = volume;
    source->mute = isMuted;
    source->Play();
}

void SoundsManager::StopMSound() {
    StopSource(mAudioSource);
}

void SoundsManager::PlaySoundAtpostion(wm::Transform* at, Clip clip, float volume, bool loop) {
    // aSource changes only when a source comes back, so otherwise StopPreviousSound still reaches
    // the earlier one.
    if (auto* source = SoundPlays::AtPoint(at, std::move(clip), volume, isMuted, loop)) aSource = source;
}

void SoundsManager::StopPreviousSound() {
    if (aSource && aSource->clip) aSource->Stop();
}

void SoundsManager::PlayBGSound() {
    if (!bgSound || bgSound->isPlaying()) return;
    bgSound->Play();
    bgSound->volume = VariableConstants::current_bg_sound_volume;
}

// The clock, level-complete and game-over calls all pass levelCompleteSound, so they share one
// source.
void SoundsManager::PlayClockSound() { SoundPlays::Clock(levelCompleteSound, clockTickSound); }

void SoundsManager::StopClockSound() { SoundPlays::StopClock(levelCompleteSound); }

void SoundsManager::PlayLevelCompleteSound() { SoundPlays::LevelComplete(levelCompleteSound, gameCompleteSound); }

void SoundsManager::PlayGameOverSound() { SoundPlays::GameOver(levelCompleteSound, gameOverSound); }

void SoundsManager::PlayBabyCrySound() {
    if (!babyCrySound) return;
    babyCrySound->clip = crySound;
    babyCrySound->Stop();
    babyCrySound->loop = true;
    babyCrySound->Play();
}

void SoundsManager::PlayClickSound(Clip clip) {
    // A given clip wins over pickup_clip; if both are null, nothing plays.
    Clip chosen = clip ? std::move(clip) : pickup_clip;
    if (chosen) PlaySoundAtPlayerPosition(std::move(chosen), 1, false);
}

namespace {
// Unlike the overload that takes a clip, these clicks go through StoreManager, and are dropped
// while it has no instance.
void ThroughGameManager(const SoundsManager::Clip& clip, float volume) {
    StoreManager* manager = StoreManager::Instance();
    if (clip && manager) manager->PlayClickSound(clip, volume);
}
}  // namespace

void SoundsManager::PlayClickSound() {
    ThroughGameManager(pickup_clip, 1);
}
void SoundsManager::PlayClickSound2() {
    ThroughGameManager(click_sound_1, 1);
}
void SoundsManager::PlayErrorSound() {
    ThroughGameManager(errorSound, 0.9f);
}
void SoundsManager::PlayErrorSound2() {
    ThroughGameManager(click_sound_3, 0.9f);
}
