#pragma once
// What every chapter's sound singleton answers, so that flow shared between chapters can
// apply the sound setting, pause, resume and stop the running chapter's sounds and play a
// clip at the player without naming the chapter.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

class ChapterSounds {
public:
    using Clip = std::shared_ptr<const wm::AudioClip>;

    virtual ~ChapterSounds() = default;
    // The stored setting's mute flag, then the chapter's mute-and-pause rule with it.
    virtual void ApplySoundSetting(bool muted) = 0;
    virtual void PauseSounds() = 0;
    virtual void ResumeSounds() = 0;
    virtual void StopSounds() = 0;
    // Once, over the chapter's player-position source.
    virtual void PlayAtPlayer(Clip clip, float volume) = 0;
    virtual bool Muted() const = 0;
    // Every active chapter sound singleton of the loaded scenes, whatever its chapter.
    static std::vector<ChapterSounds*> Each();
    // The stored setting reaches them all at once.
    static void ApplyToEach(bool muted);
};
