// The task checklist of the chapters that share the house's screens, at every window shape the
// game runs in: the panel stays on the screen and clear of the controls and texts around it,
// and its longest list scrolls inside it, each row shown only within the panel and each ticked
// row brought into view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTree.h"
#include "frontend/TaskListManager.h"
#include "support/PrefsFixture.h"

namespace {

using wm::GameObject;
using wm::Rect;

// A window size in pixels; Open gives the same pair to Screen and Camera, which have to agree.
struct Shape {
    int width, height;
};
// Two upright and two wide windows. Each pair keeps one ratio at two sizes (540x1170 doubled is
// 1080x2340), so a place that holds only at one resolution shows up as well as one that holds only
// at one ratio.
constexpr Shape kShapes[] = {{540, 1170}, {1080, 2340}, {1280, 720}, {1920, 1080}};
constexpr const char* kScenes[] = {"House", "Hospital", "Night", "Shopping"};

// What shows around the checklist during a level, each shown for the check; the house has
// them all, the other chapters those they use.
constexpr const char* kNeighbours[] = {
    "PlayScreen/TaskContent",        "PlayScreen/HintButton",       "PlayScreen/SkipButton",
    "PlayScreen/SoundButton",        "PlayScreen/ChallengesButton", "Canvas/Timer",
    "Canvas/TimerUnit",              "Canvas/Instruction",          "Canvas/UseButton",
    "MiniMapCanvas/MiniMap",         "ProgressCanvas/ProgressHolder", "ProgressCanvas/PoopProgress",
    "ProgressCanvas/HealthProgress",
};
constexpr const char* kPanel = "TaskCanvas/TaskListView";

// Compares the full path from the root, so "Timer" alone does not find "Canvas/Timer". Returns the
// first match, or null when the scene has none.
GameObject* ByPath(const std::string& path) {
    for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(true))
        if (t->gameObject()->path() == path) return t->gameObject();
    return nullptr;
}

std::string Where(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// Edges may coincide, and each side has the slack to itself: against an outer xMin of 0, an inner
// xMin of -0.5 passes and -0.6 fails.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // a pixel's rounding
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

class ChecklistLayout : public wm::test::PrefsFixture {
protected:
    // Starts from a reset runtime each time, so one test can go through many scenes and shapes
    // without rows ticked in one reaching the next.
    void Open(const std::string& scene, const Shape& shape) {
        wm::Runtime::ResetAll();
        Reopen();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        // Set before the load, so that the scene's first frames already run at the shape under
        // test.
        wm::Screen::SetSize(shape.width, shape.height);
        wm::Camera::SetScreenSize(shape.width, shape.height);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName(scene), wm::LoadSceneMode::Single));
        Frames(10);
        neighbours.clear();
        for (const char* path : kNeighbours) {
            GameObject* o = ByPath(path);
            // Only the house must have every path; elsewhere a missing one is skipped and stays
            // out of `neighbours`.
            ASSERT_TRUE(o || scene != "House") << path;
            if (!o) continue;
            o->SetActive(true);
            neighbours.push_back(path);
        }
        tasks = TaskListManager::Instance();
        ASSERT_NE(tasks, nullptr);
        // Filled after the neighbours are switched on, so the frames that follow lay out the list
        // with all of them showing.
        tasks->SetupTasks(LongestList());
        Frames(60);
    }
    // One text for each entry of tasksList, so no row is left over: twelve entries give "Step 1"
    // to "Step 12". Needs `tasks` set.
    std::vector<std::string> LongestList() const {
        std::vector<std::string> rows;
        for (size_t i = 0; i < tasks->tasksList.size(); ++i) rows.push_back("Step " + std::to_string(i + 1));
        return rows;
    }
    static Rect ScreenRectOf(const char* path) { return wm::UiTree::Describe(ByPath(path))->screenRect; }
    static std::string Label(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

    // Belongs to the scene loaded last; each Open replaces it.
    TaskListManager* tasks = nullptr;
    std::vector<const char*> neighbours;  // those the scene has
};

TEST_F(ChecklistLayout, ThePanelStaysOnTheScreenAndClearOfTheControlsAtEveryShape) {
    for (const char* scene : kScenes)
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(scene) + " at " + Label(shape));
            Open(scene, shape);
            const Rect panel = ScreenRectOf(kPanel);
            EXPECT_TRUE(Inside(panel, Rect{0, 0, float(shape.width), float(shape.height)})) << Where(panel);
            for (const char* path : neighbours) {
                const Rect other = ScreenRectOf(path);
                // No half-pixel slack here, unlike Inside: any overlap that Intersect reports
                // fails.
                EXPECT_TRUE(Rect::Intersect(panel, other).empty())
                    << "the checklist " << Where(panel) << " overlaps " << path << " " << Where(other);
            }
        }
}

// Ticks add up within a shape: after pass i, rows 0 to i are done and the list has had to follow
// them down.
TEST_F(ChecklistLayout, TheLongestListScrollsInsideThePanelToEachTickedRow) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Label(shape));
        Open("House", shape);
        ASSERT_GE(tasks->tasksList.size(), 12u) << "the bath's twelve steps have their rows";
        // Read once, before the first tick, so every later position is held against the panel's
        // starting place.
        const Rect panel = ScreenRectOf(kPanel);
        for (size_t i = 0; i < tasks->tasksList.size(); ++i) {
            // Takes no index, so the calls must stay in step with i: the call in pass i is
            // expected to tick row i.
            tasks->SetTaskCompletedIncrementedly();
            // Lets the scroll finish; rows are judged at rest, not on their way.
            Frames(90);
            // Every row is checked again after each tick, as scrolling to one moves others across
            // the panel's edge.
            for (size_t r = 0; r < tasks->tasksList.size(); ++r) {
                const auto row = wm::UiTree::Describe(tasks->tasksList[r].taskItem.get());
                ASSERT_TRUE(row);
                // A row scrolled wholly out of view has nothing to check; one cut by the edge is
                // judged by its shown part alone.
                if (row->visible()) {
                    EXPECT_TRUE(Inside(row->visibleRect(), panel))
                        << "row " << r << " shows at " << Where(row->visibleRect()) << " past the panel " << Where(panel);
                }
            }
            // Stricter than the loop above: the full screenRect must fit, so a ticked row half cut
            // off by the panel's edge fails here although its shown part passed.
            const auto ticked = wm::UiTree::Describe(tasks->tasksList[i].taskItem.get());
            EXPECT_TRUE(ticked->visible() && Inside(ticked->screenRect, panel))
                << "the row just ticked, " << i << ", is in view: " << Where(ticked->screenRect);
        }
    }
}

}  // namespace
