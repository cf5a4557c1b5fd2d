#pragma once
// The plays the sound singletons with named sources share (the house's, the puppy's): the
// jingles' one source (the clock's tick loop, the level-complete and game-over jingles) and a
// one-shot placed at a point in the world.

#include "core/ChapterSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace wm {
class Transform;
}

class SoundPlays {
public:
    using Source = wm::Ref<wm::AudioSource>;
    using Clip = ChapterSounds::Clip;

    // The tick loops on the jingles' source unless it already plays there.
    static void Clock(const Source& jingles, const Clip& tick);
    static void StopClock(const Source& jingles);
    static void LevelComplete(const Source& jingles, const Clip& jingle);
    static void GameOver(const Source& jingles, const Clip& jingle);
    // A 3-D one-shot at `at`, heard up to 500 m; null when there is no clip or place.
    static wm::AudioSource* AtPoint(wm::Transform* at, Clip clip, float volume, bool muted, bool loop);
};
