// Keyboard, mouse and touch-screen events of the window, as the game's input sees them.

#include <gtest/gtest.h>

#include "app/DesktopControls.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Handle gets this size with the events, and the expected pixels rest on it: a finger at x 0.25 is
// 0.25 * 800 = 200, and y is flipped against 600.
constexpr int kW = 800, kH = 600;

SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Button(Uint8 button, bool down, int x, int y) {
    // Zero-initialised, so a field the helper doesn't set reads as 0 instead of stack garbage.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class DesktopControlsTest : public EngineFixture {
protected:
    // Feeds the whole batch before running a single frame, so the events count as one frame's
    // input. Edge queries such as GetButtonDown hold for that frame, so a press and its release
    // need separate Send calls to be seen apart.
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) controls_.Handle(e, kW, kH);
        Frames(1);
    }
    DesktopControls controls_;
};

TEST_F(DesktopControlsTest, MovementKeysAreTheJoystick) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> held;
        glm::vec2 axes;
    };
    const Case cases[] = {
        {"W forward", {SDLK_w}, {0, 1}},
        {"S back", {SDLK_s}, {0, -1}},
        {"arrows right and up", {SDLK_RIGHT, SDLK_UP}, {1, 1}},
        {"A and D cancel out", {SDLK_a, SDLK_d}, {0, 0}},
        {"left arrow", {SDLK_LEFT}, {-1, 0}},
    };
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) controls_.Handle(Key(k, true), kW, kH);
        Frames(1);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.axes.x) << c.what;
        EXPECT_EQ(Input::GetAxis("Vertical"), c.axes.y) << c.what;
        // The cases share one controls_, so a key left down here would leak into the next case's
        // axes.
        for (SDL_Keycode k : c.held) controls_.Handle(Key(k, false), kW, kH);
        Frames(1);
        EXPECT_EQ(Input::joystick(), glm::vec2(0)) << c.what << ": released";
    }
}

TEST_F(DesktopControlsTest, UseIsTappedByEOrSpaceOrALeftClickOffTheUi) {
    for (SDL_Keycode key : {SDLK_e, SDLK_SPACE}) {
        Send({Key(key, true)});
        EXPECT_TRUE(Input::GetButtonDown("Use")) << SDL_GetKeyName(key);
        Send({Key(key, false)});
        EXPECT_TRUE(Input::GetButtonUp("Use")) << SDL_GetKeyName(key);
    }
    Send({Button(SDL_BUTTON_LEFT, true, 400, 300)});
    EXPECT_TRUE(Input::GetButtonDown("Use"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0) << "a click off the UI is not a touch";
    Send({Button(SDL_BUTTON_LEFT, false, 400, 300)});
    EXPECT_TRUE(Input::GetButtonUp("Use"));
}

TEST_F(DesktopControlsTest, EscapeIsTheBackKey) {
    Send({Key(SDLK_ESCAPE, true)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(DesktopControlsTest, DraggingLooksAndACapturedMouseLooksWithoutAButton) {
    Send({Motion(410, 300, 10, 4)});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0)) << "moving without a button does not look";
    EXPECT_EQ(Input::mousePosition(), glm::vec2(410, kH - 300)) << "y counts up from the bottom";

    // Press and drag fall in one frame, and their order matters because the button must be down
    // before the motion arrives. Window y grows downwards, so yrel -10 becomes a look of +10.
    Send({Button(SDL_BUTTON_LEFT, true, 410, 300), Motion(430, 290, 20, -10)});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(20, 10)) << "dragging up looks up";
    // The release comes first in the batch, so the 10 pixels moved after it add nothing to the
    // look.
    Send({Button(SDL_BUTTON_LEFT, false, 430, 290), Motion(440, 290, 10, 0)});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0));

    Send({Button(SDL_BUTTON_RIGHT, true, 440, 290)});
    EXPECT_TRUE(controls_.mouseCaptured());
    // The position stays at 440 while xrel is -6: a captured mouse looks by its relative motion,
    // not by a change of position.
    Send({Motion(440, 290, -6, 0)});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(-6, 0));
    Send({Key(SDLK_ESCAPE, true)});
    EXPECT_FALSE(controls_.mouseCaptured()) << "the back key frees the mouse";
}

TEST_F(DesktopControlsTest, FingersOnATouchScreenAreTouchesAtTheirPixels) {
    // SDL gives finger positions as fractions of the window with y from the top. The second finger
    // is at 0.75 * 800 = 600 and 600 - 0.1 * 600 = 540.
    Send({Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.1f)});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 300));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(600, 540));
    EXPECT_NE(Input::GetTouch(0).fingerId, Input::GetTouch(1).fingerId);

    // The lifted finger still counts in the frame it ends, so the two touches are 7001, now Ended,
    // and 9002. The unknown id 1234 would have made three.
    Send({Finger(SDL_FINGERUP, 7001, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 1234, 0.5f, 0.5f)});
    ASSERT_EQ(Input::touchCount(), 2) << "a finger never put down is ignored";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace wm::test
