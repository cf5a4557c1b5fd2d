// The floating on-screen stick: its background comes to where the finger lands, the direction
// is measured from there, it hides on release when asked, and every touch-down is announced.

#include "engine/ui/OnScreenJoystick.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

class FloatingJoystick : public UiFixture {
protected:
    // A stick over the whole 1000 x 500 screen, its radius 100 pixels, its background hidden.
    OnScreenJoystick* Build(bool hideOnPointerUp) {
        // Back starts inactive, so finding it active later means the stick switched it on. Knob is
        // a child of Back and is shown and hidden with it. The background and knob fields are full
        // paths from the root, so renaming an object here means changing those strings too.
        UiFixture::Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Stick", "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": [1000, 500]}}, {"type": "Image"},
             {"type": "OnScreenJoystick", "fields": {"radius": 100, "drivesInput": false,
              "background": "Canvas/Stick/Back", "knob": "Canvas/Stick/Back/Knob",
              "hideOnPointerUp": )" + std::string(hideOnPointerUp ? "true" : "false") + R"(}}],
           "children": [{"name": "Back", "active": false, "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}}, {"type": "Image"}],
             "children": [{"name": "Knob", "components": [
               {"type": "RectTransform", "fields": {"sizeDelta": [50, 50]}}, {"type": "Image"}]}]}]}]}])");
        return Get<OnScreenJoystick>("Canvas/Stick");
    }
};

TEST_F(FloatingJoystick, TheBackgroundComesToTheFingerAndTheDirectionIsMeasuredFromThere) {
    OnScreenJoystick* stick = Build(true);
    int downs = 0;
    stick->onPointerDown.AddListener([&] { ++downs; });
    Down({200, 100});
    EXPECT_TRUE(At("Canvas/Stick/Back")->activeSelf());
    EXPECT_EQ(stick->direction(), glm::vec2(0)) << "where the finger lands is the centre";
    const Rect back = ScreenRectOf("Canvas/Stick/Back");
    EXPECT_NEAR(back.center().x, 200, 1e-3);
    EXPECT_NEAR(back.center().y, 100, 1e-3);
    // The finger is 50 pixels right of its landing, and 50 over the radius of 100 gives 0.5.
    // Measured from the middle of the screen at x = 500, the direction would point left instead.
    MoveTo({250, 100});
    EXPECT_NEAR(stick->direction().x, 0.5f, 1e-5);
    EXPECT_NEAR(stick->direction().y, 0, 1e-5);
    EXPECT_EQ(Input::joystick(), glm::vec2(0)) << "the floating stick drives no walking";
    Up({250, 100});
    EXPECT_EQ(stick->direction(), glm::vec2(0));
    EXPECT_FALSE(At("Canvas/Stick/Back")->activeSelf());
    // The release hid the background, so this also covers showing it a second time. The finger
    // then goes 200 pixels up, twice the radius, and the direction is cut from length 2 to 1.
    Down({700, 300});
    MoveTo({700, 500});
    EXPECT_NEAR(glm::length(stick->direction()), 1, 1e-5) << "never more than 1 long, from the new landing";
    EXPECT_EQ(downs, 2);
}

TEST_F(FloatingJoystick, WithoutHidingOnReleaseTheBackgroundStays) {
    Build(false);
    // Back begins inactive, so the check below needs both halves: the touch must show it and the
    // release must leave it.
    Down({200, 100});
    Up({200, 100});
    EXPECT_TRUE(At("Canvas/Stick/Back")->activeSelf());
}

}  // namespace
}  // namespace wm::test
