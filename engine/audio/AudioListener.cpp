/*
 * Picks the listener that hears by scanning the scene on each call, so a switched listener takes
 * effect at the next one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(AudioListener)

AudioListener* AudioListener::Active() {
    AudioListener* active = nullptr;
    int count = 0;
    for (AudioListener* l : World::FindObjectsOfType<AudioListener>()) {
        if (!l->enabled()) continue;
        if (!active) active = l;
        // Counting goes on after the first is found so that the warning can give the total.
        ++count;
    }
    if (count > 1)
        Log::Once("audio:listeners", "There are " + std::to_string(count) +
                                         " audio listeners in the scene; only one of them hears");
    return active;
}

}  // namespace wm
