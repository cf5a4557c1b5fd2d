// Guidance drawings: the dot layout and pulse, the line and its fill, the refresh rule,
// the style switch and the missing-template errors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "player/GridScene.h"
#include "player/HighlightedPathDots.h"
#include "player/HighlightedPathLine.h"
#include "player/PathController.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Shared scene for the tests below: a floor and grid, one path controller, inactive templates and
// a log capture. A test makes its drawing with MakePath, then either hands it a route through
// OnPathFound, which gives exact positions to check, or runs frames so that the drawing asks the
// controller for a route itself.
class Drawings : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Captures from here on, so messages from the base setup are not in log. The lambda holds
        // this fixture's pointer, so TearDown has to clear the sink.
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        Floor({1.5f, 0, 0}, {20, 20});
        MakeGrid();
        controller = GameObject::Create("PathController")->AddComponent<PathController>();
        dot = Template("Dot");
        ghost = Template("Ghost");
        endMarker = Template("End");
        startMarker = Template("Start");
        GameObject* lineTemplate = Template("Line");
        lineTemplate->AddComponent<LineRenderer>()->SetSharedMaterial(
            std::make_shared<Material>("Fill"));
        linePrefab = lineTemplate->GetComponent<LineRenderer>();
        target = GameObject::Create("Target");
    }
    void TearDown() override {
        // Cleared before the base teardown, so the sink cannot outlive the fixture it points to,
        // and teardown messages stay out of log.
        Log::SetSink(nullptr);
        EngineFixture::TearDown();
    }
    static GameObject* Template(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // Builds a path object of either style. The templates are assigned after AddComponent but
    // before any frame runs, and the drawing is built in the first frame, so a caller may still
    // change a field on the result until then.
    template <class T>
    T* MakePath(const glm::vec3& at, bool withTarget, bool withTemplates = true,
                bool active = true) {
        GameObject* o = GameObject::Create("Path");
        // Set before the component is added: with active false the component never sees an active
        // object, which is what the style templates need.
        o->SetActive(active);
        o->transform()->SetPosition(at);
        T* path = o->AddComponent<T>();
        if (withTarget) path->target = target;
        // The two styles have different template fields, so the branch has to be chosen at compile
        // time; a plain if would not compile for either type. The ghost is assigned even when
        // withTemplates is false.
        if constexpr (std::is_same_v<T, HighlightedPathDots>) {
            if (withTemplates) path->dotPrefab = dot;
            path->dotGhostPrefab = ghost;
        } else {
            if (withTemplates) path->linePrefab = linePrefab;
        }
        path->startWaypointPrefab = startMarker;
        path->endWaypointPrefab = endMarker;
        return path;
    }
    // Finds text anywhere inside a captured line, so prefixes or suffixes added by the logger do
    // not matter.
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    PathController* controller = nullptr;
    GameObject *dot = nullptr, *ghost = nullptr, *endMarker = nullptr, *startMarker = nullptr,
               *target = nullptr;
    LineRenderer* linePrefab = nullptr;
    std::vector<std::string> log;
};

struct LayoutCase {
    const char* name;
    std::vector<glm::vec3> route;
    // What NumberOfActiveDots should report, the end marker's slot included.
    int active;
    std::vector<std::pair<int, glm::vec3>> placed;  // slot and position, lift excluded
};

