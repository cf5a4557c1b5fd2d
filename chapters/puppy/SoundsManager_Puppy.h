#pragma once
// The puppy chapter's sound singleton: the music, the jingles' source, the shared one-shot
// source at the player and the two puppy step loops, muted, paused, resumed and stopped
// together.

#include "core/SoundSingleton.h"
#include "engine/audio/AudioSource.h"

class SoundsManager_Puppy : public SoundSingleton<SoundsManager_Puppy> {
    WM_COMPONENT(SoundsManager_Puppy, SoundSingleton<SoundsManager_Puppy>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Source levelCompleteSound, bgSound, gameOver, dogAudioSource, dogAudioSource2, mAudioSource;
    Source aSource;  // the last positioned one-shot

    // Muted: every source muted. Otherwise the music, jingles and steps pause (true) or resume
    // (false) through their keepers, the one-shot source stops a second later, and the
    // music player's and positioned sources are muted with the pause.
    void SetValume(bool val);
    void StopAllSounds();
    void PlaySoundAtPlayerPosition(Clip clip, float volume);
    void StopGameOverSound() { StopSource(gameOver); }
    void PlayFpsSound() { StopPlayerSource(gameOver, false); }
    void StopPreviousSound() { StopPlayerSource(aSource, false); }
};
