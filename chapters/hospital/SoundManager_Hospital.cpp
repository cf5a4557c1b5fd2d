#include "chapters/hospital/SoundManager_Hospital.h"

#include "engine/audio/AudioListener.h"

WM_REGISTER_COMPONENT(SoundManager_Hospital)

void SoundManager_Hospital::visit(wm::FieldVisitor& v) {
    v.field("sound_AS", sound_AS);
    v.field("clips", clips);
    v.field("isMuted", isMuted);
}

void SoundManager_Hospital::PlayBabyCrySound(wm::AudioSource* source) {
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
    slot->Stop();
    slot->clip = Clip(13);
    slot->volume = 0.8f;
    slot->Play();
}

void SoundManager_Hospital::playAllSounds() {
    wm::AudioListener::SetPause(false);
    SetValume(false);
}
