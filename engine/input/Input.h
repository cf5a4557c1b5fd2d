#pragma once
// What the player does this frame: touches with their phases, the mouse, keys (Escape is
// the back key), named buttons such as "Use", the joystick's axes and the drag-to-look
// delta. Front ends feed raw events at any time (the script driver headless, window events
// windowed); the Input phase of each frame turns them into this frame's state.
//
// Each control changes at most once a frame: a press and a release fed together are seen
// as held for one frame, then released in the next, so a quick tap is never lost. Events
// for a control that already changed wait for the next frame, in order.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace wm {

class Input {
public:
    // Touches of this frame, in the order their fingers went down. An ended touch is
    // reported for one frame and then forgotten.
    static int touchCount();
    static const std::vector<Touch>& touches();
    // An index out of range gives a cancelled touch of finger -1.
    static const Touch& GetTouch(int index);

    // Buttons 0 (left), 1 (right) and 2 (middle).
    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Named buttons: held, pressed this frame, released this frame. An unknown name is up.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // "Horizontal" and "Vertical" are the joystick's axes (-1..1); "Mouse X" and "Mouse Y"
    // are this frame's look drag in pixels. Any other name reads 0.
    static float GetAxis(std::string_view name);
    // The joystick with the horizontal lock applied.
    static glm::vec2 joystick();
    static bool joystickHorizontalLocked();
    // While locked the horizontal axis reads 0 (the first walk of the control tutorial).
    static void SetJoystickHorizontalLocked(bool locked);
    static glm::vec2 lookDelta();

    // Feeds; each takes effect in the next Input phase. Points that are not finite numbers
    // are dropped (a joystick fed them reads 0).
    static void FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void FeedMousePosition(glm::vec2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedKey(KeyCode key, bool down);
    static void FeedButton(std::string_view name, bool down);
    // The joystick keeps these axes until fed again.
    static void FeedJoystick(glm::vec2 axes);
    // Added to the look delta of the next frame only.
    static void FeedLook(glm::vec2 delta);

    // Plugs BeginFrame into the frame's Input phase.
    static void Install();
    static void BeginFrame();
    static void Reset();
};

}  // namespace wm
