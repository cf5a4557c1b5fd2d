#pragma once
// The supermarket scene's sound singleton: the shared slot sounds, the baby's happy sound on
// slot 1 and its cry on slot 2 with the clips the scene gives them, a resume a second after
// it is asked, and the clock the countdown starts itself in its last seconds.

#include "core/SlotSounds.h"
#include "engine/audio/AudioSource.h"

class SoundManager_Shoping : public SlotSounds<SoundManager_Shoping> {
    WM_COMPONENT(SoundManager_Shoping, SlotSounds<SoundManager_Shoping>)
public:
    static constexpr float kResumeDelay = 1;
    static constexpr bool kLiftsListenerPause = false;
    static constexpr size_t kResetSlots[] = {kMusicSlot, kBabySlot, kCarSlot};

    void visit(wm::FieldVisitor& v) override;

    // Stops and restarts source 2.
    void PlayBabyCrySound();
    // Plays source 1.
    void PlayBabyHappySound();
    // The countdown's last seconds tick here too, besides the controller's own handler.
    void Start() override;
    void OnDestroy() override;

private:
    int tickSubscription_ = 0;
};
