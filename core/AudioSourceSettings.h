#pragma once
// A snapshot of an audio source's settings, kept around full-screen ads.

#include <memory>

#include "engine/audio/AudioClip.h"

struct AudioSourceSettings {
    float time = 0;  // play position in seconds; also where a pause stopped the source
    bool isMute = false;
    bool isPlaying = false;
    std::shared_ptr<const wm::AudioClip> clip;
    bool isLoop = false;
    bool isPlayOnAwake = false;
};
