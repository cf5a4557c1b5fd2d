/*
 * Opens the sound card and feeds it from two threads that share one voice mixer. Submit hands over
 * the frame's voices, and Fill, called back by the library on its audio thread, renders them; the
 * mutex keeps the two apart. Open undoes its earlier steps on failure, and the destructor takes
 * them down in reverse.
 */
#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/MixerLibrary.h"

namespace wm {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    return Open(error, MixerLibrary::Get());
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error, const MixerLibrary& mixer) {
    if (!mixer.loaded()) {
        error = "no audio library: " + mixer.error();
        return nullptr;
    }
    if (mixer.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + mixer.GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to the card's own format, so the mixer always
    // writes 16-bit stereo at kRate.
    if (mixer.OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = std::string("no audio device: ") + mixer.GetError();
        mixer.QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(mixer));
    // Hooked last, so the callback gets a finished device; moving the unique_ptr out leaves its
    // address unchanged.
    mixer.HookMusic(&MixerAudioDevice::Fill, device.get());
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    library_.HookMusic(nullptr, nullptr);
    library_.CloseAudio();
    library_.QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::Submit(const std::vector<Voice>& voices) {
    std::lock_guard lock(mutex_);
    mixer_.Update(voices);
}

void MixerAudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<MixerAudioDevice*>(self);
    std::lock_guard lock(device->mutex_);
    // A stereo frame is two 16-bit samples, so 4096 bytes hold 1024 frames.
    device->mixer_.Render(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace wm
