/*
 * Plays the hospital's sounds through a fixed set of audio sources, picked by slot number, with
 * clips picked by index. Sounds that share a slot affect each other: setting a clip replaces what
 * the slot held, while a one-shot plays over it. Slot 2 serves the baby's sounds, slot 4 the clock
 * and the level-complete sound, slot 5 the car. A missing source makes a call do nothing.
 */
#include "chapters/hospital/SoundManager_Hospital.h"

#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(SoundManager_Hospital)

void SoundManager_Hospital::visit(wm::FieldVisitor& v) {
    v.field("sound_AS", sound_AS);
    v.field("clips", clips);
    v.field("isMuted", isMuted);
}

void SoundManager_Hospital::PlayBabyCrySound(wm::AudioSource* source) {
    // Stored before the check, so a null source clears babySource and StopBabySound then has
    // nothing to stop.
    babySource = source;
    wm::AudioSource* slot = Slot(2);
    if (!source || !slot) return;
    slot->clip = Clip(9);
    slot->Play();
}

void SoundManager_Hospital::StopBabySound() {
    if (babySource) babySource->Stop();
}

void SoundManager_Hospital::PlayBabyHappySound() {
    wm::AudioSource* slot = Slot(2);
    if (!slot) return;
    // The cry uses this slot too, so it is cut off before the happy clip goes in.
    slot->Stop();
    slot->clip = Clip(13);
    slot->volume = 0.8f;
    slot->Play();
}

void SoundManager_Hospital::playAllSounds() {
    wm::AudioListener::SetPause(false);
    SetValume(false);
}

void SoundManager_Hospital::PlayBGSound() {
    wm::AudioSource* bg = Slot(0);
    // A track already running is neither restarted nor given the current volume.
    if (!bg || bg->isPlaying()) return;
    bg->Play();
    bg->volume = VariableConstants::current_bg_sound_volume;
}

void SoundManager_Hospital::PlayClockSound() {
    wm::AudioSource* clock = Slot(4);
    if (!clock) return;
    clock->clip = Clip(0);
    if (clock->isPlaying()) return;
    clock->loop = true;
    clock->Play();
}

void SoundManager_Hospital::StopClockSound() {
    if (wm::AudioSource* clock = Slot(4); clock && clock->isPlaying()) clock->Stop();
}

void SoundManager_Hospital::PlayLevelCompleteSound() {
    // A one-shot leaves the slot's clip alone, so a ticking clock isn't replaced.
    if (wm::AudioSource* at = Slot(4); at && Clip(2)) at->PlayOneShot(Clip(2), 1);
}

void SoundManager_Hospital::PlayGameOversSound() {
    wm::AudioSource* at = Slot(kPlayerSlot);
    if (!at) return;
    at->Stop();
    at->clip = Clip(1);
    at->Play();
}

void SoundManager_Hospital::StopPlayerPositionSound() {
    if (wm::AudioSource* at = Slot(kPlayerSlot)) at->Stop();
}

void SoundManager_Hospital::PlayClickSound2() {
    if (auto click = Clip(4)) PlaySoundAtPlayerPosition(click, 1);
}

void SoundManager_Hospital::ResetSoundsAfterAd() {
    for (size_t slot : {size_t{0}, size_t{2}, size_t{5}}) {
        wm::AudioSource* source = Slot(slot);
        // Inactive sources are skipped, because the off-and-on below would otherwise leave them
        // switched on.
        if (!source || !source->gameObject()->activeSelf()) continue;
        source->gameObject()->SetActive(false);
        source->gameObject()->SetActive(true);
    }
}

void SoundManager_Hospital::PlayCarSound() {
    wm::AudioSource* car = Slot(5);
    if (!car || car->isPlaying()) return;
    car->volume = 0.88f;
    car->Play();
}

void SoundManager_Hospital::StopCarSound() {
    if (wm::AudioSource* car = Slot(5); car && car->isPlaying()) car->Stop();
}

void SoundManager_Hospital::PlayCarDoorCloseSound() {
    // Played over the slot, so a running car sound continues beneath the door.
    if (wm::AudioSource* car = Slot(5); car && Clip(12)) car->PlayOneShot(Clip(12), 0.88f);
}

void SoundManager_Hospital::PlayErrorSound() {
    if (auto error = Clip(3)) PlaySoundAtPlayerPosition(error, 1);
}