class DotLayout : public Drawings, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DotLayout, DotsRunAlongTheRouteAtEvenSpacingAndTheEndMarkerTakesTheLast) {
    const LayoutCase& c = GetParam();
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, false);
    Frames(1);
    // The whole pool exists after the first frame, before any route arrives; a route only places
    // and shows its slots.
    ASSERT_EQ(path->Dots().size(), 100u);
    path->OnPathFound(c.route, true);
    EXPECT_EQ(path->NumberOfActiveDots(), c.active);
    // Slots a case does not list must be hidden, so the gap between the last plain dot and slot 99
    // is checked too.
    std::vector<bool> expectActive(100, false);
    for (auto [slot, at] : c.placed) {
        expectActive[slot] = true;
        const glm::vec3 p = path->Dots()[slot]->transform()->position();
        EXPECT_NEAR(glm::distance(p, at + glm::vec3(0, 0.01f, 0)), 0, 1e-4f) << "slot " << slot;
    }
    // The ghost stands on slot 1 at the start of its pulse, so that dot is hidden for now.
    expectActive[1] = false;
    for (int s = 0; s < 100; ++s)
        EXPECT_EQ(path->Dots()[s]->activeSelf(), expectActive[s]) << "slot " << s;
    EXPECT_EQ(path->Dots().front()->name(), "Start(Clone)") << "the start marker takes slot 0";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotLayout,
    ::testing::Values(LayoutCase{"OneSegment",
                                 {{0, 0, 0}, {0.5f, 0, 0}},
                                 3,
                                 {{0, {0, 0, 0}}, {1, {0.2f, 0, 0}}, {99, {0.4f, 0, 0}}}},
                      LayoutCase{"SpacingCarriesAcrossATurn",
                                 {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.45f}},
                                 5,
                                 {{0, {0, 0, 0}},
                                  {1, {0.2f, 0, 0}},
                                  {2, {0.4f, 0, 0}},
                                  {3, {0.5f, 0, 0.1f}},
                                  {99, {0.5f, 0, 0.3f}}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Drawings, ThePulseWalksTheDotsThenRestsAndNeverPassesThePool) {
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, false);
    // Must come before the first frame, when the pool is built from the templates.
    path->startWaypointPrefab = nullptr;
    Frames(1);
    // 30 units of route want 151 dots; the pool holds 100.
    path->OnPathFound({{-5, 0, 0}, {25, 0, 0}}, true);
    // The count is what the route wants, 30 / 0.2 + 1, and is not cut to the pool size; code that
    // indexes the pool by it has to clamp first.
    EXPECT_EQ(path->NumberOfActiveDots(), 151);
    ASSERT_NE(path->GhostDot(), nullptr);
    EXPECT_NEAR(path->GhostDot()->transform()->position().x, -5 + 0.2f, 1e-4f)
        << "starts on the second slot";
    // Starts below any x on the route, so the first visible position replaces it.
    float furthest = -100;
    bool rested = false;
    for (int i = 0; i < 240; ++i) {  // 12 s: one whole pass of 9.8 s and its rest
        // Slots 1 to 98 in 9.8 s make 0.1 s a dot, so steps of 0.05 s sample each stop and cannot
        // jump over the last one.
        Frames(1, 0.05f);
        if (path->GhostDot()->activeSelf())
            furthest = std::max(furthest, path->GhostDot()->transform()->position().x);
        else
            rested = true;
    }
    EXPECT_TRUE(rested) << "the pass ends at the pool's last plain dot";
    // Slot 98 is at -5 + 19.6 = 14.6. A smaller value means the pass stopped early, a larger one
    // that the pulse ran onto slot 99, the end marker's.
    EXPECT_NEAR(furthest, -5 + 98 * 0.2f, 1e-3f);
}

