/*
 * Checks which object a touch reaches and which pointer events follow. Every test builds a scene,
 * moves fingers at screen points and then reads one of two records: the letters that button
 * listeners add to a string, or the journal in which a logging component writes the events it
 * receives. The 1000 x 500 screen puts overlapping objects at (500, 250), so the outcome there
 * depends on drawing order, masks and groups. Objects of the 3-D world come in through a raycaster
 * function that lasts beyond a reset, so a test that sets one takes it away again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;

// Writes every pointer event it gets into the journal, as "name.Event".
class PointerLog : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    // Makes the class known to the engine as a component; with the registration below the class,
    // scene JSON can create it by the name "PointerLog".
    WM_COMPONENT(PointerLog, MonoBehaviour)
public:
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("Potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    // The whole part of the horizontal movement goes into the name, so the order of the events and
    // the size of each step are checked in one list.
    void OnDrag(PointerEventData& d) override { Note("Drag" + std::to_string(static_cast<int>(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

private:
    // Uses the object's name, so a test sees who handled the event and not which graphic was hit.
    void Note(const std::string& what) { Journal().push_back(GetName() + "." + what); }
};
WM_REGISTER_COMPONENT(PointerLog)

// Button A on the canvas "Back" and button B, in the group "Group", on the later canvas
// "Front": both 200 x 100 at the centre of the screen.
constexpr const char* kTwoButtons = R"([
  {"name": "Back", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                                 {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Front", "components": [{"type": "Canvas"}], "children": [
    {"name": "Group", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
       {"type": "CanvasGroup"}],
     "children": [
       {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                                    {"type": "Image"}, {"type": "Button"}]}]}]}
])";

// Fixture for two overlapping buttons that record their clicks. The listeners write to the fixture
// itself, which lives as long as the test, and `clicked` grows until a test empties it: building
// the buttons again does not clear it.
class UiEvents : public UiFixture {
protected:
    // Which buttons' onClick ran, as "A", "B", "AB" or "".
    std::string clicked;
    void BuildTwoButtons() {
        Build(kTwoButtons);
        Get<Button>("Back/A")->onClick.AddListener([this] { clicked += "A"; });
        Get<Button>("Front/Group/B")->onClick.AddListener([this] { clicked += "B"; });
    }
};

TEST_F(UiEvents, TheTopMostRaycastTargetTakesTheClick) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* clicked;
    };
    // Added last under the front canvas, the blocker is drawn over the group with B. Its 400 x 400
    // cover both buttons, and its clear colour shows that being invisible does not let a touch
    // through.
    auto make = [] {
        auto* blocker = GameObject::Create("Blocker", At("Front")->transform());
        blocker->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        blocker->AddComponent<Image>()->color = Color::Clear();
    };
    // Each row changes one thing in the same scene and names the button that gets the tap at the
    // centre. "A" means that B no longer stops the touch, while "" means that something on top
    // took it without a click: a locked button still hides the one below.
    const Case cases[] = {
        {"the later canvas is on top", [] {}, "B"},
        {"a higher sorting order wins", [] { Get<Canvas>("Back")->sortingOrder = 1; }, "A"},
        {"overlay canvases draw above camera ones",
         [] { Get<Canvas>("Front")->renderMode = RenderMode::ScreenSpaceCamera; }, "A"},
        {"a group that lets rays through", [] { Get<CanvasGroup>("Front/Group")->blocksRaycasts = false; }, "A"},
        {"a disabled canvas", [] { Get<Canvas>("Front")->SetEnabled(false); }, "A"},
        {"an inactive button", [] { At("Front/Group/B")->SetActive(false); }, "A"},
        {"a graphic that is no raycast target", [] { Get<Image>("Front/Group/B")->raycastTarget = false; }, "A"},
        {"a button that is not interactable still blocks",
         [] { Get<Button>("Front/Group/B")->SetInteractable(false); }, ""},
        {"a group that is not interactable still blocks",
         [] { Get<CanvasGroup>("Front/Group")->interactable = false; }, ""},
        {"a faded-out group still takes the click", [] { Get<CanvasGroup>("Front/Group")->alpha = 0; }, "B"},
        {"a transparent blocker above takes it", make, ""},
        {"a mask hides what lies outside it",
         [] {
             // The group shrinks to 100 x 100 at the left edge; B stays at the centre.
             At("Front/Group")->AddComponent<RectMask>();
             // The group's anchors span the canvas, so its size is the canvas size plus sizeDelta:
             // 1000 - 900 and 500 - 400 make 100 x 100. Moved by -400 its centre is at x 100, and
             // B, moved by 400 from there, is back at 500, outside the mask.
             Get<RectTransform>("Front/Group")->SetSizeDelta({-900, -400});
             Get<RectTransform>("Front/Group")->SetAnchoredPosition({-400, 0});
             Get<RectTransform>("Front/Group/B")->SetAnchoredPosition({400, 0});
         },
         "A"},
        {"a nested canvas that overrides sorting",
         [] {
             // A gets a canvas of its own whose order of 5 beats the front canvas, although its
             // parent canvas stays behind.
             auto* own = At("Back/A")->AddComponent<Canvas>();
             own->overrideSorting = true;
             own->sortingOrder = 5;
         },
         "A"},
        {"a button outside its parent's rectangle, with no mask",
         [] {
             // The same layout as in the mask row but without the mask: a parent's rectangle alone
             // does not cut off its children, so B keeps the touch.
             Get<RectTransform>("Front/Group")->SetSizeDelta({-900, -400});
             Get<RectTransform>("Front/Group")->SetAnchoredPosition({-400, 0});
             Get<RectTransform>("Front/Group/B")->SetAnchoredPosition({400, 0});
         },
         "B"},
        {"a canvas that sorts on its own under a disabled one",
         [] {
             // The nested canvas would win with its order of 5, but a disabled canvas above it
             // takes it out as well, so the touch falls to A.
             Get<Canvas>("Front")->SetEnabled(false);
             auto* own = At("Front/Group/B")->AddComponent<Canvas>();
             own->overrideSorting = true;
             own->sortingOrder = 5;
         },
         "A"},
    };
    for (const Case& c : cases) {
        // The reset comes first because the rows change the scene for good. The screen size and
        // the buttons must be in place before the row's change, which looks its objects up by
        // path.
        Runtime::ResetAll();
        Screen::SetSize(1000, 500);
        clicked.clear();
        BuildTwoButtons();
        c.set();
        Tap({500, 250});
        EXPECT_EQ(clicked, c.clicked) << c.what;
    }
}

TEST_F(UiEvents, PressAndReleaseMustMeetOnTheSameObject) {
    BuildTwoButtons();
    // Puts A's centre at x 200, clear of B, so that a finger can be pressed on one button and
    // lifted over the other.
    Get<RectTransform>("Back/A")->SetAnchoredPosition({-300, 0});
    Down({500, 250});
    MoveTo({200, 250});
    Up({200, 250});
    EXPECT_EQ(clicked, "") << "pressed on B, let go over A";

    // A second press right after the failed one: it must click normally, and the count of 1 shows
    // that the failed press was not counted as a click.
    Down({500, 250});
    MoveTo({505, 252});  // a wobble within the drag threshold
    Up({505, 252});
    EXPECT_EQ(clicked, "B");
    EXPECT_EQ(EventSystem::lastClicked(), At("Front/Group/B"));
    EXPECT_EQ(EventSystem::clickCount(), 1);
}

TEST_F(UiEvents, EventsGoToTheNearestHandlerAboveInTheirOrder) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Pad", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}},
        {"type": "PointerLog"}],
       "children": [{"name": "Face", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}},
                                                     {"type": "Image"}]}]}]}])");
    // The touch hits Face, the graphic on top, which handles nothing. The events climb to Pad,
    // which has a handler but no graphic of its own.
    Tap({500, 250});
    EXPECT_THAT(Journal(), ElementsAre("Pad.Down", "Pad.Potential", "Pad.Up", "Pad.Click"));

    Journal().clear();
    Down({500, 250});
    MoveTo({505, 250});  // within the threshold: no drag yet
    // The drag begins here, 30 from the press. The first delta is still measured from the last
    // position, 530 - 505 = 25, and not from the point of the press.
    MoveTo({530, 250});
    MoveTo({560, 250});
    Up({560, 250});
    // The click is sent although the finger dragged: Pad handles both the press and the drag, and
    // press and release meet on it. The end of the drag comes last, after the click.
    EXPECT_THAT(Journal(), ElementsAre("Pad.Down", "Pad.Potential", "Pad.BeginDrag", "Pad.Drag25", "Pad.Drag30",
                                       "Pad.Up", "Pad.Click", "Pad.EndDrag"));
}

TEST_F(UiEvents, DraggingAScrollViewCancelsThePressOnAButtonInside) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "View", "components": [
         {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}}, {"type": "Image"}, {"type": "RectMask"},
         {"type": "ScrollRect", "fields": {"content": "Canvas/View/Content", "horizontal": false,
                                           "movementType": 2, "inertia": false}}],
       "children": [
         {"name": "Content", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 600]}}],
          "children": [{"name": "Item", "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": [200, 50]}}, {"type": "Image"},
               {"type": "Button"}]}]}]}]}])");
    int clicks = 0;
    Get<Button>("Canvas/View/Content/Item")->onClick.AddListener([&] { ++clicks; });
    // The press lands on the button, but the drag belongs to the ScrollRect above it. Once the
    // drag begins the press is dropped, so letting go does not click.
    Down({500, 250});
    for (float y = 270; y <= 330; y += 20) MoveTo({500, y});
    Up({500, 330});
    EXPECT_EQ(clicks, 0);
    // The finger rose by 80 and the content by the same, so the distance within the drag threshold
    // is not lost. The content can move 200 either way here, so the clamping does not come into
    // it.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/View/Content")->anchoredPosition().y, 80)
        << "the content follows the finger";
    // The button moved along with the content, from y 250 to 330, which is still inside the view's
    // mask (150 to 350).
    Tap({500, 330});
    EXPECT_EQ(clicks, 1) << "a plain tap still clicks it where it now is";
}

TEST_F(UiEvents, TouchesOverUiAndThreeDObjectsBehindIt) {
    BuildTwoButtons();
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<PointerLog>();
    // Stands in for a 3-D ray: it reports the crate only right of x 800, where there is no UI. The
    // reference is tested in every call, so nothing is reported for a crate that no longer exists.
    EventSystem::SetWorldRaycaster([crate = Ref<GameObject>(crate)](glm::vec2 p) {
        std::vector<RaycastResult> hits;
        if (p.x > 800 && crate) hits.push_back({crate, false, 4.0f, p, glm::vec3(1, 0, 4)});
        return hits;
    });
    // Both fingers are down together, so the questions below have to be answered for each finger
    // by its own id.
    Down({900, 250}, 1);
    Down({500, 250}, 2);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(2));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(9)) << "no such finger";
    Up({900, 250}, 1);
    Up({500, 250}, 2);
    EXPECT_THAT(Journal(), ElementsAre("Crate.Down", "Crate.Potential", "Crate.Up", "Crate.Click"));
    EXPECT_EQ(clicked, "B") << "both fingers clicked what was under them";

    const auto hits = EventSystem::RaycastAll({900, 250});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].isUI);
    // Without this the function would stay set after the test and put its crate into later
    // raycasts.
    EventSystem::SetWorldRaycaster(nullptr);
}

// The world lies behind the UI at every point: a graphic takes a touch before any 3-D object,
// and off the UI the nearest object that is still there takes it.
TEST_F(UiEvents, TheWorldBehindTheUiTakesOnlyWhatNoGraphicTakes) {
    BuildTwoButtons();
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<PointerLog>();
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<PointerLog>();
    // The same three hits come back at every point, even over the buttons, so only the event
    // system's own ordering can keep the world from taking a touch meant for the UI.
    EventSystem::SetWorldRaycaster([crate = Ref<GameObject>(crate), ball = Ref<GameObject>(ball)](glm::vec2 p) {
        // Given far first, with a hit on an object already gone nearest of all.
        return std::vector<RaycastResult>{{crate, false, 8.0f, p, glm::vec3(0)},
                                          {nullptr, false, 1.0f, p, glm::vec3(0)},
                                          {ball, false, 2.0f, p, glm::vec3(0)}};
    });
    struct Case {
        const char* what;
        glm::vec2 point;
        const char* clicked;
        std::vector<std::string> journal;
    };
    // Over the button the journal stays empty: neither world object hears of the tap. Off the UI
    // the missing object at distance 1 is skipped and Ball at 2 is taken before Crate at 8.
    const Case cases[] = {
        {"on the button", {500, 250}, "B", {}},
        {"off the UI", {900, 250}, "", {"Ball.Down", "Ball.Potential", "Ball.Up", "Ball.Click"}},
    };
    for (const Case& c : cases) {
        clicked.clear();
        Journal().clear();
        Tap(c.point);
        EXPECT_EQ(clicked, c.clicked) << c.what;
        EXPECT_EQ(Journal(), c.journal) << c.what;
    }
    // Taken while the raycaster is still set. The list holds everything under the point and not
    // just the taker: graphics first, from top to bottom, then world objects from near to far,
    // without the missing one.
    const auto hits = EventSystem::RaycastAll({500, 250});
    EventSystem::SetWorldRaycaster(nullptr);  // a reset keeps it
    ASSERT_EQ(hits.size(), 4u) << "both buttons and both objects";
    EXPECT_EQ(hits[0].gameObject.get(), At("Front/Group/B"));
    EXPECT_EQ(hits[1].gameObject.get(), At("Back/A"));
    EXPECT_EQ(hits[2].gameObject.get(), ball);
    EXPECT_FALSE(hits[2].isUI);
    EXPECT_EQ(hits[3].gameObject.get(), crate);
}

TEST_F(UiEvents, AButtonThatDestroysItselfOnClickIsSafe) {
    BuildTwoButtons();
    // This listener runs after the one that writes "B", since it was added later. It destroys the
    // button while the button's own onClick is still running, so nothing after the call may rely
    // on the button being there.
    Get<Button>("Front/Group/B")->onClick.AddListener([] { DestroyImmediate(World::FindByPath("Front")); });
    Tap({500, 250});
    EXPECT_EQ(clicked, "B");
    EXPECT_EQ(World::FindByPath("Front"), nullptr);
    // The last clicked object no longer exists and reads as null, but its key is kept, so it can
    // still be told that something was clicked.
    EXPECT_EQ(EventSystem::lastClicked(), nullptr);
    EXPECT_NE(EventSystem::lastClickedKey(), 0u);
    // With the front canvas gone the same point now reaches A, which shows that the event system
    // kept no hold on the destroyed button.
    Tap({500, 250});
    EXPECT_EQ(clicked, "BA");
}

}  // namespace
}  // namespace wm::test
