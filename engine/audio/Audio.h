#pragma once
// The audio module's place in the frame: once a frame, at its end, every source's play
// head moves on by real time and the voices to be heard go to the output device (silent
// unless a sound card was opened).

#include <cstdint>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace wm {

class Audio {
public:
    // Keeps the component types linked so that scene files can name them.
    static void Install();
    static void Update();
    // Listener settings, clips added at run time and the device back to the silent one.
    static void Reset();

    // Tries the system's sound card and falls back to the silent device, saying why.
    static void OpenSystemDevice();
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice& device();

    static uint64_t NewVoiceId();
};

}  // namespace wm