TEST_F(Drawings, ALineRaisesItsRouteOnceAndFillsItsOwnMaterialFromEmptyToFull) {
    HighlightedPathLine* path = MakePath<HighlightedPathLine>({0, 0, 0}, false);
    Frames(1);
    ASSERT_NE(path->Line(), nullptr);
    path->OnPathFound({{2, 0, 0}, {2, 0, 1}, {0, 0, 0}}, true);
    const std::vector<glm::vec3> raised{{2, 0.01f, 0}, {2, 0.01f, 1}, {0, 0.01f, 0}};
    // Path() returns the raised points, not the ones passed in. Raising them again for the line
    // would put the positions at 0.02 and fail the next check.
    EXPECT_EQ(path->Path(), raised);
    EXPECT_EQ(path->Line()->GetPositions(), raised);
    // The start marker sits another 0.01 above the already raised route.
    EXPECT_NEAR(path->StartLine()->transform()->position().y, 0.02f, 1e-6f);
    EXPECT_NEAR(path->EndLine()->transform()->position().x, 0, 1e-6f);

    // Looks the material up on each call, so the value is the one the line is drawn with at that
    // moment.
    const auto fill = [&] { return path->Line()->materials().front()->GetFloat("_Fill"); };
    // Half a second in, the fill must be under way; the wide bounds avoid tying the test to an
    // exact curve. The 40 frames after it bring the time to about 1.17 s, when the fill is full
    // and resting.
    Frames(30, 1.0f / 60);
    const float half = fill();
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    Frames(40, 1.0f / 60);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    // Were the material shared with the template, all lines made from it would fill in step and
    // the template would keep the last value.
    EXPECT_FLOAT_EQ(linePrefab->materials().front()->GetFloat("_Fill"), 0)
        << "the template's material untouched";
    float lowest = 1;
    // The window runs from about 1.17 s to 2.67 s. The full fill plus its 1 s rest must end by
    // about 2.17 s, so the restart falls inside; the minimum is kept because its exact frame is
    // not fixed.
    for (int i = 0; i < 90; ++i) {  // after the 1 s rest the fill starts again from empty
        Frames(1, 1.0f / 60);
        lowest = std::min(lowest, fill());
    }
    EXPECT_LT(lowest, 0.05f);
}

TEST_F(Drawings, AFailedAnswerLeavesTheDrawingAndNoTargetHidesIt) {
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, false);
    Frames(1);
    const std::vector<glm::vec3> route{{0, 0, 0}, {0.5f, 0, 0}};
    path->OnPathFound(route, true);
    // A failed search must not wipe the last good route: both the points and the dot count stay.
    path->OnPathFound({}, false);
    EXPECT_EQ(path->Path(), route);
    EXPECT_EQ(path->NumberOfActiveDots(), 3);
    EXPECT_FALSE(path->IsActive()) << "no target: the frame step hides the drawing";
}

TEST_F(Drawings, TheRouteIsAskedAgainOnlyWhenAnEndLeavesItsCellAndItsPoint) {
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, true);
    target->transform()->SetPosition({3, 0, 2});
    Frames(5);  // it asks every frame until the first answer; the extra requests drain
    ASSERT_GE(path->Path().size(), 2u);
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);
    EXPECT_FALSE(controller->IsProcessingPath());

    path->transform()->SetPosition({0.05f, 0, 0.05f});  // same cell
    Frames(1);
    EXPECT_FALSE(controller->IsProcessingPath());

    // The status is worked out from the current positions when asked, so it changes here before
    // any frame has run.
    path->transform()->SetPosition({1, 0, 0});  // another cell, far from the route's end
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::NotActual);
    Frames(1);
    EXPECT_TRUE(controller->IsProcessingPath()) << "the frame step asked again";
    // One frame sends the request and the next brings the answer.
    Frames(1);
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);

    wm::GameObject* carrier = wm::GameObject::Create("Carrier");
    // The carrier is still at the origin, so parenting leaves the target where it was and the
    // route stays valid.
    target->transform()->SetParent(carrier->transform());
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);
    // The target's own local position does not change here, only its world position, from z 2 to
    // 0.5. A check based on local values would miss this move.
    carrier->transform()->SetPosition({0, 0, -1.5f});  // carries the target into another cell
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::NotActual);
    Frames(2);
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);

    target->transform()->SetPosition({30, 0, 0});  // off the grid
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Missing);
    // Missing must not lead to a request: a target off the grid would otherwise be searched for
    // again on each frame.
    Frames(1);
    EXPECT_FALSE(controller->IsProcessingPath());
}

