/*
 * Turns SDL window events into the engine's Input feeds. Handle sorts each event by type to a key,
 * mouse or finger handler, and pointer positions are flipped to the game's upward y before they
 * are fed. The handlers share state between events: the joystick keys held, whether the left press
 * began on the UI, the mouse capture and the finger map. A press decides how the motion and
 * release after it are read, so events must come in the order they happened.
 */
#include "app/DesktopControls.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace wm {

namespace {

constexpr int kMouseFinger = 0;       // a click on the UI is this touch
// Starting above kMouseFinger keeps a finger on the glass from sharing a touch with a mouse click.
constexpr int kFirstScreenFinger = 1;  // fingers on a touch screen count from here
constexpr const char* kUse = "Use";

// Letters and digits map by offset, which needs both enums to keep them in unbroken runs: SDLK_c
// is 2 past SDLK_a, so it gives the code 2 past KeyCode::A. Other keys need a case here, or they
// yield None and OnKey feeds no key for them.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// Window pixels have y down from the top; the game's screen has y up from the bottom.
glm::vec2 ScreenPoint(float x, float y, int screenHeight) { return {x, static_cast<float>(screenHeight) - y}; }

}  // namespace

void DesktopControls::Handle(const SDL_Event& e, int screenWidth, int screenHeight) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(e.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports a finger as a made-up mouse with this id. Such events are dropped
            // here and for motion, or one finger would act as both a touch and a click.
            if (e.button.which != SDL_TOUCH_MOUSEID) OnMouseButton(e.button, screenHeight);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) OnMouseMotion(e.motion, screenHeight);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(e.tfinger, screenWidth, screenHeight); break;
        default: break;
    }
}

void DesktopControls::OnKey(const SDL_KeyboardEvent& e) {
    // A held key sends repeated key-down events; only the first press and the release count.
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode key = e.keysym.sym;
    if (const KeyCode code = KeyOf(key); code != KeyCode::None) Input::FeedKey(code, down);
    if (key == SDLK_e || key == SDLK_SPACE) Input::FeedButton(kUse, down);
    if (key == SDLK_ESCAPE && down) captured_ = false;  // the back key also frees the mouse
    bool* held = nullptr;
    if (key == SDLK_d || key == SDLK_RIGHT) held = &right_;
    if (key == SDLK_a || key == SDLK_LEFT) held = &left_;
    if (key == SDLK_w || key == SDLK_UP) held = &up_;
    if (key == SDLK_s || key == SDLK_DOWN) held = &down_;
    if (held) {
        *held = down;
        FeedJoystick();
    }
}

// Opposite keys cancel: right and left together give 1 - 1 = 0. Right and up give (1, 1), which is
// not scaled to unit length.
void DesktopControls::FeedJoystick() {
    Input::FeedJoystick({static_cast<float>(right_) - static_cast<float>(left_),
                         static_cast<float>(up_) - static_cast<float>(down_)});
}

void DesktopControls::OnMouseButton(const SDL_MouseButtonEvent& e, int screenHeight) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 at = ScreenPoint(static_cast<float>(e.x), static_cast<float>(e.y), screenHeight);
    if (e.button == SDL_BUTTON_RIGHT) {
        // Only the press toggles, so the capture outlasts the release of the right button.
        if (down) captured_ = !captured_;
        return;
    }
    if (e.button != SDL_BUTTON_LEFT) return;
    Input::FeedMousePosition(at);
    if (down) {
        // Decided at the press and kept until the release, so a drag that starts on the UI and
        // leaves it still ends as the same touch.
        clickOnUi_ = EventSystem::IsScreenPointOverUI(at);
        looking_ = !clickOnUi_;
    }
    if (clickOnUi_) {
        Input::FeedTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, at);
    } else {
        Input::FeedMouseButton(0, down);
        Input::FeedButton(kUse, down);
    }
    // Cleared last, because the release itself must still go where its press went.
    if (!down) clickOnUi_ = looking_ = false;
}

void DesktopControls::OnMouseMotion(const SDL_MouseMotionEvent& e, int screenHeight) {
    const glm::vec2 at = ScreenPoint(static_cast<float>(e.x), static_cast<float>(e.y), screenHeight);
    Input::FeedMousePosition(at);
    if (clickOnUi_) Input::FeedTouch(kMouseFinger, TouchPhase::Moved, at);
    // SDL's yrel grows downwards, so a move up by 5 pixels arrives as -5 and is fed as +5.
    if (looking_ || captured_) Input::FeedLook({static_cast<float>(e.xrel), static_cast<float>(-e.yrel)});
}

void DesktopControls::OnFinger(const SDL_TouchFingerEvent& e, int screenWidth, int screenHeight) {
    auto it = fingers_.find(e.fingerId);
    if (it == fingers_.end()) {
        // A move or lift of a finger whose press was not seen has no touch to continue and is
        // dropped.
        if (e.type != SDL_FINGERDOWN) return;
        int id = kFirstScreenFinger;
        // One above the highest id in use: with 1 and 3 down the next finger gets 4, and once all
        // are lifted numbering restarts at 1.
        for (const auto& [sdlId, used] : fingers_) id = std::max(id, used + 1);
        it = fingers_.emplace(e.fingerId, id).first;
    }
    // SDL gives finger positions as fractions of the window: y 0.25 in a window 800 high is 200
    // from the top, so 600 in game coordinates.
    const glm::vec2 at = ScreenPoint(e.x * static_cast<float>(screenWidth), e.y * static_cast<float>(screenHeight),
                                     screenHeight);
    const TouchPhase phase =
        e.type == SDL_FINGERDOWN ? TouchPhase::Began : (e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved);
    Input::FeedTouch(it->second, phase, at);
    // Forgotten only after the Ended touch is fed, since that feed reads the id from this entry.
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
}

}  // namespace wm
