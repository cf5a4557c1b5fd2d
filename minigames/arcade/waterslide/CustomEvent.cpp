/*
 * Calls the scene's entries first, then the code listeners.
 */
#include "minigames/arcade/waterslide/CustomEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace WaterSlide {

void CustomEvent::Invoke(wm::Collider* other) {
    // Both lists are copied so that a listener may add others during the call; those are first
    // called next time.
    const auto calls = calls_;
    const auto listeners = listeners_;
    for (const auto& call : calls)
        if (wm::GameObject* target = call.target.get()) target->SendMessage(call.method, static_cast<wm::Object*>(other));
    for (const auto& listener : listeners) listener(other);
}

}  // namespace WaterSlide
