#pragma once
// The screen fade both game managers run: the overlay's image to black and back, the middle
// and the end handed to the manager; an overlay without an image passes both at once.

#include <functional>

namespace wm {
class Component;
class GameObject;
}  // namespace wm

class ScreenFade {
public:
    static constexpr float kHalf = 0.4f;  // seconds to black, and as long back

    // Shows `overlay` and runs the fade; `owner` gone stops the calls.
    static void Run(wm::Component* owner, wm::GameObject* overlay, std::function<void()> middle,
                    std::function<void()> end);
};
