/*
 * Delivers a value to the scene's entries first, then to the code listeners.
 */
#include "minigames/arcade/runner/CustomEvent.h"

#include "engine/core/GameObject.h"

namespace RunnerGame {

void CustomEvent::Invoke(int value) {
    // Both lists are copied so that a listener may add another during the call; the newcomer is
    // first called next time.
    const auto calls = calls_;
    const auto listeners = listeners_;
    for (const auto& call : calls) {
        wm::GameObject* target = call.target.get();
        if (!target) continue;
        if (call.argument.is_number_integer())
            target->SendMessage(call.method, call.argument.get<int>());
        else
            target->SendMessage(call.method, value);
    }
    for (const auto& listener : listeners) listener(value);
}

}  // namespace RunnerGame
