#include "chapters/hospital/SoundManager_Hospital.h"

WM_REGISTER_COMPONENT(SoundManager_Hospital)

void SoundManager_Hospital::visit(wm::FieldVisitor& v) {
    SlotSounds::visit(v);
    v.field("current_source", current_source);
}

void SoundManager_Hospital::PlayBabyCrySound(wm::AudioSource* source) {
    current_source = source;
    wm::AudioSource* slot = Slot(kBabySlot);
    if (!source || !slot) return;
    slot->Stop();
    slot->clip = ClipAt(kBabyCryClip);
    slot->Play();
}

void SoundManager_Hospital::PlayBabyHappySound() {
    wm::AudioSource* slot = Slot(kBabySlot);
    if (!slot) return;
    slot->Stop();
    slot->clip = ClipAt(kBabyLaughClip);
    slot->volume = 0.8f;
    slot->Play();
}

void SoundManager_Hospital::PlayBabySound(wm::AudioSource* source, Clip clip, bool oneshot) {
    current_source = source;
    if (!source) return;
    source->Stop();
    source->clip = clip;
    source->mute = isMuted;
    if (oneshot) {
        if (clip) source->PlayOneShot(std::move(clip), 1);
    } else {
        source->Play();
    }
}

void SoundManager_Hospital::StopBabySound() {
    if (current_source) current_source->Stop();
}

void SoundManager_Hospital::PickupAt(const glm::vec3& position) {
    SoundManager_Hospital* sounds = Instance();
    if (!sounds || !sounds->pickup_clip) return;
    wm::AudioSource* s = wm::AudioSource::PlayClipAtPoint(sounds->pickup_clip, position, 0.75f);
    if (!s) return;
    s->mute = sounds->isMuted;
    s->spatialBlend = 1;
    s->pitch = 1;
    s->minDistance = 1;
    s->maxDistance = 500;
}