// The route to a target standing on a blocked cell ends beside it, never in its cell nor
// within a cell of it: found once, it must stay until an end changes cell.
TEST_F(Drawings, TheRouteToABlockedTargetIsAskedOnceUntilAnEndChangesCell) {
    Obstacle({3, 0, 2}, {1.2f, 1.2f});
    // Made anew after the obstacle is placed, so that the cells under it count as blocked; the
    // grid from SetUp was built without it.
    Grid* grid = MakeGrid();
    target->transform()->SetPosition({3, 0, 2});
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, true);
    Frames(5);
    ASSERT_GE(path->Path().size(), 2u);
    // Routes run from the target to the drawing's object, so front() is the target's end. This
    // guards the test: if the route ended close to the target, a plain distance check would pass
    // and the case would prove nothing.
    ASSERT_GT(glm::distance(path->Path().front(), glm::vec3(3, 0, 2)), grid->NodeDiameter());
    // The route's end is in neither the target's cell nor near it, so the status has to rest on
    // where the ends stood when the route was asked for.
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_FALSE(controller->IsProcessingPath()) << "frame " << frame;
    }

    target->transform()->SetPosition({3.2f, 0, 2});  // another cell under the same obstacle
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::NotActual);
    Frames(1);
    EXPECT_TRUE(controller->IsProcessingPath());
    Frames(1);
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::Actual);

    // A route handed in from elsewhere was asked for by no one: the plain check holds.
    path->OnPathFound({{3.6f, 0, 2}, {0, 0, 0}}, true);
    // The end at 3.6 is 0.4 from the target at 3.2 and in another cell. The earlier request must
    // not vouch for this route.
    EXPECT_EQ(path->GetPathActualStatus(), PathActualStatus::NotActual);
}

TEST_F(Drawings, RouteComparisonLooksAtTheFirstTwoPointsOnly) {
    HighlightedPathDots* path = MakePath<HighlightedPathDots>({0, 0, 0}, false);
    Frames(1);
    // With a tolerance of 1 per point: in the second case both points moved 0.9 and the far-apart
    // third points are ignored; in the third case the second point moved 1.1, which is too far. An
    // empty previous route is compatible with anything, but a current route of one point against
    // two is not.
    struct Case {
        std::vector<glm::vec3> previous, current;
        bool compatible;
    } cases[] = {
        {{}, {{0, 0, 0}, {1, 0, 0}}, true},
        {{{0, 0, 0}, {1, 0, 0}, {5, 0, 5}}, {{0.9f, 0, 0}, {1, 0, 0.9f}, {-5, 0, 0}}, true},
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {2.1f, 0, 0}}, false},
        {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        // Two answers in a row make the first the previous route and the second the current one,
        // which also pushes out what the last case left.
        path->OnPathFound(c.previous, true);
        path->OnPathFound(c.current, true);
        EXPECT_EQ(path->IsPathCompatibility(1), c.compatible);
    }
}

TEST_F(Drawings, TheStyleSwitchMakesTwinsOnceAndThenSwapsWhichIsShown) {
    // Templates wait inactive, so they never register themselves.
    controller->highlightedPathDots = MakePath<HighlightedPathDots>({0, 0, 0}, false, true, false);
    controller->highlightedPathLine = MakePath<HighlightedPathLine>({0, 0, 0}, false, true, false);
    HighlightedPathDots* dotted = MakePath<HighlightedPathDots>({1, 0, 1}, true);
    target->transform()->SetPosition({4, 0, 2});
    Frames(3);

    controller->ChangeHighlightedPathsStyle();
    auto* twin = dotted->GetComponentInChildren<HighlightedPathLine>();
    ASSERT_NE(twin, nullptr);
    EXPECT_TRUE(twin->IsHighlightedPathOnlyForTests);
    EXPECT_EQ(twin->target, dotted->target);
    EXPECT_NEAR(glm::distance(twin->transform()->position(), dotted->transform()->position()), 0,
                1e-5f);
    // The line object is only built once the twin has run a frame, so Line() would be null without
    // these.
    Frames(3);  // the twin starts and draws its own route
    EXPECT_FALSE(dotted->IsActive());
    EXPECT_TRUE(twin->IsActive());
    ASSERT_NE(twin->Line(), nullptr);
    EXPECT_GE(twin->Path().size(), 2u);

    const bool expected[][2] = {{true, false}, {false, true}};  // dots shown, then the line again
    for (const auto& e : expected) {
        // No frame runs before the checks: the switch itself must flip both styles at once.
        controller->ChangeHighlightedPathsStyle();
        EXPECT_EQ(dotted->IsActive(), e[0]);
        EXPECT_EQ(twin->IsActive(), e[1]);
        EXPECT_EQ(twin->Line()->gameObject()->activeSelf(), e[1]);
    }
    // The search includes the object itself, so 2 means the original and one twin after three
    // switches.
    EXPECT_EQ(dotted->gameObject()->GetComponentsInChildren<HighlightedPath>().size(), 2u)
        << "no second twin";
}

