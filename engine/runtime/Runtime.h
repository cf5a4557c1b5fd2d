#pragma once
// The frame, in its fixed order: input; FixedUpdate and physics steps from an accumulator
// of scaled time; trigger and collision messages; Update; coroutines and delayed calls
// that are due; tweens; animators; LateUpdate; end of frame (destroys, scene loads);
// render. Start runs before a component's first FixedUpdate or Update.

#include <string>

#include "engine/scene/BuildList.h"

namespace wm {

class Runtime {
public:
    // Plugs every engine module into the frame once; Boot and ResetAll call it.
    static void Init();
    // Loads the first scene without waking it: its objects exist, and their Awake runs
    // at the start of the first frame.
    static void Boot(const SceneEntry& first);
    static void Frame(float unscaledDelta);
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();
    // What the end of the run must still do outside the process, in the order ResetAll does
    // it: the preference store's close and checkpoint, the network's cancel, the platform's
    // files, the audio device. The memory is left for the process's end to take.
    static void Shutdown();
    // Every piece of static state of the engine and of the game, back to its start.
    static void ResetAll();
};

}  // namespace wm
