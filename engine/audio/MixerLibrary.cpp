/*
 * Loads the library once for the process and fills each function pointer by its exported name.
 */
#include "engine/audio/MixerLibrary.h"

namespace wm {

const MixerLibrary& MixerLibrary::Get() {
    // Built on the first call, so later callers share the same pointers.
    static const MixerLibrary library;
    return library;
}

MixerLibrary::MixerLibrary(const char* soname) : library_(soname) {
    library_.Bind(OpenAudioDevice, "Mix_OpenAudioDevice");
    library_.Bind(HookMusic, "Mix_HookMusic");
    library_.Bind(CloseAudio, "Mix_CloseAudio");
    library_.Bind(InitSubSystem, "SDL_InitSubSystem");
    library_.Bind(QuitSubSystem, "SDL_QuitSubSystem");
    library_.Bind(GetError, "SDL_GetError");
}

}  // namespace wm
