#include "chapters/shopping/SoundManager_Shoping.h"

WM_REGISTER_COMPONENT(SoundManager_Shoping)

void SoundManager_Shoping::visit(wm::FieldVisitor& v) {
    SlotSounds::visit(v);
}

void SoundManager_Shoping::PlayBabyCrySound() {
    if (wm::AudioSource* cry = Slot(2)) {
        cry->Stop();
        cry->Play();
    }
}

void SoundManager_Shoping::PlayBabyHappySound() {
    if (wm::AudioSource* happy = Slot(1)) happy->Play();
}
