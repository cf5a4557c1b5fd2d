// Route requests: the queue, one search per frame, answers one frame later, and failures.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "player/GridScene.h"
#include "player/PathController.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// What one callback delivered. The path runs from the end cell back to the start cell.
struct Answer {
    std::vector<glm::vec3> path;
    bool success = false;
    long long frame = 0;
};

// Keeps one answer slot per request, in the order asked. An empty optional means that no callback
// came, which differs from an answer reporting failure.
class PathRequests : public EngineFixture {
protected:
    // Created on first use, so a test can build its floor and grid first, and can get a new
    // controller after a reset.
    PathController* controller() {
        if (!controller_)
            controller_ = GameObject::Create("PathController")->AddComponent<PathController>();
        return controller_;
    }
    // Asks for a route and records its answer with the frame it came in.
    size_t Ask(const glm::vec3& from, const glm::vec3& to, Component* requester = nullptr) {
        // The callback keeps the slot number and not a reference, since later requests may grow
        // the vector and move its elements. For the same reason answers may only be cleared when
        // no request is still open: a late callback would index past the end.
        const size_t slot = answers.size();
        answers.emplace_back();
        controller()->RequestPath(
            from, to,
            [this, slot](const std::vector<glm::vec3>& path, bool ok) {
                answers[slot] = Answer{path, ok, Time::frameCount()};
            },
            requester);
        return slot;
    }
    std::vector<std::optional<Answer>> answers;
    // Not owned. It dangles after Runtime::ResetAll, so it must be set to null there before the
    // next Ask.
    PathController* controller_ = nullptr;
};

TEST_F(PathRequests, OneSearchPerFrameEachAnsweredAFrameAfterItStarted) {
    Floor({1.5f, 0, 0}, {20, 20});
    MakeGrid();
    const long long now = Time::frameCount();
    const size_t a = Ask({0, 0, 0}, {2, 0, 0});
    const size_t b = Ask({0, 0, 1}, {2, 0, 1});
    const size_t c = Ask({0, 0, 2}, {2, 0, 2});
    EXPECT_TRUE(controller()->IsProcessingPath());
    // The first request went straight into its search, so only the other two count as waiting.
    EXPECT_EQ(controller()->WaitingRequests(), 2u);
    EXPECT_FALSE(answers[a]) << "never inside the request";

    Frames(1);
    ASSERT_TRUE(answers[a]);
    EXPECT_FALSE(answers[b]);
    Frames(1);
    ASSERT_TRUE(answers[b]);
    EXPECT_FALSE(answers[c]);
    Frames(1);
    ASSERT_TRUE(answers[c]);
    // One search per frame with the answer a frame later gives now + 1, now + 2 and now + 3, in
    // the order asked.
    EXPECT_EQ(answers[a]->frame, now + 1);
    EXPECT_EQ(answers[b]->frame, now + 2);
    EXPECT_EQ(answers[c]->frame, now + 3);
    EXPECT_FALSE(controller()->IsProcessingPath());
    for (const auto& answer : answers) {
        EXPECT_TRUE(answer->success);
        EXPECT_EQ(answer->path.size(), 2u) << "a straight route along a row: end cell, start cell";
    }
}

