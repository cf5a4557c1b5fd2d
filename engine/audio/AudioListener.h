#pragma once
// The ears of the scene, on the camera's object: sounds are heard from its position.
// The listener's pause holds every source that does not ignore it; its volume scales all.

#include "engine/core/Behaviour.h"

namespace wm {

class AudioListener final : public Behaviour {
    WM_COMPONENT(AudioListener, Behaviour)
public:
    static bool pause() { return pause_; }
    static void SetPause(bool paused) { pause_ = paused; }
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

    // The listener that hears: the first enabled one in an active object, or null.
    static AudioListener* Active();
    static void ResetSettings() {
        pause_ = false;
        volume_ = 1;
    }

private:
    static inline bool pause_ = false;
    static inline float volume_ = 1;
};

}  // namespace wm
