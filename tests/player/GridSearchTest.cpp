// The A* search against a brute-force shortest path on small random grids.

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "player/GridScene.h"
#include "player/GridSearch.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

constexpr int kW = 9, kH = 7;

// A 9 x 7 grid of 1-unit cells at random: bare, floor or obstacle, blurred by 1.
Grid* RandomGrid(std::mt19937& rng) {
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) {
            const glm::vec3 at(x + 0.5f, 0, y + 0.5f);
            const unsigned roll = rng() % 10;
            if (roll < 3)
                Obstacle(at, {0.9f, 0.9f});
            else if (roll < 7)
                Floor(at, {0.9f, 0.9f});
        }
    return MakeGrid(
        {.size = {kW, kH}, .centre = {kW / 2.0f, 0, kH / 2.0f}, .nodeRadius = 0.5f, .blur = 1});
}

// Bellman-Ford style relaxation until nothing changes: entering a cell costs the step
// (10 or 14) plus the cell's penalty; diagonals always allowed between walkable cells.
std::vector<int> BruteForceCosts(Grid& grid, const Node& start) {
    constexpr int kInf = std::numeric_limits<int>::max();
    std::vector<int> cost(kW * kH, kInf);
    cost[start.GridX * kH + start.GridY] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y) {
                const int here = cost[x * kH + y];
                Node* from = grid.At(x, y);
                if (here == kInf || !from->IsWalkable) continue;
                for (Node* n : grid.GetNeighbours(*from, 1)) {
                    if (!n->IsWalkable) continue;
                    const int c = here + from->GetDistance(*n) + n->Penalty;
                    int& best = cost[n->GridX * kH + n->GridY];
                    if (c < best) {
                        best = c;
                        changed = true;
                    }
                }
            }
    }
    return cost;
}

// The cost of the route in the parent links, checking that each step joins neighbours.
int RouteCost(const Node& start, const Node& goal) {
    int cost = 0;
    for (const Node* n = &goal; n != &start; n = n->Parent) {
        EXPECT_NE(n->Parent, nullptr);
        if (!n->Parent) return -1;
        EXPECT_TRUE(n->IsWalkable);
        EXPECT_LE(std::abs(n->GridX - n->Parent->GridX), 1);
        EXPECT_LE(std::abs(n->GridY - n->Parent->GridY), 1);
        cost += n->GetDistance(*n->Parent) + n->Penalty;
    }
    return cost;
}

class AStarAgainstBruteForce : public EngineFixture,
                               public ::testing::WithParamInterface<unsigned> {};

TEST_P(AStarAgainstBruteForce, EveryQueryFindsACheapestRouteOrFailsExactlyWhenNoneExists) {
    std::mt19937 rng(GetParam());
    Grid* grid = RandomGrid(rng);
    std::vector<Node*> walkable;
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y)
            if (grid->At(x, y)->IsWalkable) walkable.push_back(grid->At(x, y));
    ASSERT_GE(walkable.size(), 2u);
    GridSearch
        search;  // one search object for all queries: values left by earlier ones must not leak
    for (int q = 0; q < 12; ++q) {
        Node& start = *walkable[rng() % walkable.size()];
        Node& goal = *walkable[rng() % walkable.size()];
        const std::vector<int> best = BruteForceCosts(*grid, start);
        const int expected = best[goal.GridX * kH + goal.GridY];
        const bool found = search.Search(*grid, start, goal);
        ASSERT_EQ(found, expected != std::numeric_limits<int>::max()) << "query " << q;
        if (found) {
            EXPECT_EQ(RouteCost(start, goal), expected) << "query " << q;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, AStarAgainstBruteForce,
                         ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u));

using Retrace = EngineFixture;

TEST_F(Retrace, RoutesShrinkToTheirTurningPointsGoalFirst) {
    Floor({1.5f, 0, 0}, {20, 20});
    Grid* grid = MakeGrid();
    GridSearch search;
    std::vector<glm::vec3> route;
    struct Case {
        int sx, sy, gx, gy;
        std::vector<std::pair<int, int>> cells;
    } cases[] = {
        {2, 10, 9, 10, {{9, 10}, {2, 10}}},  // straight along a row
        {2, 10, 8, 16, {{8, 16}, {2, 10}}},  // one diagonal
        {5, 5, 5, 5, {}},                    // the same cell: empty
    };
    for (const Case& c : cases) {
        Node& start = *grid->At(c.sx, c.sy);
        Node& goal = *grid->At(c.gx, c.gy);
        ASSERT_TRUE(search.Search(*grid, start, goal));
        search.RetracePath(start, goal, route);
        std::vector<glm::vec3> expected;
        for (auto [x, y] : c.cells) expected.push_back(grid->At(x, y)->WorldPosition);
        EXPECT_EQ(route, expected)
            << "from " << c.sx << "," << c.sy << " to " << c.gx << "," << c.gy;
    }
}

TEST_F(Retrace, ACornerCutDiagonallyKeepsEachCellWhereTheDirectionChanges) {
    // 5 x 5 cells of 1 unit, blocked but for the bottom row and the right column.
    for (int x = 0; x < 5; ++x)
        for (int y = 1; y < 5; ++y)
            if (x != 4) Obstacle({x + 0.5f, 0, y + 0.5f}, {0.9f, 0.9f});
    Grid* grid =
        MakeGrid({.size = {5, 5}, .centre = {2.5f, 0, 2.5f}, .nodeRadius = 0.5f, .blur = 0});
    GridSearch search;
    Node& start = *grid->At(0, 0);
    Node& goal = *grid->At(4, 4);
    ASSERT_TRUE(search.Search(*grid, start, goal));
    std::vector<glm::vec3> route;
    search.RetracePath(start, goal, route);
    // Up the column, one diagonal step past the corner cell, then along the row.
    const std::vector<glm::vec3> expected{
        grid->At(4, 4)->WorldPosition, grid->At(4, 1)->WorldPosition, grid->At(3, 0)->WorldPosition,
        grid->At(0, 0)->WorldPosition};
    EXPECT_EQ(route, expected);
}

}  // namespace
}  // namespace wm::test
