#pragma once
// Keyboard, mouse and touch screen standing in for the phone's controls: WASD or the
// arrows are the on-screen joystick, dragging with the left button (or moving a mouse
// captured with the right button) looks around, E, space or a left click off the UI tap
// "Use", Escape is the back key, and a click on the UI, like a finger, is a touch.

#include <map>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

namespace wm {

class DesktopControls {
public:
    // Feeds the engine's input with one window event; sizes are the window's in pixels.
    void Handle(const SDL_Event& event, int screenWidth, int screenHeight);
    // Whether the mouse is captured for looking (the front end hides and holds it).
    bool mouseCaptured() const { return captured_; }

private:
    void OnKey(const SDL_KeyboardEvent& e);
    void OnMouseButton(const SDL_MouseButtonEvent& e, int screenHeight);
    void OnMouseMotion(const SDL_MouseMotionEvent& e, int screenHeight);
    void OnFinger(const SDL_TouchFingerEvent& e, int screenWidth, int screenHeight);
    void FeedJoystick();

    // Joystick keys held: right, left, up, down.
    bool right_ = false, left_ = false, up_ = false, down_ = false;
    bool clickOnUi_ = false;  // the left button went down over the UI: it is a touch
    bool looking_ = false;    // the left button went down off the UI: dragging looks
    bool captured_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to small touch ids
};

}  // namespace wm
