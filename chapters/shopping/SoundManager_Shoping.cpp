/*
 * Adds two baby sounds and a clock tick to the shared slot sounds. The tick subscription lasts
 * from Start to OnDestroy.
 */
#include "chapters/shopping/SoundManager_Shoping.h"

#include "core/CountDownTimer.h"

WM_REGISTER_COMPONENT(SoundManager_Shoping)

void SoundManager_Shoping::visit(wm::FieldVisitor& v) {
    SlotSounds::visit(v);
}

void SoundManager_Shoping::PlayBabyCrySound() {
    if (wm::AudioSource* cry = Slot(2)) {
        // Stopping first makes a repeated cry begin again from its start.
        cry->Stop();
        cry->Play();
    }
}

void SoundManager_Shoping::PlayBabyHappySound() {
    if (wm::AudioSource* happy = Slot(1)) happy->Play();
}

void SoundManager_Shoping::Start() {
    SlotSounds::Start();
    wm::Ref<SoundManager_Shoping> self(this);
    // The handler checks its reference, so a tick after destruction does nothing.
    tickSubscription_ = CountDownTimer::PlayTickTockSound.Subscribe([self] { if (self) self->PlayClockSound(); }, this);
}

void SoundManager_Shoping::OnDestroy() {
    CountDownTimer::PlayTickTockSound.Unsubscribe(tickSubscription_);
    SlotSounds::OnDestroy();
}
