/*
 * Checks how fed input becomes what game code reads during a frame. Buttons, keys, touches and
 * looks are queued by the Feed calls and take effect when Frames advances the engine, with further
 * changes to one control spread over later frames. Joystick values are different: they are a
 * lasting state that can be read back at once. The tests therefore feed first, run a frame, then
 * read, and the order of these steps is part of what they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using InputFrames = EngineFixture;

// One control of each kind that has held / down / up edges, behind the same three questions.
struct EdgeKind {
    // Goes into the failure message, since the same cases run for several kinds of control.
    const char* name;
    // True feeds a press, false a release.
    std::function<void(bool)> feed;
    std::function<bool()> held, down, up;
};

// Each entry binds its four functions to one fixed control, so they must all name the same button
// or key.
std::vector<EdgeKind> Kinds() {
    return {
        {"named button", [](bool d) { Input::FeedButton("Use", d); }, [] { return Input::GetButton("Use"); },
         [] { return Input::GetButtonDown("Use"); }, [] { return Input::GetButtonUp("Use"); }},
        {"key", [](bool d) { Input::FeedKey(KeyCode::Escape, d); }, [] { return Input::GetKey(KeyCode::Escape); },
         [] { return Input::GetKeyDown(KeyCode::Escape); }, [] { return Input::GetKeyUp(KeyCode::Escape); }},
        {"mouse button", [](bool d) { Input::FeedMouseButton(0, d); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButtonUp(0); }},
    };
}

TEST_F(InputFrames, EdgesLastOneFrameAndAQuickTapIsNeverLost) {
    // Per frame: what is fed before it, and what the frame sees as "held, down, up".
    struct Case {
        const char* what;
        // One inner list per frame, fed in order before that frame runs; an empty list is a frame
        // with no new input.
        std::vector<std::vector<bool>> feeds;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"press, hold, release", {{true}, {}, {false}, {}}, {"HD-", "H--", "--U", "---"}},
        {"press and release fed together", {{true, false}, {}, {}}, {"HD-", "--U", "---"}},
        {"press, release, press together", {{true, false, true}, {}, {}}, {"HD-", "--U", "HD-"}},
        {"a repeated press is one press", {{true, true}, {}, {false, false}}, {"HD-", "H--", "--U"}},
        {"a release of what is up does nothing", {{false}, {}}, {"---", "---"}},
    };
    for (const EdgeKind& kind : Kinds()) {
        for (const Case& c : cases) {
            // Cases may end with the control still held, as press, release, press does. Without
            // the reset the next case's first press would count as a repeat and show no down edge.
            Runtime::ResetAll();
            std::vector<std::string> seen;
            for (const auto& feeds : c.feeds) {
                // Everything for the frame is fed before it runs. With press, release, press the
                // first frame takes the press, the second the release and the third the last
                // press, so no change is lost.
                for (bool d : feeds) kind.feed(d);
                Frames(1);
                seen.push_back(std::string(kind.held() ? "H" : "-") + (kind.down() ? "D" : "-") +
                               (kind.up() ? "U" : "-"));
            }
            EXPECT_EQ(seen, c.seen) << kind.name << ": " << c.what;
        }
    }
}

TEST_F(InputFrames, TouchesGoThroughTheirPhasesOneChangeAFrame) {
    auto phases = [] {
        std::string s;
        // The phase's numeric value picks its letter, so the string has to follow the order of the
        // TouchPhase enum. A result such as 3B7B reads as finger 3 began, finger 7 began.
        for (const Touch& t : Input::touches()) s += std::to_string(t.fingerId) + "BMSEC"[static_cast<int>(t.phase)];
        return s;
    };
    Input::FeedTouch(3, TouchPhase::Began, {10, 10});
    Input::FeedTouch(3, TouchPhase::Moved, {15, 10});  // waits: the finger just went down
    Input::FeedTouch(7, TouchPhase::Began, {50, 50});
    Frames(1);
    EXPECT_EQ(phases(), "3B7B");
    // Still the landing point: the move to (15, 10) is waiting and has not touched the position
    // yet.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));

    Input::FeedTouch(7, TouchPhase::Moved, {52, 50});
    Input::FeedTouch(7, TouchPhase::Moved, {55, 54});  // moves in one frame add up
    Frames(1);
    EXPECT_EQ(phases(), "3M7M");
    // Finger 3 was fed nothing new for this frame; its 5 pixels are the move held back from the
    // first one. Finger 7 went from (50, 50) by way of (52, 50) to (55, 54), so its delta covers
    // both moves.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(5, 4));

    Input::FeedTouch(3, TouchPhase::Ended, {20, 10});
    Input::FeedTouch(3, TouchPhase::Began, {90, 90});  // the same finger again: next frame
    Frames(1);
    // Finger 7 was fed nothing, so it turns stationary with a zero delta, while finger 3 ends at
    // the point given with its release.
    EXPECT_EQ(phases(), "3E7S");
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 10));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(0));

    Frames(1);
    // Finger 3 comes back as a new touch behind finger 7, so its index is now 1. An index is a
    // place in the list and can change between frames; the finger id is what identifies a touch.
    EXPECT_EQ(phases(), "7S3B") << "an ended touch is gone a frame later";
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(90, 90));
}

TEST_F(InputFrames, StrayTouchEventsChangeNothing) {
    // Neither finger 1 nor finger 2 ever went down, so the count of one below comes from finger 4
    // alone.
    Input::FeedTouch(1, TouchPhase::Moved, {5, 5});
    Input::FeedTouch(2, TouchPhase::Ended, {5, 5});
    Input::FeedTouch(4, TouchPhase::Began, {1, 1});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Input::FeedTouch(4, TouchPhase::Began, {3, 1});  // down again without coming up: a move
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(3, 1));
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1) << "an index out of range is a blank touch";
}

TEST_F(InputFrames, JoystickHoldsItsAxesAndTheLockZeroesTheHorizontal) {
    // Fed once and still there three frames later, unlike a look, which lasts one frame. The pair
    // is longer than 1 yet comes back unchanged, so the limit applies to each axis and not to the
    // length.
    Input::FeedJoystick({0.5f, -1});
    Frames(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1);
    Input::SetJoystickHorizontalLocked(true);
    // No frame runs after the lock is set: it acts on the value at once, and the vertical axis
    // keeps its -1.
    EXPECT_EQ(Input::joystick(), glm::vec2(0, -1));
    Input::SetJoystickHorizontalLocked(false);
    Input::FeedJoystick({3, 0});
    EXPECT_EQ(Input::joystick(), glm::vec2(1, 0)) << "axes stay within -1..1";
    // One bad axis clears both, so the valid 0.5 is dropped as well.
    Input::FeedJoystick({NAN, 0.5f});
    EXPECT_EQ(Input::joystick(), glm::vec2(0)) << "a damaged value reads as the stick let go";
    EXPECT_EQ(Input::GetAxis("No Such Axis"), 0);
}

TEST_F(InputFrames, LookDeltaAddsUpForOneFrameOnly) {
    // The two looks add up to 10 + 5 = 15 across and 2 - 1 = 1 up, and both axes read zero again a
    // frame later.
    Input::FeedLook({10, 2});
    Input::FeedLook({5, -1});
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0)) << "fed looks wait for the next frame";
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 15);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1);
    Frames(1);
    EXPECT_EQ(Input::lookDelta(), glm::vec2(0));
}

TEST_F(InputFrames, ResetForgetsEverythingIncludingWhatWaits) {
    // Press and release are fed before the same frame, so the release is still waiting when the
    // reset comes. If the queue survived, the frame after the reset would report the button as up.
    Input::FeedButton("Use", true);
    Input::FeedButton("Use", false);
    Input::FeedTouch(0, TouchPhase::Began, {1, 1});
    Input::FeedJoystick({1, 1});
    Input::SetJoystickHorizontalLocked(true);
    Frames(1);
    Runtime::ResetAll();
    Frames(1);
    EXPECT_FALSE(Input::GetButtonUp("Use"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::joystick(), glm::vec2(0));
    EXPECT_FALSE(Input::joystickHorizontalLocked());
}

}  // namespace
}  // namespace wm::test
