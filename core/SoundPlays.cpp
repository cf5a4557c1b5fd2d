/*
 * Drives sources the caller passes in and keeps no state of its own: clip and loop stay on the
 * shared jingles' source, so what one play leaves there the next one finds.
 */
#include "core/SoundPlays.h"

#include <utility>

#include "engine/core/Transform.h"

void SoundPlays::Clock(const Source& jingles, const Clip& tick) {
    if (!jingles) return;
    jingles->clip = tick;
    if (jingles->isPlaying()) return;
    jingles->loop = true;
    jingles->Play();
}

void SoundPlays::StopClock(const Source& jingles) {
    if (jingles && jingles->isPlaying()) jingles->Stop();
}

void SoundPlays::LevelComplete(const Source& jingles, const Clip& jingle) {
    if (!jingles) return;
    jingles->clip = jingle;
    // Clock leaves the loop on, and the jingle would repeat without end if it stayed.
    jingles->loop = false;
    jingles->Play();
}

void SoundPlays::GameOver(const Source& jingles, const Clip& jingle) {
    if (!jingles) return;
    jingles->clip = jingle;
    jingles->loop = false;
    if (jingle) jingles->PlayOneShot(jingle, 1);
}

wm::AudioSource* SoundPlays::AtPoint(wm::Transform* at, Clip clip, float volume, bool muted, bool loop) {
    if (!clip || !at) return nullptr;
    wm::AudioSource* source = wm::AudioSource::PlayClipAtPoint(std::move(clip), at->position(), volume);
    if (!source) return nullptr;
    // The source exists only once the clip has been started, so the mute follows the play.
    source->mute = muted;
    source->loop = loop;
    source->spatialBlend = 1;
    source->pitch = 1;
    source->minDistance = 1;
    source->maxDistance = 500;
    return source;
}
