#pragma once
// Stand-in of the shopping chapter's sound singleton, as far as the baby calls it: its
// sources, of which 1 is the baby's happy sound and 2 the baby's cry, on the slot-shaped
// base that pauses, resumes and stops them.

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
};
