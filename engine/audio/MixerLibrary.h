#pragma once
// SDL2_mixer, loaded when the sound card is first opened, with the SDL2 it pulls in: the
// functions the device calls, looked up by name.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/core/SharedLibrary.h"

namespace wm {

class MixerLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";
    // The process's copy, loaded at the first call.
    static const MixerLibrary& Get();
    explicit MixerLibrary(const char* soname = kSoname);

    bool loaded() const { return library_.loaded(); }
    const std::string& error() const { return library_.error(); }

    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_HookMusic) HookMusic = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;

private:
    SharedLibrary library_;
};

}  // namespace wm
