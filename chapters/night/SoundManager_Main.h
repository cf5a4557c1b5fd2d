#pragma once
// The night chapter's sound singleton: its sources by slot (0 the music, 3 the player's,
// 4 the clock), muted, paused, resumed and stopped as the slot-shaped base does.

#include "core/SlotSounds.h"

class SoundManager_Main : public SlotSounds<SoundManager_Main> {
    WM_COMPONENT(SoundManager_Main, SlotSounds<SoundManager_Main>)
public:
    static constexpr float kResumeDelay = 1;
    static constexpr bool kLiftsListenerPause = false;
    static constexpr size_t kResetSlots[] = {kMusicSlot, kCarSlot};

    void visit(wm::FieldVisitor& v) override;
};