// A trail's route is drawn under the path controller, yet shows and hides with the trail;
// of two styles only the one shown comes back.
TEST_F(Drawings, ADrawingShowsAndHidesWithItsObjectAndTheHiddenStyleStaysHidden) {
    controller->highlightedPathLine = MakePath<HighlightedPathLine>({0, 0, 0}, false, true, false);
    GameObject* trail = GameObject::Create("Trail");
    HighlightedPathDots* dotted = MakePath<HighlightedPathDots>({1, 0, 1}, true);
    dotted->transform()->SetParent(trail->transform());
    target->transform()->SetPosition({4, 0, 2});
    // The dots must be built before the switch, since the ghost's parent is read below.
    Frames(3);
    controller->ChangeHighlightedPathsStyle();
    Frames(3);
    auto* twin = dotted->GetComponentInChildren<HighlightedPathLine>();
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(twin->Line(), nullptr);
    GameObject* dots = dotted->GhostDot()->transform()->parent()->gameObject();
    // Guards the test: a drawing under the trail would be hidden by its parent anyway, and the
    // steps below would not show that the path passes the change on.
    ASSERT_NE(dots->transform()->parent(), trail->transform()) << "drawn outside the trail";

    struct Step {
        bool trailShown, lineShown, dotsShown;
    };
    // Showing the trail again must bring back the line alone; restoring both would draw the two
    // styles over each other.
    for (const Step& s : {Step{false, false, false}, Step{true, true, false}}) {
        trail->SetActive(s.trailShown);
        EXPECT_EQ(twin->Line()->gameObject()->activeSelf(), s.lineShown) << s.trailShown;
        EXPECT_EQ(dots->activeSelf(), s.dotsShown) << s.trailShown;
        EXPECT_TRUE(twin->IsActive()) << "hiding the trail does not change the style shown";
        EXPECT_FALSE(dotted->IsActive());
    }
}

TEST_F(Drawings, MissingTemplatesAndNullRegistrationsAreReportedWithTheGamesTexts) {
    HighlightedPathDots* dots = MakePath<HighlightedPathDots>({0, 0, 0}, true, false);
    HighlightedPathLine* line = MakePath<HighlightedPathLine>({0, 0, 0}, true, false);
    // Both paths have targets, so they go through their frames with nothing to draw with, and must
    // report it and carry on.
    Frames(3);
    EXPECT_TRUE(Logged("Dot prefab is null."));
    EXPECT_TRUE(Logged("Line prefab is null."));
    EXPECT_TRUE(dots->Dots().empty());
    EXPECT_EQ(line->Line(), nullptr);

    controller->AddHighlightedPath(nullptr);
    EXPECT_TRUE(Logged("Highlighted path is null."));
    // Both paths registered themselves, so adding one by hand must leave the count unchanged.
    const size_t registered = controller->HighlightedPaths().size();
    controller->AddHighlightedPath(dots);
    EXPECT_EQ(controller->HighlightedPaths().size(), registered) << "already registered";
    // Destroying a path has to remove it from the controller at once, or the list would keep a
    // pointer to a dead object. The dots pointer must not be used after this.
    DestroyImmediate(dots->gameObject());
    EXPECT_EQ(controller->HighlightedPaths().size(), registered - 1);
}

}  // namespace
}  // namespace wm::test
