/*
 * Builds small scenes from JSON, drives them with pointer events and frames, and checks what the
 * controls then hold, show and report. Most tests go the same way: a scene is built, a component
 * is fetched by its path, a setter or a finger changes it, and the result is read from the
 * component, from a graphic bound to it or from the journal of calls that bound events made.
 * Positions are pixels of a 1000 x 500 screen with y growing upwards, so a control at the canvas
 * centre lies at (500, 250). The scroll tests share a fixture whose numbers fix the expected
 * content positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookPad.h"
#include "engine/ui/UiTree.h"
#include "support/Recorder.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using UiControls = UiFixture;

// One control of `type` with `fields`, 200 x 20 at the centre of a canvas, and "Log", a
// Recorder that scene-bound events can call.
void BuildControl(const std::string& type, const std::string& fields, const std::string& children = "[]") {
    // The control stands beside an Image, so a pointer at the centre has a graphic to hit.
    // `fields` and `children` are spliced in as raw JSON and must be valid on their own. Paths
    // inside them are full ones from the root, such as "Canvas/C/Check", while the event target is
    // just "Log".
    UiFixture::Build(R"([{"name": "Log", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "C", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}},
                                     {"type": "Image"}, {"type": ")" + type + R"(", "fields": )" + fields + R"(}],
         "children": )" + children + R"(}]}])");
}

TEST_F(UiControls, ToggleFlipsOnClickAndTellsItsBoundMethods) {
    BuildControl("Toggle",
                 R"({"graphic": "Canvas/C/Check", "onValueChanged": [{"target": "Log", "method": "Count"}]})",
                 R"([{"name": "Check", "components": [{"type": "Image"}]}])");
    auto* toggle = Get<Toggle>("Canvas/C");
    // The scene gives no starting state, so this also fixes the default: a toggle starts on, and
    // the tap below switches it off.
    EXPECT_TRUE(toggle->isOn());
    Tap({500, 250});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(Get<Image>("Canvas/C/Check")->enabled()) << "the checkmark shows the state";
    // Sets the state silently, so that the next call meets a toggle that is already on.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);  // no change, no event
    // The entry has no argument of its own, so the method gets the new state as a number: the tap
    // that switched it off gives 0.
    EXPECT_THAT(Only("Count0"), ElementsAre("Log.Count0"));
}

TEST_F(UiControls, SliderKeepsItsValueInRangeAndFollowsThePointer) {
    struct Case {
        float min, max;
        bool whole;
        float set, value;
    };
    // The rows are min, max, whole, set, value. 7.6 rounds to 8 when only whole numbers are
    // allowed, a range given backwards (10 to 0) still takes 5, NAN falls to the minimum instead
    // of staying in the slider, and -9 stops at -5.
    const Case cases[] = {
        {0, 1, false, 0.3f, 0.3f}, {0, 1, false, 2, 1},     {0, 10, true, 7.6f, 8},
        {10, 0, false, 5, 5},      {0, 1, false, NAN, 0},   {-5, 5, false, -9, -5},
    };
    for (const Case& c : cases) {
        // Every pass builds a new Canvas/C, so the old one must go first for the path to name just
        // one slider.
        Runtime::ResetAll();
        BuildControl("Slider", "{}");
        auto* slider = Get<Slider>("Canvas/C");
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The limits are plain fields and are written first, because the value is fitted to the
        // range when it is set: 2 becomes 1 under 0..1 but would pass under 0..10.
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    }

    Runtime::ResetAll();
    // The pointer positions below are worked out for this size: the 200 wide control then spans x
    // 400 to 600 and y 240 to 260.
    Screen::SetSize(1000, 500);
    BuildControl("Slider",
                 R"({"fillRect": "Canvas/C/Fill", "onValueChanged": [{"target": "Log", "method": "Ping"}]})",
                 R"([{"name": "Fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}},
                   {"type": "Image"}]}])");
    auto* slider = Get<Slider>("Canvas/C");
    Down({450, 250});  // a quarter along its 400..600 span
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    MoveTo({550, 255});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The finger is now far outside the slider, yet the press still holds it: (900 - 400) / 200 is
    // 2.5, which is cut to 1.
    MoveTo({900, 255});
    Up({900, 255});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The fill shows the value through its anchors: from left to right its right edge stands at
    // the value, here 1.
    EXPECT_EQ(Get<RectTransform>("Canvas/C/Fill")->anchorMax(), glm::vec2(1, 1));
    // The three are 0 to 0.25 on the press, 0.75 on the first move and 1 on the second. Letting go
    // at the same point changes nothing and so reports nothing.
    EXPECT_EQ(Only("Ping").size(), 3u) << "one event per change";

    // From right to left the same point counts from the other end: 450 is a quarter from the left,
    // so the value is 1 - 0.25 = 0.75. The fill now hangs on the right edge and its left anchor
    // moves to 1 - 0.75 = 0.25.
    slider->direction = SliderDirection::RightToLeft;
    Tap({450, 250});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(Get<RectTransform>("Canvas/C/Fill")->anchorMin(), glm::vec2(0.25f, 0));
}

TEST_F(UiControls, DropdownValueStaysAmongItsOptions) {
    BuildControl("Dropdown", R"({"options": [{"text": "Jan"}, {"text": "Feb"}], "value": 1,
                 "captionText": "Canvas/C/Caption",
                 "onValueChanged": [{"target": "Log", "method": "Count"},
                                    {"target": "Log", "method": "Count", "argument": 7}]})",
                 R"([{"name": "Caption", "components": [{"type": "Text"}]}])");
    auto* dropdown = Get<Dropdown>("Canvas/C");
    auto* caption = Get<Text>("Canvas/C/Caption");
    // The caption is filled from the value in the scene, with no call to SetValue: index 1 is
    // "Feb".
    EXPECT_EQ(caption->text, "Feb");
    dropdown->AddOptions({"Mar"});
    // With "Mar" added the valid indices are 0 to 2, so 9 is cut to 2. The events carry the cut
    // value, not the one asked for.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "Mar");
    EXPECT_THAT(Only("Count2"), ElementsAre("Log.Count2")) << "an entry without an argument gets the value";
    EXPECT_THAT(Only("Count7"), ElementsAre("Log.Count7")) << "an entry with one gets its own";
    // With no options left there is no valid index, so the value falls back to 0 and the caption
    // is emptied rather than left at "Mar".
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
}

TEST_F(UiControls, InputFieldKeepsWhatItsContentTypeAndLimitAllow) {
    struct Case {
        ContentType type;
        int limit;
        std::string typed, kept;
    };
    // A limit of 0 means no limit, and the limit counts characters, not bytes: "héllo" is five
    // characters in six bytes of UTF-8. A minus is kept only at the front and only the first point
    // stays, so "3.1.4x" gives "3.14". Alphanumeric drops the accented letter along with the space
    // and the underscore.
    const Case cases[] = {
        {ContentType::Standard, 0, "héllo wörld", "héllo wörld"},
        {ContentType::Standard, 5, "héllo wörld", "héllo"},
        {ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {ContentType::IntegerNumber, 3, "12345", "123"},
        {ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {ContentType::DecimalNumber, 0, "-.5", "-.5"},
        {ContentType::Alphanumeric, 0, "ab c_9é", "abc9"},
        {ContentType::Standard, 4, "a\xE2\x82", "a\xE2\x82"},  // a cut-off character is kept whole
    };
    // One field serves all rows: the type and the limit are read when Filter is called, and the
    // text to filter is passed in, so no row depends on the one before.
    auto* field = GameObject::Create("Field")->AddComponent<InputField>();
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        EXPECT_EQ(field->Filter(c.typed), c.kept) << c.typed;
    }

    Runtime::ResetAll();
    BuildControl("InputField",
                 R"({"textComponent": "Canvas/C/Text", "placeholder": "Canvas/C/Hint", "characterLimit": 4,
                     "onValueChanged": [{"target": "Log", "method": "Ping"}]})",
                 R"([{"name": "Text", "components": [{"type": "Text"}]},
                     {"name": "Hint", "components": [{"type": "Text", "fields": {"text": "Name"}}]}])");
    auto* input = Get<InputField>("Canvas/C");
    EXPECT_TRUE(Get<Text>("Canvas/C/Hint")->enabled());
    // The limit of 4 cuts this to "Jona" before it is stored, which makes the next call a repeat.
    // Comparing the typed text with the kept one instead would report a second change.
    input->SetText("Jonathan");
    input->SetText("Jona");  // the same kept text: no event
    EXPECT_EQ(Get<Text>("Canvas/C/Text")->text, "Jona");
    // The hint is shown only while the field is empty, so the first text hides it.
    EXPECT_FALSE(Get<Text>("Canvas/C/Hint")->enabled());
    EXPECT_EQ(Only("Ping").size(), 1u);
}

// Scroll view scenes and the finger moves over them. The view covers x 400 to 600 and y 150 to 350
// on the screen, and of the 600 high content 400 are hidden. The content's y therefore runs from
// 100, its top on the view's top, to 500, its bottom on the view's bottom.
class UiScroll : public UiFixture {
protected:
    // A 200 x 200 view at the centre with 200 x 600 content whose top starts at the view's top.
    ScrollRect* BuildList(const std::string& fields) {
        // The content hangs from its top edge (pivot y 1) and is anchored to the view's centre, so
        // y = 100, half the view's height, puts its top on the view's top.
        Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "View", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
                                          {"type": "Image"}, {"type": "RectMask"},
                                          {"type": "ScrollRect", "fields": )" + fields + R"(}],
           "children": [{"name": "Content", "components": [
             {"type": "RectTransform",
              "fields": {"pivot": [0.5, 1], "anchoredPosition": [0, 100], "sizeDelta": [200, 600]}}]}]}]}])");
        auto* view = Get<ScrollRect>("Canvas/View");
        view->content = Get<RectTransform>("Canvas/View/Content");
        return view;
    }
    static float ContentY() { return Get<RectTransform>("Canvas/View/Content")->anchoredPosition().y; }
    // Presses at `from` and goes up in steps of 20, leaving the finger down so that a test decides
    // when to let go. `to` is reached only if it lies a multiple of 20 above `from`: 160 to 340
    // takes nine moves.
    static void DragUp(float from, float to) {
        Down({500, from});
        for (float y = from + 20; y <= to; y += 20) MoveTo({500, y});
    }
};

TEST_F(UiScroll, NormalisedPositionRunsFromTheBottomToTheTopOfTheContent) {
    ScrollRect* view = BuildList(R"({"horizontal": false})");
    // Position 1 is the top and 0 the bottom, so y = 100 + (1 - position) * 400: position 0 gives
    // 500 and 0.5 gives 300.
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
    view->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(ContentY(), 500);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 300);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0) << "content as wide as the view does not scroll";
}

TEST_F(UiScroll, ClampedContentStopsAtItsEdges) {
    // With inertia off nothing moves the content after the finger lifts, so the drags alone decide
    // where it ends. They add up to 540, 140 more than there is to show.
    ScrollRect* view = BuildList(R"({"movementType": 2, "inertia": false})");
    for (int i = 0; i < 3; ++i) {  // three drags of 180: only 400 are hidden
        DragUp(160, 340);
        Up({500, 340});
    }
    EXPECT_FLOAT_EQ(ContentY(), 500);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
}

TEST_F(UiScroll, ElasticContentStretchesThenSpringsBack) {
    std::vector<float> reported;
    // No movement type is given, so this also covers the default, which is the elastic one.
    ScrollRect* view = BuildList(R"({"inertia": false, "elasticity": 0.1})");
    view->onValueChanged.AddListener([&](const glm::vec2& p) { reported.push_back(p.y); });
    Down({500, 300});
    MoveTo({500, 200});  // pulls the top 100 below the view's top
    // Followed one to one, the finger would bring the content from 100 down to 0. The rubber must
    // give way, but by less, so y lies strictly between the two.
    const float stretched = ContentY();
    EXPECT_LT(stretched, 100);
    EXPECT_GT(stretched, 0) << "rubber: less than the finger moved";
    Up({500, 200});
    // The spring works over frames after the release. 60 frames of 1/60 s give it one second to
    // come back to the edge, where the position reported last must be near 1.
    Frames(60);
    EXPECT_NEAR(ContentY(), 100, 0.5f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1, 0.01f);
}

TEST_F(UiScroll, ReleasedContentCoastsAndSlowsToAStop) {
    BuildList(R"({"movementType": 0, "decelerationRate": 0.135})");
    // The finger lifts straight after its last move, so the content still has the speed of the
    // drag when it is let go.
    DragUp(150, 330);
    Up({500, 330});
    const float released = ContentY();
    Frames(1);
    const float next = ContentY();
    EXPECT_GT(next, released) << "it goes on moving";
    Frames(600);
    const float stopped = ContentY();
    Frames(10);
    // Exact equality is meant: the coasting has to end with a velocity of exactly 0. One that
    // merely became very small would go on moving the content and sending events.
    EXPECT_EQ(ContentY(), stopped);
    EXPECT_EQ(Get<ScrollRect>("Canvas/View")->velocity(), glm::vec2(0));
}

// Each frame reports where the content ended it: while coasting every frame, once still none.
TEST_F(UiScroll, EachFrameReportsWhereTheContentEndedIt) {
    ScrollRect* view = BuildList(R"({"movementType": 0, "decelerationRate": 0.135})");
    std::vector<float> reported;
    view->onValueChanged.AddListener([&](const glm::vec2& p) { reported.push_back(p.y); });
    DragUp(150, 330);
    Up({500, 330});
    for (int frame = 0; frame < 5; ++frame) {
        // Emptied before every frame, so the count belongs to that frame alone, without the events
        // of the drag.
        reported.clear();
        Frames(1);
        ASSERT_EQ(reported.size(), 1u) << "frame " << frame;
        // Compared with the position read after the frame, so an event sent before the content is
        // moved would fail here by carrying the previous frame's place.
        EXPECT_FLOAT_EQ(reported[0], view->verticalNormalizedPosition()) << "frame " << frame;
    }
    Frames(600);
    reported.clear();
    Frames(3);
    EXPECT_TRUE(reported.empty());
}

TEST_F(UiControls, ColourTransitionsFadeInRealTimeAndFollowCanvasGroups) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "fields": {"colors": {"pressedColor": [0.5, 0.5, 0.5, 1], "disabledColor": [1, 0, 0, 1],
                                                 "fadeDuration": 0.1}}}]}]}])");
    auto* image = Get<Image>("Canvas/B");
    Time::SetTimeScale(0);  // the fade runs on real time
    Frames(1);
    // The first frame shows the normal colour at once, so the fades below start from a known
    // white.
    EXPECT_EQ(image->tint(), Color::White());
    Down({500, 250});
    Frames(3);  // 0.05 s of a 0.1 s fade
    // Halfway through the fade from 1 to 0.5 the red part is 0.75. The tolerance leaves room for
    // the rounding of the summed frame times.
    EXPECT_NEAR(image->tint().r, 0.75f, 1e-3);
    Frames(10);
    EXPECT_NEAR(image->tint().r, 0.5f, 1e-6);
    Up({500, 250});
    Get<CanvasGroup>("Canvas")->interactable = false;
    // Ten frames are about 0.17 s, longer than the whole fade, so the end colour is reached and
    // can be compared exactly.
    Frames(10);
    EXPECT_EQ(image->tint(), (Color{1, 0, 0, 1})) << "a locked group shows the disabled colour";
}

// A group that comes or goes while the game runs counts from the next frame on, also where no
// other group was ever made.
TEST_F(UiControls, ACanvasGroupAddedOrRemovedAtRunTimeDecidesAtOnce) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "fields": {"colors": {"disabledColor": [1, 0, 0, 1], "fadeDuration": 0}}}]}]}])");
    auto* image = Get<Image>("Canvas/B");
    auto* button = Get<Button>("Canvas/B");
    // One frame runs before there is any group, so an answer kept from that time would show up as
    // a stale one below. A fade of 0 lets a single frame show each new colour.
    Frames(1);
    ASSERT_EQ(image->tint(), Color::White());
    auto* group = At("Canvas")->AddComponent<CanvasGroup>();
    group->interactable = false;
    Frames(1);
    EXPECT_FALSE(button->IsInteractable()) << "the added group locks it";
    EXPECT_EQ(image->tint(), (Color{1, 0, 0, 1})) << "and it shows the disabled colour";
    // The group is gone when this returns, so the next frame must find the button free without a
    // group left to ask.
    DestroyImmediate(group);
    Frames(1);
    EXPECT_TRUE(button->IsInteractable()) << "the group gone";
    EXPECT_EQ(image->tint(), Color::White()) << "the normal colour is back";
}

TEST_F(UiControls, RichTextTagsStyleRunsAndBrokenTagsStayAsText) {
    struct Case {
        const char* text;
        const char* plain;
        size_t runs;
    };
    // A run is a stretch of text in one style: "a ", "red" and " b" make three. An opening tag
    // that is never closed still takes effect, but a tag with a bad colour, an unknown name or no
    // opener stays in the text, and so does the closing tag of a refused opener. Empty text has no
    // runs at all.
    const Case cases[] = {
        {"plain", "plain", 1},
        {"a <color=#ff0000>red</color> b", "a red b", 3},
        {"<b>x<i>y</i></b>", "xy", 2},
        {"<size=20>big</size>", "big", 1},
        {"<b>never closed", "never closed", 1},
        {"a < b > c", "a < b > c", 1},
        {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>", 1},
        {"</b>stray", "</b>stray", 1},
        {"<blink>x</blink>", "<blink>x</blink>", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
        EXPECT_EQ(RichText::Parse(c.text).size(), c.runs) << c.text;
    }
    // Nested tags add up and each closing tag takes back only its own style: x is bold, y is bold,
    // italic and coloured, z is only red. The colour may be quoted and carry an alpha, where 80 in
    // hex is 128 of 255.
    const auto runs = RichText::Parse("<b>x<i><color=\"#00ff0080\">y</color></i></b><color=red>z</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold && !runs[0].italic && !runs[0].color);
    EXPECT_TRUE(runs[1].bold && runs[1].italic);
    EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(runs[2].color, Color::Red());
    EXPECT_FALSE(runs[2].bold);
}

TEST_F(UiControls, OnScreenControlsFeedTheJoystickButtonsAndLook) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Stick", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0], "sizeDelta": [200, 200]}},
         {"type": "Image"}, {"type": "OnScreenJoystick", "fields": {"knob": "Canvas/Stick/Knob"}}],
       "children": [{"name": "Knob", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [50, 50]}}, {"type": "Image"}]}]},
      {"name": "Use", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 0]}},
                                     {"type": "Image"}, {"type": "TouchButton"}]},
      {"name": "Pad", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [0, 150], "sizeDelta": [300, 100]}},
         {"type": "Image"}, {"type": "TouchLookPad", "fields": {"sensitivity": 0.5}}]}]}])");
    // The stick's centre is at (200, 250) and its radius 100 pixels.
    Down({250, 250}, 1);
    // 50 pixels right of the centre over a radius of 100 gives 0.5.
    EXPECT_EQ(Input::joystick(), glm::vec2(0.5f, 0));
    // 250 above the centre is more than the radius: the direction is cut to length 1 and the knob
    // stops 100 from the centre. Finger 1 stays down while fingers 2 and 3 work the other
    // controls.
    MoveTo({200, 500}, 1);
    EXPECT_EQ(Get<OnScreenJoystick>("Canvas/Stick")->direction(), glm::vec2(0, 1)) << "never more than 1 long";
    EXPECT_EQ(Get<RectTransform>("Canvas/Stick/Knob")->anchoredPosition(), glm::vec2(0, 100));
    Input::SetJoystickHorizontalLocked(true);
    MoveTo({300, 250}, 1);
    EXPECT_EQ(Input::joystick(), glm::vec2(0, 0)) << "the lock holds the horizontal axis at 0";

    Down({800, 250}, 2);
    EXPECT_FALSE(Input::GetButton("Use")) << "a fed press is seen from the next frame";
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Use"));
    At("Canvas/Use")->SetActive(false);  // a button taken away lets go
    // Nobody lifted finger 2: switching the object off is what releases the button, and that too
    // is seen one frame later.
    Frames(1);
    EXPECT_TRUE(Input::GetButtonUp("Use"));

    Down({500, 400}, 3);
    MoveTo({540, 390}, 3);
    Frames(1);
    // The finger moved by (40, -10), and the sensitivity of 0.5 halves it.
    EXPECT_EQ(Input::lookDelta(), glm::vec2(20, -5));
    Up({300, 250}, 1);
    EXPECT_EQ(Input::joystick(), glm::vec2(0));
}

TEST_F(UiControls, ImageFillStaysWithinZeroAndOne) {
    // The Button has no part in the test; it is only there because BuildControl needs a type, and
    // the Image used here comes with every control.
    BuildControl("Button", "{}");
    auto* image = Get<Image>("Canvas/C");
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-2);
    EXPECT_EQ(image->fillAmount(), 0);
    // Loading does not go through the calls above, so the range has to be kept for values read
    // from a scene as well.
    Build(R"([{"name": "Bar", "components": [{"type": "Image", "fields": {"fillAmount": 7}}]}])");
    EXPECT_EQ(Get<Image>("Bar")->fillAmount(), 1) << "a damaged value from a file is kept in range";
}

// Outer > Top > Inner > B: each may be a canvas and carry a canvas group. The control's switch
// agrees with the laid-out tree's and follows the groups between it and its topmost canvas.
TEST_F(UiControls, CanvasGroupsBetweenAControlAndItsTopCanvasDecideWhetherItTakesAction) {
    struct Case {
        const char* what;
        std::string outer, top, inner, b;  // extra components of each object, as JSON
        bool interactable;
    };
    // Each extra begins with a comma because it is put behind the RectTransform in the component
    // list. That also lets extras be joined with +.
    const std::string canvas = R"(, {"type": "Canvas"})";
    const std::string off = R"(, {"type": "CanvasGroup", "fields": {"interactable": false}})";
    const std::string ignoringOn = R"(, {"type": "CanvasGroup", "fields": {"ignoreParentGroups": true}})";
    const std::string ignoringOff =
        R"(, {"type": "CanvasGroup", "fields": {"ignoreParentGroups": true, "interactable": false}})";
    // "enabled" belongs to the component and not to its fields: this group is present but switched
    // off.
    const std::string disabledOff = R"(, {"type": "CanvasGroup", "enabled": false, "fields": {"interactable": false}})";
    // The answer comes from the groups met on the way from B up to its highest canvas, both ends
    // included. One locked group is enough, and an ignoring group still counts itself but ends the
    // walk. So with an ignoring Inner a locked Top does nothing, while a locked B still locks.
    const Case cases[] = {
        {"no groups", "", canvas, "", "", true},
        {"a locked group on the canvas", "", canvas + off, "", "", false},
        {"a locked group between", "", canvas, off, "", false},
        {"a locked group on the control itself", "", canvas, "", off, false},
        {"a disabled group does not lock", "", canvas, disabledOff, "", true},
        {"a group above the top canvas does not count", off, canvas, "", "", true},
        {"a group that ignores its parents frees what is below it", "", canvas + off, ignoringOn, "", true},
        {"a locked group under the ignoring one still locks", "", canvas, ignoringOn, off, false},
        {"an ignoring group can lock on its own", "", canvas, ignoringOff, "", false},
        {"a locked top canvas locks a nested one", "", canvas + off, canvas, "", false},
        {"a nested canvas's ignoring group frees it", "", canvas + off, canvas + ignoringOn, "", true},
        {"the top canvas is the highest one", canvas + off, canvas, "", "", false},
        {"outside any canvas nothing locks", off, "", off, off, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scenes are not cleared between cases, so a number in the root's name keeps every
        // path distinct.
        const std::string root = "Outer" + std::to_string(n++);
        auto object = [](const char* name, const std::string& extra, const std::string& children) {
            return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "RectTransform"})" + extra +
                   R"(], "children": [)" + children + "]}";
        };
        Build("[" +
              object(root.c_str(), c.outer,
                     object("Top", c.top, object("Inner", c.inner, object("B", c.b + R"(, {"type": "Image"}, {"type": "Button"})", "")))) +
              "]");
        GameObject* b = At(root + "/Top/Inner/B");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetComponent<Button>()->IsInteractable(), c.interactable);
        const auto node = UiTree::Describe(b);
        // Outside any canvas there may be no laid-out node. That counts as interactable, so a
        // missing node agrees only with cases that expect true.
        EXPECT_EQ(!node || node->interactable, c.interactable) << "the laid-out tree agrees";
    }
}

}  // namespace
}  // namespace wm::test
