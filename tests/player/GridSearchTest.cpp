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

// What a random grid is made of: its seed, the tenths of its cells that are obstacles and
// floors (the rest bare), and the penalty an obstacle spreads to its neighbours.
struct Makeup {
    unsigned seed;
    unsigned obstacles = 3, floors = 4;
    int obstaclePenalty = 30;
};

// A 9 x 7 grid of 1-unit cells at random: bare, floor or obstacle, blurred by 1.
Grid* RandomGrid(std::mt19937& rng, const Makeup& m) {
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) {
            const glm::vec3 at(x + 0.5f, 0, y + 0.5f);
            const unsigned roll = rng() % 10;
            if (roll < m.obstacles)
                Obstacle(at, {0.9f, 0.9f});
            else if (roll < m.obstacles + m.floors)
                Floor(at, {0.9f, 0.9f});
        }
    return MakeGrid({.size = {kW, kH},
                     .centre = {kW / 2.0f, 0, kH / 2.0f},
                     .nodeRadius = 0.5f,
                     .blur = 1,
                     .obstaclePenalty = m.obstaclePenalty});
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
                               public ::testing::WithParamInterface<Makeup> {};

TEST_P(AStarAgainstBruteForce, EveryQueryFindsACheapestRouteOrFailsExactlyWhenNoneExists) {
    std::mt19937 rng(GetParam().seed);
    Grid* grid = RandomGrid(rng, GetParam());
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
                         ::testing::Values(Makeup{1u}, Makeup{2u}, Makeup{3u}, Makeup{5u},
                                           Makeup{8u}, Makeup{13u}, Makeup{21u}, Makeup{34u},
                                           Makeup{55u}, Makeup{89u}));

// A plain floor, where most routes tie with others of the same cost; a few obstacles whose
// penalty spreads far beyond a step, so that the costs of one search's open cells lie further
// apart than at first; and both together.
INSTANTIATE_TEST_SUITE_P(TiesAndSteepPenalties, AStarAgainstBruteForce,
                         ::testing::Values(Makeup{4u, 0, 10}, Makeup{6u, 0, 0},
                                           Makeup{7u, 2, 4, 5000}, Makeup{9u, 3, 4, 50000},
                                           Makeup{10u, 1, 9, 5000}));

using SearchReuse = EngineFixture;

// Each grid has as many cells as the one before it but another shape, or another size.
TEST_F(SearchReuse, OneSearchServesGridsOfOtherShapesInTurn) {
    GridSearch search;
    struct Shape {
        glm::vec2 size;
        int fromX, fromY, toX, toY, cost;
    } shapes[] = {
        {{9, 7}, 0, 0, 8, 6, 6 * 14 + 2 * 10},
        {{7, 9}, 0, 0, 6, 8, 6 * 14 + 2 * 10},
        {{9, 7}, 8, 0, 0, 6, 6 * 14 + 2 * 10},
        {{63, 1}, 0, 0, 62, 0, 62 * 10},
    };
    for (const Shape& s : shapes) {
        Runtime::ResetAll();
        Grid* grid = MakeGrid(
            {.size = s.size, .centre = {s.size.x / 2, 0, s.size.y / 2}, .nodeRadius = 0.5f, .blur = 0});
        Node& start = *grid->At(s.fromX, s.fromY);
        Node& goal = *grid->At(s.toX, s.toY);
        ASSERT_TRUE(search.Search(*grid, start, goal)) << s.size.x << " x " << s.size.y;
        EXPECT_EQ(RouteCost(start, goal), s.cost) << s.size.x << " x " << s.size.y;
    }
}

using ExactRoutes = EngineFixture;

// The routes themselves, not only their costs: the navigation and the bot follow them cell
// by cell. One search serves the queries in turn, an unreachable goal among them, over a
// floor with a wall, a walled-in corner and blurred penalties, routes along the far edges.
TEST_F(ExactRoutes, EachQueryTakesTheSameCellsInTurn) {
    for (int y = 1; y <= 4; ++y) Obstacle({3.5f, 0, y + 0.5f}, {0.9f, 0.9f});
    for (int y = 4; y <= 6; ++y) Obstacle({6.5f, 0, y + 0.5f}, {0.9f, 0.9f});
    for (auto [x, y] : {std::pair{7, 0}, {7, 1}, {8, 1}}) Obstacle({x + 0.5f, 0, y + 0.5f}, {0.9f, 0.9f});
    Floor({2.5f, 0, 3.5f}, {5, 7});
    Grid* grid = MakeGrid({.size = {kW, kH},
                           .centre = {kW / 2.0f, 0, kH / 2.0f},
                           .nodeRadius = 0.5f,
                           .blur = 1,
                           .obstaclePenalty = 30});
    GridSearch search;
    struct Case {
        int sx, sy, gx, gy;
        std::vector<std::pair<int, int>> cells;  // goal first, start last; none when unreachable
    } cases[] = {
        {0, 3, 8, 6, {{8, 6}, {8, 5}, {7, 4}, {6, 3}, {5, 3}, {4, 4}, {3, 5}, {2, 5}, {1, 4}, {0, 3}}},
        {8, 6, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {8, 5}, {8, 6}}},
        {0, 0, 8, 0, {}},  // walled in
        {5, 6, 5, 0, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}}},
        {8, 2, 8, 6, {{8, 6}, {8, 5}, {8, 4}, {8, 3}, {8, 2}}},
        {0, 6, 8, 2, {{8, 2}, {7, 3}, {6, 3}, {5, 4}, {4, 5}, {3, 6}, {2, 6}, {1, 6}, {0, 6}}},
        {2, 2, 4, 2, {{4, 2}, {4, 1}, {3, 0}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Node& start = *grid->At(c.sx, c.sy);
        Node& goal = *grid->At(c.gx, c.gy);
        const bool found = search.Search(*grid, start, goal);
        std::vector<std::pair<int, int>> cells;
        for (const Node* n = &goal; found && n; n = n == &start ? nullptr : n->Parent)
            cells.emplace_back(n->GridX, n->GridY);
        EXPECT_EQ(found, !c.cells.empty()) << "from " << c.sx << "," << c.sy << " to " << c.gx << "," << c.gy;
        EXPECT_EQ(cells, c.cells) << "from " << c.sx << "," << c.sy << " to " << c.gx << "," << c.gy;
    }
}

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
        // Of the many routes of equal cost, the diagonal steps first, then the straight
        // ones: a single turn, not a zigzag.
        {2, 10, 12, 14, {{12, 14}, {6, 14}, {2, 10}}},
        {30, 5, 10, 9, {{10, 9}, {26, 9}, {30, 5}}},
        {5, 40, 9, 20, {{9, 20}, {9, 36}, {5, 40}}},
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
