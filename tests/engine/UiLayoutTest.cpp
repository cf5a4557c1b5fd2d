/*
 * Checks where the UI layout puts rectangles on the screen, and that its answers stay right as
 * settings, components and the screen change. A test builds a small tree under a canvas, through
 * MakeCanvas and MakeRect or from JSON through Build, then either asks an element for its screen
 * rectangle or runs frames and reads what the layout left on the Transforms. Tests that set no
 * screen size themselves count on starting at 1000 x 500. The table tests that build a canvas per
 * case reset the runtime first and set the screen again, so that no case sees the tree or screen
 * of the one before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

using UiLayout = UiFixture;

// Prints in the order x, y, width, height, the same as the Rect literals in the tables, so a
// failure message can be compared with a case directly.
std::string Str(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// The four checks are EXPECTs, so a wrong rectangle reports each side that is off, and the whole
// of it is printed with every failure. The tolerance of a thousandth of a unit absorbs float
// rounding from scales and anchor fractions.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what << ": " << Str(got);
    EXPECT_NEAR(got.y, want.y, 1e-3) << what << ": " << Str(got);
    EXPECT_NEAR(got.width, want.width, 1e-3) << what << ": " << Str(got);
    EXPECT_NEAR(got.height, want.height, 1e-3) << what << ": " << Str(got);
}

// Adds no CanvasScaler, so one canvas unit is one pixel until a test adds a scaler itself.
GameObject* MakeCanvas(const std::string& name = "Canvas") {
    GameObject* canvas = GameObject::Create(name);
    canvas->AddComponent<Canvas>();
    return canvas;
}

// Size here is the size delta: it is added to the span between the anchors. With both anchors at
// one point the span is zero and it is the plain size; with anchors 0 to 1 a negative value leaves
// margins. Position runs from the anchor to the pivot, with y upwards.
RectTransform* MakeRect(GameObject* parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    auto* rt = GameObject::Create(name, parent->transform())->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

TEST_F(UiLayout, AnchorsPivotsAndSizesPlaceRectanglesOnTheScreen) {
    // Each expected rectangle follows from anchor, position, pivot and size. For the top-right
    // corner, the anchor is at (1000, 500), the offset puts the pivot at (990, 480), and a pivot
    // of (1, 1) hangs the 100 x 50 box down and left to (890, 430). For the stretched case, the
    // span of 1000 x 500 plus (-20, -40) gives 980 x 460, centred, so it begins at (10, 20).
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect screen;
    };
    // The screen is 1000 x 500 and the canvas unscaled: canvas units are pixels.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
        {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {0, 435, 1000, 60}},
        {"pivot at its top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {500, 200, 100, 50}},
    };
    GameObject* canvas = MakeCanvas();
    // The elements are siblings on one canvas. With no layout group there, none of them affects
    // the place of another, so the canvas need not be rebuilt for each case.
    for (const Case& c : cases) {
        RectTransform* rt = MakeRect(canvas, c.what, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt->screenRect(), c.screen, c.what);
        // The Transform stands at the pivot: world positions of overlay UI are screen points.
        const glm::vec2 pivot = c.screen.min() + c.screen.size() * c.pivot;
        // The pivot is a fraction of the rectangle measured from its lower left: in the top-right
        // case (890, 430) plus all of (100, 50) is (990, 480). The Transform is read after
        // screenRect, with no frame run in this test.
        EXPECT_NEAR(rt->transform()->position().x, pivot.x, 1e-3) << c.what;
        EXPECT_NEAR(rt->transform()->position().y, pivot.y, 1e-3) << c.what;
    }
}

TEST_F(UiLayout, CanvasScalerTurnsCanvasUnitsIntoPixels) {
    // Blend is the weight between width and height, 0 for width and 1 for height; constant is the
    // factor used in the constant pixel size mode.
    struct Case {
        const char* what;
        ScaleMode mode;
        ScreenMatchMode match;
        float blend, constant;
        glm::vec2 reference, screen;
        float factor;
    };
    const auto fit = ScaleMode::ScaleWithScreenSize;
    const auto blend = ScreenMatchMode::MatchWidthOrHeight;
    const glm::vec2 ref(800, 600), wide(1600, 600);
    // On the wide screen the width ratio is 1600 / 800 = 2 and the height ratio 600 / 600 = 1, so
    // the two axes disagree and the match modes can be told apart. Halfway is taken between the
    // logarithms: 2 to the power 0.5 is 1.414, where a plain average would give 1.5. Expand takes
    // the smaller ratio, Shrink the larger. A zero factor or a zero reference must give 1 and not
    // a canvas of no size or a division by zero.
    const Case cases[] = {
        {"constant pixel size", ScaleMode::ConstantPixelSize, blend, 0, 2, {}, {1000, 500}, 2},
        {"twice the reference", fit, blend, 0, 1, ref, {1600, 1200}, 2},
        {"match the width", fit, blend, 0, 1, ref, wide, 2},
        {"match the height", fit, blend, 1, 1, ref, wide, 1},
        {"halfway, in log space", fit, blend, 0.5f, 1, ref, wide, 1.41421356f},
        {"expand", fit, ScreenMatchMode::Expand, 0, 1, ref, wide, 1},
        {"shrink", fit, ScreenMatchMode::Shrink, 0, 1, ref, wide, 2},
        {"a damaged factor reads as 1", ScaleMode::ConstantPixelSize, blend, 0, 0, {}, {1000, 500}, 1},
        {"a damaged reference reads as 1", fit, blend, 0, 1, {0, 0}, {1000, 500}, 1},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        // The screen is kept as floats because its halves are used below; SetSize takes whole
        // pixels. An ASSERT, since the expected numbers mean nothing on another screen.
        ASSERT_TRUE(Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)));
        GameObject* canvas = MakeCanvas();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.blend;
        scaler->scaleFactor = c.constant;
        scaler->referenceResolution = c.reference;
        // The canvas is asked, not the scaler, and before any frame: the settings made just above
        // must already count.
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.factor, 1e-5) << c.what;
        // A centred 100 x 50 element spans factor times that, around the screen's centre.
        RectTransform* rt = MakeRect(canvas, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
        // Scaling keeps the box centred. At factor 2 on 1600 x 1200 it is 200 x 100 around (800,
        // 600), so it runs from (700, 550) to (900, 650).
        const glm::vec2 size = glm::vec2(100, 50) * c.factor;
        const glm::vec2 centre = c.screen / 2.0f;
        ExpectRect(rt->screenRect(), Rect::MinMax(centre - size / 2.0f, centre + size / 2.0f), c.what);
        // The factor also has to stand on the canvas's own Transform as its scale, which is where
        // the objects below inherit it from.
        EXPECT_NEAR(canvas->transform()->lossyScale().x, c.factor, 1e-5) << c.what;
    }
}

// One scaler asked over and over: each setting, the screen and the switch, changed after it has
// been asked, show in the next answer.
TEST_F(UiLayout, AScalersFactorFollowsEachChangeAfterItWasAsked) {
    struct Case {
        const char* what;
        std::function<void(CanvasScaler&)> change;
        float factor;
    };
    // Every case starts from a 1000 x 500 screen and a 500 x 500 reference, with ratios 2 and 1
    // and the width matched, so from factor 2. A reference of 250 gives 1000 / 250 = 4, and a
    // screen 2000 wide gives 2000 / 500 = 4. None of the expected factors is 2, so an answer kept
    // from before the change fails in each case.
    const Case cases[] = {
        {"the reference resolution", [](CanvasScaler& s) { s.referenceResolution = {250, 250}; }, 4},
        {"the blend", [](CanvasScaler& s) { s.matchWidthOrHeight = 1; }, 1},
        {"the match mode", [](CanvasScaler& s) { s.screenMatchMode = ScreenMatchMode::Expand; }, 1},
        {"the scale mode", [](CanvasScaler& s) { s.uiScaleMode = ScaleMode::ConstantPixelSize; }, 3},
        {"the screen", [](CanvasScaler&) { Screen::SetSize(2000, 500); }, 4},
        {"the scaler switched off", [](CanvasScaler& s) { s.SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        Screen::SetSize(1000, 500);
        GameObject* canvas = MakeCanvas();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {500, 500};
        // Has no effect while the mode scales with the screen. It is set to a value unlike the
        // other factors so that the case which switches to constant pixel size can show it.
        scaler->scaleFactor = 3;
        // This question is part of the setup: the factor has to have been asked for, and a frame
        // laid out with it, before the change, or a stale answer could not show up.
        ASSERT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2) << "the width matched";
        Frames(1);
        c.change(*scaler);
        // Asked again before the next frame, so the change must show at once. The Transform's
        // scale is checked only after a frame has run.
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.factor, 1e-5);
        Frames(1);
        EXPECT_NEAR(canvas->transform()->lossyScale().x, c.factor, 1e-5) << "the frame's layout";
    }
}

// The panel is 200 x 100 around (500, 250); doubled around its centred pivot it covers (300, 150)
// to (700, 350). The badge hangs from the top-left corner at (300, 350), and its 50 x 20 becomes
// 100 x 40 on screen, so its lower edge is at 310.
TEST_F(UiLayout, ScaleActsAroundThePivotAndCarriesToChildren) {
    GameObject* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    panel->transform()->SetLocalScale({2, 2, 1});
    RectTransform* badge = MakeRect(panel->gameObject(), "Badge", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {50, 20});
    ExpectRect(panel->screenRect(), {300, 150, 400, 200}, "panel");
    ExpectRect(badge->screenRect(), {300, 310, 100, 40}, "badge at the panel's top-left");
    // The element's own rectangle is measured from its pivot and takes no scale. With the pivot at
    // the top left, x begins at 0 and y runs from -20 up to 0.
    EXPECT_EQ(badge->rect(), (Rect{0, -20, 50, 20})) << "its own rectangle stays in its own units";
}

TEST_F(UiLayout, MovingTheTransformMovesTheElementAndAnchorsKeepItsPlace) {
    GameObject* canvas = MakeCanvas();
    // Anchored to the top-right corner: (1000, 500) plus (-100, -100) stands at (900, 400). The
    // coin is anchored to the lower left, so its anchored position equals its world position on
    // this unscaled canvas.
    RectTransform* target = MakeRect(canvas, "Target", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {40, 40});
    RectTransform* coin = MakeRect(canvas, "Coin", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
    // A flight in world space, as tweens move coin icons: it lands on the target.
    coin->transform()->SetPosition(target->transform()->position());
    // Read before any frame: moving the Transform must already have changed the anchored position.
    // The frame after it must then keep the coin there and not return it to (50, 50).
    EXPECT_EQ(coin->anchoredPosition(), glm::vec2(900, 400));
    Frames(1);
    ExpectRect(coin->screenRect(), {890, 390, 20, 20}, "the coin over the target");

    // A new screen: the anchored position holds, so the target keeps to its corner.
    ASSERT_TRUE(Screen::SetSize(800, 600));
    Frames(1);
    ExpectRect(target->screenRect(), {680, 480, 40, 40}, "target after the resize");
    EXPECT_EQ(target->transform()->position(), glm::vec3(700, 500, 0));
    // Setting the anchored position moves the Transform at once, and wins over a move of
    // the Transform made just before.
    target->transform()->SetPosition({5, 5, 0});
    // The corner is now (800, 600), so the result is (790, 590). No frame runs in between, and
    // nothing of the earlier move to (5, 5) may remain.
    target->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(target->transform()->position(), glm::vec3(790, 590, 0));
}

TEST_F(UiLayout, ACopyPutInPlaceBeforeItsFirstLayoutStaysThere) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Icon", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [-200, 0], "sizeDelta": [20, 20]}}]}]}])");
    Frames(1);
    // The copy has had no layout of its own when it is moved. Its first layout must take the place
    // from the Transform and not from the copied anchored position of (-200, 0), which would put
    // it over the original around (300, 250).
    GameObject* copy = Instantiate(At("Canvas/Icon"), At("Canvas")->transform());
    copy->transform()->SetPosition({700, 400, 0});  // a pool icon sent to its start point
    Frames(1);
    ExpectRect(copy->GetComponent<RectTransform>()->screenRect(), {690, 390, 20, 20}, "the copy");
    ExpectRect(ScreenRectOf("Canvas/Icon"), {290, 240, 20, 20}, "the original");
}

TEST_F(UiLayout, TheSafeAreaStaysOnTheScreen) {
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 500})) << "the whole screen unless told";
    // Reaches from x = 80 to 920. Once the screen shrinks to 600 x 400 it is cut at the new edges:
    // 600 - 80 leaves a width of 520, and the height becomes 400.
    Screen::SetSafeArea({80, 0, 840, 500});  // a notch at each side
    ASSERT_TRUE(Screen::SetSize(600, 400));
    EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 520, 400}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // A screen with a zero side is refused through the return value.
    EXPECT_FALSE(Screen::SetSize(0, 400));
    ASSERT_TRUE(Screen::SetSize(400, 600));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(UiLayout, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    GameObject* canvas = MakeCanvas();
    // The anchors span 0.25 to 0.75 of 1000, that is 500 units. To be 600 wide the bar needs a
    // size delta of 600 - 500 = 100. Axis 0 is the horizontal one, so the height of 30 must stay
    // as it was.
    RectTransform* bar = MakeRect(canvas, "Bar", {0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 0}, {0, 30});
    bar->SetSizeWithCurrentAnchors(0, 600);
    EXPECT_EQ(bar->sizeDelta(), glm::vec2(100, 30));
    EXPECT_FLOAT_EQ(bar->rect().width, 600);
}

// Lays out `count` children of 50 x 20 in a group and reports where they are, from the
// group's top-left corner with y downwards.
std::vector<Rect> LayOut(const std::function<void(GameObject*)>& addGroup, int count,
                         glm::vec2 groupSize = {300, 100}) {
    Runtime::ResetAll();
    Screen::SetSize(1000, 500);
    GameObject* canvas = MakeCanvas();
    // Anchor and pivot are both the top-left corner at offset zero, so the group's corner is the
    // screen's corner at (0, 500). That is why screen x can be reported unchanged below and only y
    // has to be turned over.
    RectTransform* group = MakeRect(canvas, "Group", {0, 1}, {0, 1}, {0, 1}, {0, 0}, groupSize);
    addGroup(group->gameObject());
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i)
        children.push_back(MakeRect(group->gameObject(), "C" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0, 0}, {50, 20}));
    // Lays the tree out without running a frame. It comes after the last child is added, so the
    // group sees them all at once.
    UiTree::RefreshAll();
    std::vector<Rect> placed;
    for (RectTransform* c : children) {
        const Rect s = c->screenRect();
        // Screen y grows upwards, so the distance from the top is the screen height set above less
        // the upper edge: a child whose upper edge is at 490 is reported at 10. The 500 must
        // change together with the SetSize call.
        placed.push_back({s.x, 500 - s.yMax(), s.width, s.height});
    }
    return placed;
}

TEST_F(UiLayout, HorizontalAndVerticalGroupsLineChildrenUp) {
    struct Case {
        const char* what;
        std::function<void(HorizontalOrVerticalLayoutGroup*)> set;
        bool vertical;
        std::vector<Rect> placed;
    };
    // Every case starts from these settings. Forced expansion is off, so spare room stays outside
    // the children unless a case turns it on.
    auto base = [](HorizontalOrVerticalLayoutGroup* g) {
        g->padding = {10, 10, 10, 10};
        g->spacing = 5;
        g->childForceExpandWidth = g->childForceExpandHeight = false;
    };
    // The group is 300 x 100, which leaves 280 x 80 inside the padding, and three children with
    // two gaps take 160. Centred, the row starts at 10 + (280 - 160) / 2 = 70. Expanded, each slot
    // is (280 - 10) / 3 = 90 wide and a child of 50 sits 20 into it, so the first is at 30.
    // Controlled children fill the slots, 90 x 80. Aligned right, a column stands at 300 - 10 - 50
    // = 240.
    const Case cases[] = {
        {"in a row from the top-left", base, false, {{10, 10, 50, 20}, {65, 10, 50, 20}, {120, 10, 50, 20}}},
        {"the row centred",
         [&](auto* g) {
             base(g);
             g->childAlignment = TextAnchor::MiddleCenter;
         },
         false, {{70, 40, 50, 20}, {125, 40, 50, 20}, {180, 40, 50, 20}}},
        {"expanded slots, children keep their size",
         [&](auto* g) {
             base(g);
             g->childForceExpandWidth = true;
             g->childAlignment = TextAnchor::UpperCenter;
         },
         false, {{30, 10, 50, 20}, {125, 10, 50, 20}, {220, 10, 50, 20}}},
        {"controlled and expanded children share the room",
         [&](auto* g) {
             base(g);
             g->childControlWidth = g->childControlHeight = true;
             g->childForceExpandWidth = g->childForceExpandHeight = true;
         },
         false, {{10, 10, 90, 80}, {105, 10, 90, 80}, {200, 10, 90, 80}}},
        {"reversed",
         [&](auto* g) {
             base(g);
             g->reverseArrangement = true;
         },
         false, {{120, 10, 50, 20}, {65, 10, 50, 20}, {10, 10, 50, 20}}},
        {"a column aligned right",
         [&](auto* g) {
             base(g);
             g->childAlignment = TextAnchor::UpperRight;
         },
         true, {{240, 10, 50, 20}, {240, 35, 50, 20}, {240, 60, 50, 20}}},
    };
    for (const Case& c : cases) {
        const auto placed = LayOut(
            [&](GameObject* o) {
                // The two branches are pointers to sibling classes with no common type of their
                // own; the cast of one to the base lets the other convert to it.
                HorizontalOrVerticalLayoutGroup* g = c.vertical
                                                         ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                               o->AddComponent<VerticalLayoutGroup>())
                                                         : o->AddComponent<HorizontalLayoutGroup>();
                c.set(g);
            },
            3);
        // An ASSERT, because the loop below indexes both lists with one counter.
        ASSERT_EQ(placed.size(), c.placed.size());
        for (size_t i = 0; i < placed.size(); ++i)
            ExpectRect(placed[i], c.placed[i], std::string(c.what) + " #" + std::to_string(i));
    }
}

TEST_F(UiLayout, GridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* what;
        std::function<void(GridLayoutGroup*)> set;
        std::vector<glm::vec2> corners;  // top-left of each child from the group's top-left
    };
    // Cells of 100 x 50 in a 300 x 200 group give room for three columns or four rows, and five
    // children leave the last line unfinished. Centring moves the block of used cells as a whole:
    // two rows are 100 high, so it starts at (200 - 100) / 2 = 50, while the unfinished row still
    // fills from the left.
    const Case cases[] = {
        {"as many columns as fit", [](GridLayoutGroup*) {}, {{0, 0}, {100, 0}, {200, 0}, {0, 50}, {100, 50}}},
        {"two columns",
         [](GridLayoutGroup* g) {
             g->constraint = GridConstraint::FixedColumnCount;
             g->constraintCount = 2;
         },
         {{0, 0}, {100, 0}, {0, 50}, {100, 50}, {0, 100}}},
        {"from the upper right", [](GridLayoutGroup* g) { g->startCorner = GridCorner::UpperRight; },
         {{200, 0}, {100, 0}, {0, 0}, {200, 50}, {100, 50}}},
        {"down the columns first", [](GridLayoutGroup* g) { g->startAxis = GridAxis::Vertical; },
         {{0, 0}, {0, 50}, {0, 100}, {0, 150}, {100, 0}}},
        {"the block centred", [](GridLayoutGroup* g) { g->childAlignment = TextAnchor::MiddleCenter; },
         {{0, 50}, {100, 50}, {200, 50}, {0, 100}, {100, 100}}},
    };
    for (const Case& c : cases) {
        const auto placed = LayOut(
            [&](GameObject* o) {
                auto* g = o->AddComponent<GridLayoutGroup>();
                // The cell replaces the children's own 50 x 20, so every child is expected to be
                // 100 x 50.
                g->cellSize = {100, 50};
                c.set(g);
            },
            5, {300, 200});
        ASSERT_EQ(placed.size(), c.corners.size());
        for (size_t i = 0; i < placed.size(); ++i)
            ExpectRect(placed[i], {c.corners[i].x, c.corners[i].y, 100, 50},
                       std::string(c.what) + " #" + std::to_string(i));
    }
}

// A row of three under a horizontal group, the middle one switched off.
constexpr const char* kRowOfThree = R"({"name": "Row", "components": [
  {"type": "RectTransform",
   "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 50]}},
  {"type": "HorizontalLayoutGroup", "fields": {"childForceExpandWidth": false, "spacing": 10}}],
 "children": [
  {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]},
  {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]},
  {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]}]})";

TEST_F(UiLayout, GroupsSkipInactiveChildrenAndDriveTheRest) {
    Build(std::string(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)") + kRowOfThree +
          "]}]");
    Frames(1);
    // A covers 0 to 40 and the spacing is 10, so B starts at 50. Had the inactive child been given
    // a slot, B would start at 100.
    EXPECT_FLOAT_EQ(ScreenRectOf("Canvas/Row/B").x, 50);
    // A child the group places cannot be moved away by hand: the next layout puts it back.
    Get<RectTransform>("Canvas/Row/B")->transform()->SetPosition({700, 100, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(ScreenRectOf("Canvas/Row/B").x, 50);
}

// The frame's layout reaches every tree under a canvas, also where a canvas nested in another
// draws on its own: a group there places its children, read straight off their Transforms
// (a rectangle asked for would lay the chain out on the way).
TEST_F(UiLayout, TheFrameLaysOutEveryCanvasTree) {
    struct Case {
        const char* what;
        const char* inner;  // the components of the object between the canvas and the row
    };
    // The expected places are the same for all cases: whatever stands between the canvas and the
    // row, and in whichever order a nested canvas sorts, the row must still hang from the screen's
    // top-left corner.
    const Case cases[] = {
        {"under a plain object", "[]"},
        {"under a nested canvas", R"([{"type": "Canvas"}])"},
        {"under a nested canvas that sorts on its own",
         R"([{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 5}}])"},
        {"under a nested canvas that sorts below its root",
         R"([{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": -5}}])"},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Screen::SetSize(1000, 500);
        Build(std::string(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Inner", "components": )") + c.inner + R"(, "children": [
          {"name": "Row", "components": [
            {"type": "RectTransform",
             "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 50]}},
            {"type": "HorizontalLayoutGroup", "fields": {"childForceExpandWidth": false, "spacing": 10}}],
           "children": [
            {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]},
            {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]}]}]}]}])");
        Frames(1);
        Transform* b = At("Canvas/Inner/Row/B")->transform();
        // The Transform stands at B's centre: 40 for A, 10 of spacing and half of B's 40 make 70.
        // With a spacing of 30 it is 90.
        EXPECT_FLOAT_EQ(b->position().x, 70) << c.what << ": the first layout";
        Get<HorizontalLayoutGroup>("Canvas/Inner/Row")->spacing = 30;
        Frames(1);
        EXPECT_FLOAT_EQ(b->position().x, 90) << c.what << ": the wider spacing";
        Screen::SetSize(800, 600);
        Frames(1);
        // The row hangs from the top of the screen, so B's centre stays half its height of 40
        // below the new upper edge.
        EXPECT_FLOAT_EQ(b->position().y, 600 - 20) << c.what << ": the taller screen";
    }
}

// A frame whose layout changed nothing leaves the next ones nothing to do, until something the
// layout reads changes: then the frame's own pass shows it, read straight off the Transforms.
TEST_F(UiLayout, WhatChangesAfterQuietFramesIsLaidOutInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        float bx;         // the centre of B, in the row, on screen
        glm::vec2 inner;  // the corner of the box, on screen
        glm::vec2 outer;  // the canvas's top-right corner, as an element there sees it
    };
    const glm::vec2 inner(600, 300), outer(1000, 500);
    // Looks the row up when called. The table is made before any tree is built, and each case
    // builds a new one, so a pointer taken here could not serve.
    auto row = [] { return Get<HorizontalLayoutGroup>("Canvas/Row"); };
    // At rest B's centre is 40 + 10 + 20 = 70, and the 200 x 100 box around (500, 250) has its
    // corner at (600, 300). Switching the hidden child on adds 40 + 10, giving 120. A scale factor
    // of 2 doubles B's place and the box but leaves the screen's corner alone. For a child or
    // canvas moved, turned or scaled by hand the resting values are expected again, since the
    // layout must write over such a change.
    const Case cases[] = {
        {"nothing", [] {}, 70, inner, outer},
        {"a hidden child switched on", [] { At("Canvas/Row/Hidden")->SetActive(true); }, 120, inner, outer},
        {"a child destroyed", [] { DestroyImmediate(At("Canvas/Row/A")); }, 20, inner, outer},
        {"the group's spacing set", [&] { row()->spacing = 30; }, 90, inner, outer},
        {"the group switched back on after its spacing was set",
         [&] {
             // The spacing changes while the group is off, and quiet frames pass before it
             // returns. Switching it on must itself bring about a layout that reads the new
             // spacing.
             row()->SetEnabled(false);
             Frames(1);
             row()->spacing = 30;
             Frames(2);
             row()->SetEnabled(true);
         },
         90, inner, outer},
        {"the sibling order changed", [] { At("Canvas/Row/B")->transform()->SetSiblingIndex(0); }, 20, inner, outer},
        {"a child moved by hand", [] { At("Canvas/Row/B")->transform()->SetPosition({700, 100, 0}); }, 70, inner,
         outer},
        {"the box's size set", [] { Get<RectTransform>("Canvas/Box")->SetSizeDelta({400, 200}); }, 70, {700, 350},
         outer},
        {"the scaler's factor set", [] { Get<CanvasScaler>("Canvas")->scaleFactor = 2; }, 2 * 70, {700, 350}, outer},
        {"the screen resized", [] { Screen::SetSize(800, 600); }, 70, {500, 350}, {800, 600}},
        {"the canvas moved by hand", [] { At("Canvas")->transform()->SetPosition({3, 3, 0}); }, 70, inner, outer},
        {"the canvas turned by hand", [] { At("Canvas")->transform()->SetEulerAngles({0, 0, 30}); }, 70, inner,
         outer},
        {"the canvas scaled by hand", [] { At("Canvas")->transform()->SetLocalScale(glm::vec3(2)); }, 70, inner,
         outer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        Screen::SetSize(1000, 500);
        Build(std::string(R"([{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [)") +
              kRowOfThree + R"(,
          {"name": "Box", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}], "children": [
            {"name": "Corner", "components": [{"type": "RectTransform",
               "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [10, 10]}}]}]},
          {"name": "Edge", "components": [{"type": "RectTransform",
             "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [10, 10]}}]}]}])");
        // Several frames, so that the change comes after frames in which the layout had nothing
        // left to do.
        Frames(3);
        c.change();
        Frames(1);
        EXPECT_FLOAT_EQ(At("Canvas/Row/B")->transform()->position().x, c.bx);
        // Corner and Edge have both anchor and pivot at their parent's upper right, so their
        // Transforms stand exactly on the parent's corner, whatever their own size.
        EXPECT_EQ(glm::vec2(At("Canvas/Box/Corner")->transform()->position()), c.inner);
        EXPECT_EQ(glm::vec2(At("Canvas/Edge")->transform()->position()), c.outer);
    }
}

TEST_F(UiLayout, AGridsCellSizeSetAfterQuietFramesIsLaidOutInTheNextFrame) {
    Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Grid", "components": [
        {"type": "RectTransform",
         "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 300]}},
        {"type": "GridLayoutGroup", "fields": {"cellSize": [50, 50]}}],
       "children": [
        {"name": "A", "components": [{"type": "RectTransform"}]},
        {"name": "B", "components": [{"type": "RectTransform"}]}]}]}])");
    Frames(3);
    // B is in the second column, so its centre is one and a half cells in: 1.5 x 50 = 75, and 1.5
    // x 80 = 120 after the change.
    EXPECT_FLOAT_EQ(At("Canvas/Grid/B")->transform()->position().x, 75);
    Get<GridLayoutGroup>("Canvas/Grid")->cellSize = {80, 80};
    Frames(1);
    EXPECT_FLOAT_EQ(At("Canvas/Grid/B")->transform()->position().x, 120);
}

// What an object is to the layout follows its components as they are added and removed
// between frames, the layout having seen it before.
TEST_F(UiLayout, PartsAddedOrRemovedAtRunTimeCountFromTheNextLayout) {
    struct Case {
        const char* what;
        std::function<void()> change;
        float bx;  // B's left edge on screen after the change
    };
    // The row spans the 1000 wide screen, and without a group B sits in its middle: 500 - 20 =
    // 480. A group moves it to 40 + 10 = 50. Without its RectTransform B has no width to subtract,
    // and the expected x is the point where its pivot stood, 500.
    const Case cases[] = {
        {"nothing", [] {}, 480},
        {"a layout group added",
         [] {
             auto* row = At("Canvas/Row")->AddComponent<HorizontalLayoutGroup>();
             row->childForceExpandWidth = false;
             row->spacing = 10;
         },
         50},
        {"B left with its rectangle gone: it keeps its place in the row's",
         [] { DestroyImmediate(Get<RectTransform>("Canvas/Row/B")); }, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::ResetAll();
        Screen::SetSize(1000, 500);
        Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Row", "components": [
            {"type": "RectTransform",
             "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1000, 50]}}],
           "children": [
            {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]},
            {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]}]}]}])");
        Frames(1);
        ASSERT_FLOAT_EQ(ScreenRectOf("Canvas/Row/B").x, 480);
        c.change();
        Frames(1);
        // Asks the tree about the object and not a RectTransform for its rectangle, because in the
        // last case B no longer has one. B must still be known to the tree then, which the ASSERT
        // checks before the node is read.
        const auto node = UiTree::Describe(At("Canvas/Row/B"));
        ASSERT_TRUE(node.has_value());
        EXPECT_FLOAT_EQ(node->screenRect.x, c.bx);
    }
}

}  // namespace
}  // namespace wm::test
