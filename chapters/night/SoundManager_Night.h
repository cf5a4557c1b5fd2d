#pragma once
// The menu-played hospital's second sound singleton: the hospital's slot sounds, with a mute
// in place of the pause, a slower resume that leaves the listener's pause alone, quieter music
// and the laugh at slot 2's own volume. Its sources carry no pause keepers.

#include <array>

#include "core/SlotSounds.h"

class SoundManager_Night : public SlotSounds<SoundManager_Night> {
    WM_COMPONENT(SoundManager_Night, SlotSounds<SoundManager_Night>)
public:
    static constexpr float kResumeDelay = 1.0f;
    static constexpr bool kLiftsListenerPause = false;
    static constexpr std::array<size_t, 0> kResetSlots{};
    static constexpr float kMusicVolume = 0.22f;

    // Not muted: every slot but the player's muted (true) or heard again (false); a source
    // keeps running silently. The player's slot and the object sources as the hospital's.
    void SetValume(bool val);
    void PlayBGSound();
    void PlayBabyHappySound();

protected:
    void OnAwake() override { SetUpSound(); }
};
