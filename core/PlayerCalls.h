#pragma once
// What core asks of the player layer above it: the story chat on a chat object. The chat
// sets its calls at start-up.

#include <functional>
#include <string>

#include "core/Hook.h"

namespace wm {
class GameObject;
}

struct PlayerCalls {
    using Call = std::function<void()>;
    static inline Hook<bool(wm::GameObject*)> HoldsChat;
    static inline Hook<void(wm::GameObject*, int, Call, Call, std::function<void(const std::string&)>, int)>
        Show3dChatingDialog;
};
