#pragma once
// The sound card through SDL2_mixer: the game's voices are mixed on the audio thread into
// the mixer's music stream.

#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceMixer.h"

namespace wm {

class MixerLibrary;

class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kRate = 44100;
    // Opens the system's audio output through the process's mixer library; null, with `error`
    // set, when there is none or the library did not load.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error, const MixerLibrary& mixer);
    ~MixerAudioDevice() override;

    const char* name() const override { return "sdl-mixer"; }
    void Submit(const std::vector<Voice>& voices) override;

private:
    explicit MixerAudioDevice(const MixerLibrary& library) : library_(library), mixer_(kRate) {}
    static void Fill(void* self, unsigned char* stream, int bytes);
    const MixerLibrary& library_;
    std::mutex mutex_;
    VoiceMixer mixer_;
};

}  // namespace wm
