/*
 * Drives a TaskListManager over rows built by MakeChecklist and checks which rows are ticked,
 * where the cursor testIndex stands and where the list scrolls. SetupTasks fills the rows first; a
 * tick then marks its row at once, while the scroll towards it starts only a little over half a
 * second later, so the tests step time with Frames between a call and its check. Positions are
 * normalised, with 1 at the top and 0 at the bottom. One test ticks the rows through
 * VariableConstants::SetMessage, the others call the list directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/TaskListManager.h"
#include "support/ChecklistRows.h"
#include "support/UiFixture.h"

namespace {

using VC = VariableConstants;

class Checklist : public wm::test::UiFixture {
protected:
    void TearDown() override {
        // Puts back the paths that the feeder test points at the source tree, so that a later test
        // does not inherit them.
        wm::Application::SetPaths(".", ".");
        UiFixture::TearDown();
    }
    // Rows that are ticked, in order.
    static std::vector<int> Ticked(const TaskListManager& list) {
        std::vector<int> rows;
        // Scans the whole array, hidden rows included, so a tick left on a row that a shorter list
        // no longer uses still shows up.
        for (int i = 0; i < static_cast<int>(list.tasksList.size()); ++i)
            if (list.IsTicked(i)) rows.push_back(i);
        return rows;
    }
    static std::vector<std::string> Tasks(int n) {
        std::vector<std::string> tasks;
        for (int i = 0; i < n; ++i) tasks.push_back("task " + std::to_string(i));
        return tasks;
    }
    // A 200 x 200 view over 200 x 600 of rows, standing at the bottom.
    static wm::ScrollRect* ScrollView() {
        Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "View", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
                                          {"type": "Image"}, {"type": "RectMask"},
                                          {"type": "ScrollRect", "fields": {"horizontal": false, "inertia": false}}],
           "children": [{"name": "Content", "components": [
             {"type": "RectTransform",
              "fields": {"pivot": [0.5, 1], "anchoredPosition": [0, 100], "sizeDelta": [200, 600]}}]}]}]}])");
        auto* view = Get<wm::ScrollRect>("Canvas/View");
        view->content = Get<wm::RectTransform>("Canvas/View/Content");
        // Content of 600 in a view of 200 leaves 400 to scroll; starting at 0 gives a rewind the
        // whole way to cover.
        view->SetVerticalNormalizedPosition(0);
        return view;
    }
};

TEST_F(Checklist, FeederLevelRowsTickAsItsStepsComplete) {
    wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    auto* table = wm::GameObject::Create("MsgArray")->AddComponent<MsgArray>();
    auto* house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
    house->currentTaskMsg = wm::GameObject::Create("Step")->AddComponent<wm::Text>();
    auto* list = wm::test::MakeChecklist(12);
    Frames(1);
    house->currentLevel = VC::LEVEL_FEEDER_SIMPLE;
    list->SetupTasks(table->taskMsgList2[VC::LEVEL_FEEDER_SIMPLE]);
    const std::vector<std::string> lines = {"Find feeder", " Wash the feeder", "Pickup the milk", "Pour milk",
                                            "Close feeder cover", "Pick the feeder", "Give it to the baby"};
    ASSERT_EQ(list->maxActiveTaskCount, 7);
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(list->tasksList[row].taskItem->activeSelf(), row < 7) << row;
        if (row < 7) {
            EXPECT_EQ(wm::test::LabelOf(*list, row), lines[row]);
        }
    }
    // Step 0 only shows the opening message; from then on step n ticks row n - 1.
    VC::SetMessage(0);
    EXPECT_EQ(house->currentTaskMsg->text, "Baby is hungry. Find feeder in the kitchen");
    EXPECT_TRUE(Ticked(*list).empty());
    std::vector<int> done;
    for (int step = 1; step < 7; ++step) {
        VC::SetMessage(step);
        done.push_back(step - 1);
        EXPECT_EQ(house->currentTaskMsg->text, table->taskMsgList[VC::LEVEL_FEEDER_SIMPLE][step]);
        EXPECT_EQ(Ticked(*list), done) << "step " << step;
        Frames(60);  // the delayed scroll towards the ticked row, and its motion
        const int row = step - 1;
        // Seven rows give a divisor of 7 - 2 = 5: row 0 stays at 1, row 3 aims at 0.4 and row 5 at
        // 0, the bottom.
        EXPECT_FLOAT_EQ(list->targetNormalizedPosition, 1.0f - row / 5.0f) << "step " << step;
        EXPECT_FALSE(list->isLerping);
    }
    VC::SetMessage(7);  // past the level's steps: nothing
    // The steps above tick rows 0 to 5, so the seventh row is still open and needs this call.
    list->SetLasTaskCompleted();
    EXPECT_EQ(Ticked(*list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Checklist, SetUpRewindsTheListAndTheCursorWhateverTheCount) {
    auto* list = wm::test::MakeChecklist(8);
    wm::ScrollRect* view = ScrollView();
    list->scrollRect = view;
    for (int count : {7, 1, 2, 3, 9}) {
        list->SetTaskCompleted(4);
        list->testIndex = 5;
        list->SetupTasks(Tasks(count));
        EXPECT_EQ(list->testIndex, 0) << count;
        EXPECT_FLOAT_EQ(list->scrollSpeed, 4);
        EXPECT_FLOAT_EQ(list->targetNormalizedPosition, 1);
        Frames(16);  // 0.25 s at speed 4
        EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << count;
        EXPECT_FALSE(list->isLerping);
        // Without this the view would already stand at the top on the next pass and the rewind
        // check would prove nothing.
        view->SetVerticalNormalizedPosition(0);
    }
    // The last pass asks for 9 tasks with 8 rows: cursor and scroll still rewind, but the 3 rows
    // of the pass before stay.
    EXPECT_EQ(list->maxActiveTaskCount, 3) << "more tasks than rows keep the rows as they were";
    EXPECT_EQ(wm::test::LabelOf(*list, 2), "task 2");
    EXPECT_FALSE(list->tasksList[3].taskItem->activeSelf());
}

TEST_F(Checklist, TickScrollsOnlyBetweenTheFirstAndTheLastRow) {
    struct Case {
        int count, tick;
        bool scrolls;
    };
    const Case cases[] = {
        {1, 0, false}, {2, 0, false}, {2, 1, false}, {3, 1, true},
        {5, 0, false}, {5, 3, true},  {5, 4, false}, {8, 7, false},  // 8: the last row of the array
    };
    for (const auto& c : cases) {
        // Each case needs a fresh scene inside one test, so the fixture is rebuilt by hand; the
        // framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        auto* list = wm::test::MakeChecklist(8);
        list->SetupTasks(Tasks(c.count));
        // Lets the rewind started by the set-up end (0.25 s, or 15 frames), so that isLerping
        // below can only come from the tick.
        Frames(20);
        list->SetTaskCompleted(c.tick);
        EXPECT_EQ(list->testIndex, c.tick);
        Frames(30);  // 0.5 s: before the delayed step
        EXPECT_FALSE(list->isLerping);
        Frames(8);
        const std::string row = "row " + std::to_string(&c - cases);
        EXPECT_EQ(list->isLerping, c.scrolls) << row;
        if (c.scrolls) {
            // For 5 tasks and tick 3 this is 1 - 3/3 = 0: the last row but one already brings the
            // list to the bottom.
            EXPECT_FLOAT_EQ(list->targetNormalizedPosition, 1.0f - c.tick / float(c.count - 2)) << row;
        }
        Frames(21);  // a third of a second at speed 3
        EXPECT_FALSE(list->isLerping) << row;
        EXPECT_EQ(Ticked(*list), std::vector<int>{c.tick}) << row;
    }
}

TEST_F(Checklist, IndexesOutsideTheRowsChangeNothing) {
    auto* list = wm::test::MakeChecklist(3);
    list->SetLasTaskCompleted();  // no level yet: no last row
    list->SetupTasks(Tasks(3));
    list->SetTaskCompleted(1);
    for (int index : {-1, 3, 40}) {
        list->SetTaskCompleted(index);
        list->SetupTaskItem(index, "x");
    }
    EXPECT_EQ(list->testIndex, 1);
    EXPECT_EQ(Ticked(*list), std::vector<int>{1});
    list->SetupTaskItem(0, "Find red truck");
    EXPECT_EQ(wm::test::LabelOf(*list, 0), "Find red truck");
    EXPECT_EQ(list->tasksList[0].name, "task 0");
    // With three rows, 3 is one past the end: the incremental tick must not move the cursor even
    // after its delay.
    list->testIndex = 3;
    list->SetTaskCompletedIncrementedly();
    Frames(60);
    EXPECT_EQ(list->testIndex, 3);
}

TEST_F(Checklist, IncrementalTicksMoveTheCursorWhenTheirDelayedStepRuns) {
    auto* list = wm::test::MakeChecklist(6);
    list->SetupTasks(Tasks(5));
    list->SetTaskCompletedIncrementedly();
    EXPECT_EQ(list->testIndex, 0);
    Frames(40);
    EXPECT_EQ(list->testIndex, 1);
    list->SetTaskCompletedIncrementedly();
    Frames(40);
    EXPECT_FLOAT_EQ(list->targetNormalizedPosition, 1.0f - 1 / 3.0f);
    // Two ticks closer than the delay mark the same row, and the cursor then moves twice.
    list->SetTaskCompletedIncrementedly();
    // The cursor is still 2 for both calls, and their two delayed steps take it to 4, so the next
    // tick lands on row 4 and row 3 is left unticked.
    list->SetTaskCompletedIncrementedly();
    Frames(40);
    EXPECT_EQ(list->testIndex, 4);
    list->SetTaskCompletedIncrementedly();
    EXPECT_EQ(Ticked(*list), (std::vector<int>{0, 1, 2, 4}));
    list->SetupTasks(Tasks(2));
    EXPECT_EQ(Ticked(*list), (std::vector<int>{2, 4})) << "set-up clears the rows it uses and hides the others as they are";
    EXPECT_FALSE(list->tasksList[2].taskItem->activeSelf());
}

}  // namespace
