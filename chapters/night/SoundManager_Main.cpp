/*
 * Plays the night chapter's sounds on the slot sources and clips held by SlotSounds. Player sounds
 * share the PLAYER source, household slots start and stop through PlaySlot, and object sounds use
 * a source given by the caller. That source is kept in current_source so that StopOtherSound can
 * silence it later.
 */
#include "chapters/night/SoundManager_Main.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(SoundManager_Main)

void SoundManager_Main::BindMethods(wm::MethodTable& t) {
    t.Add("PlayToothBrushSound", &SoundManager_Main::PlayToothBrushSound);
    t.Add("StopToothBrushSound", &SoundManager_Main::StopToothBrushSound);
    t.Add("PlayMilkPouringSound", &SoundManager_Main::PlayMilkPouringSound);
    t.Add("StopMilkPouringSound", &SoundManager_Main::StopMilkPouringSound);
    t.Add("StartFlushSound", &SoundManager_Main::StartFlushSound);
}

void SoundManager_Main::visit(wm::FieldVisitor& v) {
    SlotSounds::visit(v);
}

void SoundManager_Main::PlaySoundAtPlayerPosition(Clip sclip, float svolume, bool isloop) {
    wm::AudioSource* at = Slot(PLAYER);
    if (!at) return;
    if (!isloop) {
        // A one-shot leaves the source's own clip, volume and mute as they were.
        if (sclip) at->PlayOneShot(std::move(sclip), svolume);
        return;
    }
    // The old clip stops before the swap; isloop only picks this branch and sets no loop flag on
    // the source.
    at->Stop();
    at->clip = std::move(sclip);
    at->volume = svolume;
    at->mute = isMuted;
    at->Play();
}

void SoundManager_Main::PlaySoundAtpostion(const glm::vec3& at, Clip clip, float valume) {
    if (!clip) return;
    if (wm::AudioSource* point = wm::AudioSource::PlayClipAtPoint(std::move(clip), at, valume)) point->mute = isMuted;
}

void SoundManager_Main::PlaySlot(size_t slot, bool play) {
    wm::AudioSource* s = Slot(slot);
    if (!s) return;
    if (play)
        s->Play();
    else
        s->Stop();
}

void SoundManager_Main::PlayOtherSound(wm::AudioSource* source, Clip clip, float valume_t, bool oneshot) {
    // Stored before the null check, so a null source also clears what StopOtherSound would stop.
    current_source = source;
    if (!source) return;
    source->Stop();
    // Copied, not moved, because the one-shot below still needs the clip.
    source->clip = clip;
    source->mute = isMuted;
    source->volume = valume_t;
    if (oneshot)
        source->PlayOneShot(std::move(clip), valume_t);
    else
        source->Play();
}

void SoundManager_Main::StopOtherSound() {
    if (current_source) current_source->Stop();
}