TEST_F(PathRequests, TheQueueHoldsTenWaitingRequestsAndDropsTheRestUnanswered) {
    Floor({1.5f, 0, 0}, {20, 20});
    MakeGrid();
    // The first goes straight into the search; ten more wait; the twelfth is dropped.
    for (int i = 0; i < 12; ++i) Ask({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(controller()->WaitingRequests(), 10u);
    // Eleven accepted requests need eleven frames; fifteen leave time for a wrongly kept twelfth
    // to show up.
    Frames(15);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(answers[i]) << "request " << i;
    // A dropped request gets no callback at all, not even a failure, so a caller must not wait for
    // one.
    EXPECT_FALSE(answers[11]);

    // With nine waiting, one more is still taken.
    answers.clear();
    for (int i = 0; i < 11; ++i) Ask({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(controller()->WaitingRequests(), 10u);
    Frames(12);
    for (const auto& answer : answers) EXPECT_TRUE(answer);
}

TEST_F(PathRequests, FailuresAnswerEmptyAFrameLater) {
    struct Case {
        const char* name;
        bool grid;
        bool allBlocked;
        glm::vec3 from, to;
        bool success;
    } cases[] = {
        {"StartOutsideTheGrid", true, false, {-9, 0, 0}, {1, 0, 0}, false},
        {"EndOutsideTheGrid", true, false, {0, 0, 0}, {1, 0, 9}, false},
        {"NoGridInTheScene", false, false, {0, 0, 0}, {1, 0, 0}, false},
        {"NoWalkableCellAnywhere", true, true, {0, 0, 0}, {1, 0, 0}, false},
        {"SameCellSucceedsEmpty", true, false, {0, 0, 0}, {0.01f, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset destroys the objects of the previous case, so it comes before anything is
        // built, and the stored controller pointer is dropped with it.
        Runtime::ResetAll();
        controller_ = nullptr;
        answers.clear();
        // The obstacle is in place before the grid is made, the same order the other tests use for
        // floors and obstacles.
        if (c.allBlocked) Obstacle({1.5f, 0, 0}, {20, 20});
        if (c.grid) MakeGrid();
        const long long now = Time::frameCount();
        Ask(c.from, c.to);
        EXPECT_FALSE(answers[0]);
        Frames(1);
        ASSERT_TRUE(answers[0]);
        // An empty path alone does not mean failure: start and end in the same cell succeed with
        // nothing to walk. Callers have to look at the flag.
        EXPECT_EQ(answers[0]->success, c.success);
        EXPECT_TRUE(answers[0]->path.empty());
        EXPECT_EQ(answers[0]->frame, now + 1);
    }
}

TEST_F(PathRequests, BlockedEndsMoveToTheNearestWalkableCellAndAnEnclosedGoalFails) {
    Floor({1.5f, 0, 0}, {20, 20});
    Obstacle({3, 0, 0}, {0.5f, 0.5f});   // the goal's cell and its ring
    Obstacle({-3, 0, 0}, {0.5f, 0.5f});  // the start's
    // A ring of obstacles around (1.5, 0, 3) with a walkable hole in the middle.
    for (float dx : {-0.6f, 0.0f, 0.6f})
        for (float dz : {-0.6f, 0.0f, 0.6f})
            if (dx != 0 || dz != 0) Obstacle({1.5f + dx, 0, 3 + dz}, {0.6f, 0.6f});
    Grid* grid = MakeGrid();
    const size_t blocked = Ask({-3, 0, 0}, {3, 0, 0});
    Frames(1);
    ASSERT_TRUE(answers[blocked]);
    ASSERT_TRUE(answers[blocked]->success);
    const auto& path = answers[blocked]->path;
    ASSERT_GE(path.size(), 2u);
    EXPECT_TRUE(grid->GetNodeFromWorldPoint(path.front())->IsWalkable);
    EXPECT_TRUE(grid->GetNodeFromWorldPoint(path.back())->IsWalkable);
    // Each end moved to a walkable cell right beside its blocked one.
    const Node* goalCell = grid->GetNodeFromWorldPoint({3, 0, 0});
    const Node* startCell = grid->GetNodeFromWorldPoint({-3, 0, 0});
    ASSERT_FALSE(goalCell->IsWalkable);
    ASSERT_FALSE(startCell->IsWalkable);
    // The distance of one straight step is 10, so each end moved to a side neighbour. The goal is
    // compared with the front of the path because the path runs backwards.
    EXPECT_EQ(goalCell->GetDistance(*grid->GetNodeFromWorldPoint(path.front())), 10);
    EXPECT_EQ(startCell->GetDistance(*grid->GetNodeFromWorldPoint(path.back())), 10);

    // The goal itself is walkable, so it is not moved out of the ring, and the failure below can
    // only come from the lack of a route.
    ASSERT_TRUE(grid->GetNodeFromWorldPoint({1.5f, 0, 3})->IsWalkable);
    const size_t enclosed = Ask({0, 0, 0}, {1.5f, 0, 3});
    Frames(1);
    ASSERT_TRUE(answers[enclosed]);
    EXPECT_FALSE(answers[enclosed]->success);
    EXPECT_TRUE(answers[enclosed]->path.empty());
}

TEST_F(PathRequests, ARequesterDestroyedWhileWaitingGetsNoAnswerAndTheQueueGoesOn) {
    Floor({1.5f, 0, 0}, {20, 20});
    MakeGrid();
    Component* running = GameObject::Create("running")->transform();
    Component* waiting = GameObject::Create("waiting")->transform();
    const size_t a = Ask({0, 0, 0}, {1, 0, 0}, running);
    const size_t b = Ask({0, 0, 0}, {1, 0, 0}, waiting);
    // This request has no requester and comes last, so its answer proves that the two abandoned
    // ones do not block the queue.
    const size_t c = Ask({0, 0, 0}, {1, 0, 0});
    // No frame has run yet: the first request is in its search and the second still in the queue,
    // so both stages are covered.
    DestroyImmediate(running->gameObject());
    DestroyImmediate(waiting->gameObject());
    Frames(4);
    EXPECT_FALSE(answers[a]) << "destroyed while its search ran";
    EXPECT_FALSE(answers[b]) << "destroyed while it waited";
    ASSERT_TRUE(answers[c]);
    EXPECT_TRUE(answers[c]->success);
}

}  // namespace
}  // namespace wm::test
