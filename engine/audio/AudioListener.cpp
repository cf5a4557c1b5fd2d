#include "engine/audio/AudioListener.h"

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

WM_REGISTER_COMPONENT(AudioListener)

namespace {
// The warning names the count; it is made again only when the count changes.
std::string_view ListenersWarning(int count) {
    static int madeFor = 0;
    static std::string message;
    if (count != madeFor) {
        message = "There are " + std::to_string(count) + " audio listeners in the scene; only one of them hears";
        madeFor = count;
    }
    return message;
}
}  // namespace

// Asked every frame: walks the type's own instances (the type is final) rather than
// copying a find's result.
AudioListener* AudioListener::Active() {
    static_assert(std::is_final_v<AudioListener>, "a derived listener would not be in these instances");
    AudioListener* active = nullptr;
    int count = 0;
    for (Component* c : StaticType().instances) {
        if (c->destroyRequested() || !c->gameObject()->activeInHierarchy()) continue;
        auto* l = static_cast<AudioListener*>(c);
        if (!l->enabled()) continue;
        if (!active) active = l;
        ++count;
    }
    if (count > 1) Log::Once("audio:listeners", ListenersWarning(count));
    return active;
}

}  // namespace wm
