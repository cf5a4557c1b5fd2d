/*
 * Mutes the slot and object sources while they keep running, and starts the music at its own
 * level.
 */
#include "chapters/night/SoundManager_Night.h"

WM_REGISTER_COMPONENT(SoundManager_Night)

void SoundManager_Night::SetValume(bool val) {
    if (isMuted) return SlotSounds::SetValume(val);
    // The player's slot is not muted: true schedules ClickSound after kPlayerSlotStop, false
    // leaves the slot alone.
    for (size_t i = 0; i < sound_AS.size(); ++i)
        if (i != kPlayerSlot)
            Mute(sound_AS[i], val);
        else if (val)
            Invoke("ClickSound", kPlayerSlotStop);
    Mute(mAudioSource, val);
    Mute(aSource, val);
}

void SoundManager_Night::PlayBGSound() {
    wm::AudioSource* s = Slot(kMusicSlot);
    if (!s || s->isPlaying()) return;
    s->Play();
    s->volume = kMusicVolume;
}

void SoundManager_Night::PlayBabyHappySound() {
    wm::AudioSource* slot = Slot(kBabySlot);
    if (!slot) return;
    slot->Stop();
    slot->clip = ClipAt(kBabyLaughClip);
    slot->Play();
}
