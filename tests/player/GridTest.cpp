// Building the walkability grid from tagged floors and obstacles, and its lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "player/Grid.h"
#include "player/GridScene.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using GridBuild = EngineFixture;

// The default area of 14 by 10 with cells 0.2 wide gives 70 by 50. Cell centres lie half a cell
// inside the edges: the first x is 1.5 - 7 + 0.1 = -5.4 and the last is 8.5 - 0.1 = 8.4.
TEST_F(GridBuild, DefaultsGiveSeventyByFiftyCellsCentredOnTheGrid) {
    Grid* grid = MakeGrid();
    EXPECT_EQ(Grid::Me(), grid);
    ASSERT_EQ(grid->GridSizeX(), 70);
    ASSERT_EQ(grid->GridSizeY(), 50);
    EXPECT_EQ(grid->MaxSize(), 3500);
    EXPECT_FLOAT_EQ(grid->NodeDiameter(), 0.2f);
    const glm::vec3 first = grid->At(0, 0)->WorldPosition;
    const glm::vec3 last = grid->At(69, 49)->WorldPosition;
    EXPECT_NEAR(first.x, -5.4f, 1e-4f);
    EXPECT_NEAR(first.z, -4.9f, 1e-4f);
    EXPECT_NEAR(last.x, 8.4f, 1e-4f);
    EXPECT_NEAR(last.z, 4.9f, 1e-4f);
    EXPECT_EQ(first.y, 0);
    // Columns end at 69, and an index outside the grid gives null, which other tests here use to
    // recognise the border.
    EXPECT_EQ(grid->At(70, 0), nullptr);
}

TEST_F(GridBuild, TagsUnderACellDecideWalkabilityAndRawPenalty) {
    // Three 1 x 1 cells side by side, no blur: bare ground, a tagged floor, an obstacle on
    // a floor, and a surface with a tag the grid does not list.
    Floor({1, 0, 0}, {1, 1});
    Floor({2, 0, 0}, {1, 1});
    Obstacle({2, 0, 0}, {1, 1});
    Slab({3, 0, 0}, {1, 1}, "Untagged", 0.5f);
    Grid* grid = MakeGrid({.size = {4, 1}, .centre = {1.5f, 0, 0}, .nodeRadius = 0.5f, .blur = 0});
    // The cell centres fall on x 0, 1, 2 and 3, one for each surface. The obstacle's 40 is the
    // floor's 10 plus the default obstacle penalty of 30; the unlisted tag adds nothing and does
    // not block.
    struct Row {
        int x;
        bool walkable;
        int penalty;
    } rows[] = {{0, true, 0}, {1, true, 10}, {2, false, 40}, {3, true, 0}};
    for (const Row& r : rows) {
        const Node* n = grid->At(r.x, 0);
        EXPECT_EQ(n->IsWalkable, r.walkable) << "cell " << r.x;
        EXPECT_EQ(n->Penalty, r.penalty) << "cell " << r.x;
    }
}

TEST_F(GridBuild, BlurKeepsAUniformFloorUniformAndRaisesCellsNearObstacles) {
    Floor({1.5f, 0, 0}, {20, 20});
    Obstacle({1.5f, 0, 0}, {0.6f, 0.6f});
    Grid* grid = MakeGrid();
    // Averaging equal values must give the same value back, even in a corner where the blur window
    // reaches past the grid. A wrong divisor there would show as something other than 10.
    EXPECT_EQ(grid->At(0, 0)->Penalty, 10) << "edges included";
    EXPECT_EQ(grid->At(69, 49)->Penalty, 10);
    // The obstacle ends at x 1.8 and this cell is centred at 2.0, so it stays walkable. With an
    // extent of five 0.2 cells the blur still reaches the obstacle and lifts the penalty above the
    // floor's 10.
    const Node* beside = grid->GetNodeFromWorldPoint({1.5f + 0.5f, 0, 0});
    EXPECT_TRUE(beside->IsWalkable);
    EXPECT_GT(beside->Penalty, 10);
    // An average cannot leave the range of the raw values, here 10 for floor and 40 for floor
    // under the obstacle. The minimum is exactly 10 because distant cells never see the obstacle.
    EXPECT_LE(grid->PenaltyMax(), 40);
    EXPECT_EQ(grid->PenaltyMin(), 10);
}

TEST_F(GridBuild, ABlurWiderThanTheGridStaysInsideIt) {
    Floor({0, 0, 0}, {10, 10});
    // Covers both cells of column 0 and leaves columns 1 and 2 as plain floor.
    Obstacle({-1, 0, 0}, {1, 2});
    // 3 x 2 cells with an extent of 5: every window reaches past both ends.
    Grid* grid = MakeGrid({.size = {3, 2}, .centre = {0, 0, 0}, .nodeRadius = 0.5f, .blur = 5});
    ASSERT_EQ(grid->MaxSize(), 6);
    // Clamped windows count the edge cells many times over; all values stay between the raws.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            EXPECT_GE(grid->At(x, y)->Penalty, 10);
            EXPECT_LE(grid->At(x, y)->Penalty, 40);
        }
    // With five cells on either side and clamping at the ends, the window at column 0 counts that
    // column six times, while the window at column 2 counts it four times. The blocked side
    // therefore stays dearer.
    EXPECT_GT(grid->At(0, 0)->Penalty, grid->At(2, 0)->Penalty);
}

TEST_F(GridBuild, DamagedSettingsGiveAnEmptyGridThatAnswersNone) {
    World::HoldAwake();
    Grid* grid = GameObject::Create("Grid")->AddComponent<Grid>();
    // Must be set while awaking is held, since the grid reads it when it builds itself. A radius
    // of zero gives no usable number of cells, so the grid stays empty and a point inside its area
    // finds null.
    grid->nodeRadius = 0;
    World::ReleaseAwake();
    EXPECT_EQ(grid->MaxSize(), 0);
    EXPECT_EQ(grid->GetNodeFromWorldPoint({1.5f, 0, 0}), nullptr);
}

// The search's view of the cells: their penalty, or -1 where blocked, framed by blocked
// cells; a damaged penalty is held between 0 and a bound the search's costs can carry.
TEST_F(GridBuild, EntryCostsFrameTheCellsWithABlockedBorderAndHoldDamagedPenalties) {
    struct Case {
        const char* what;
        int obstaclePenalty;
    } cases[] = {{"as shipped", 30}, {"negative", -1000}, {"huge", 1 << 24}};
    for (const Case& c : cases) {
        // Removes the previous row's boxes and grid, so that each row is built from its own
        // surfaces alone.
        Runtime::ResetAll();
        Floor({2.5f, 0, 1.5f}, {5, 3});
        Obstacle({2.5f, 0, 1.5f}, {0.9f, 0.9f});
        Grid* grid = MakeGrid({.size = {5, 3},
                               .centre = {2.5f, 0, 1.5f},
                               .nodeRadius = 0.5f,
                               .blur = 1,
                               .obstaclePenalty = c.obstaclePenalty});
        const std::vector<int>& costs = grid->EntryCosts();
        // The costs run column by column with one border cell at each end. A 5 by 3 grid has a
        // stride of 5 and 7 * 5 = 35 entries, and cell (2, 1) is entry 3 * 5 + 2 = 17.
        const int stride = grid->GridSizeY() + 2;
        ASSERT_EQ(costs.size(), static_cast<size_t>((grid->GridSizeX() + 2) * stride)) << c.what;
        // Starts at -1 and ends one past the last cell to visit the border too, where At gives
        // null and the cost must be -1.
        for (int x = -1; x <= grid->GridSizeX(); ++x)
            for (int y = -1; y <= grid->GridSizeY(); ++y) {
                const Node* n = grid->At(x, y);
                // The clamp matters for walkable cells beside the obstacle. Blurred over nine
                // cells, -1000 drags them to about -101, held at 0, and 1 << 24 lifts them far
                // above the bound of 65536.
                const int expected =
                    !n || !n->IsWalkable ? -1 : std::clamp(n->Penalty, 0, 1 << 16);
                EXPECT_EQ(costs[(x + 1) * stride + y + 1], expected)
                    << c.what << " at " << x << "," << y;
            }
        // Makes sure the table holds a blocked cell inside the grid as well as its border, and
        // that no penalty setting unblocks it.
        EXPECT_FALSE(grid->At(2, 1)->IsWalkable) << c.what;
    }
}

// One point and the cell it should map to. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PointCase {
    const char* name;
    glm::vec3 point;
    bool found;
    // Not looked at when found is false.
    int x, y;
};

class GridPoint : public EngineFixture, public ::testing::WithParamInterface<PointCase> {};

// A point's share of the grid's width is scaled by the last index and rounded. The centre gives
// 0.5 * 69 = 34.5 and 0.5 * 49 = 24.5, which round to the even 34 and 24. Points exactly on the
// edges still belong to the grid, and NaN belongs to no cell.
TEST_P(GridPoint, WorldPointMapsToItsCellOrToNone) {
    Grid* grid = MakeGrid();
    const PointCase& c = GetParam();
    const Node* n = grid->GetNodeFromWorldPoint(c.point);
    ASSERT_EQ(n != nullptr, c.found);
    if (!n) return;
    EXPECT_EQ(n->GridX, c.x);
    EXPECT_EQ(n->GridY, c.y);
}

// The grid spans x -5.5 .. 8.5 and z -5 .. 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPoint,
    ::testing::Values(PointCase{"CentreRoundsHalvesToEven", {1.5f, 0, 0}, true, 34, 24},
                      PointCase{"HeightIgnored", {1.5f, 7, 0}, true, 34, 24},
                      PointCase{"NearBottomLeftCorner", {-5.45f, 0, -5}, true, 0, 0},
                      PointCase{"BottomLeftEdge", {-5.5f, 0, -5}, true, 0, 0},
                      PointCase{"TopRightEdge", {8.5f, 0, 5}, true, 69, 49},
                      PointCase{"LeftOutside", {-5.51f, 0, 0}, false, 0, 0},
                      PointCase{"RightOutside", {8.51f, 0, 0}, false, 0, 0},
                      PointCase{"BelowOutside", {0, 0, -5.01f}, false, 0, 0},
                      PointCase{"AboveOutside", {0, 0, 5.01f}, false, 0, 0},
                      PointCase{"NaN", {NAN, 0, 0}, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

using GridLookups = EngineFixture;

TEST_F(GridLookups, NeighboursFollowTheLoopOrderAndStayInside) {
    Grid* grid = MakeGrid();
    const std::vector<Node*> inner = grid->GetNeighbours(*grid->At(5, 5), 1);
    std::vector<std::pair<int, int>> offsets;
    for (const Node* n : inner) offsets.emplace_back(n->GridX - 5, n->GridY - 5);
    // The x offset runs in the outer loop and y in the inner one, without the cell itself. The
    // order counts because it settles ties between cells that are otherwise equal.
    EXPECT_EQ(offsets, (std::vector<std::pair<int, int>>{
                           {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));
    // A corner keeps 3 of its 8 neighbours and a cell on the right edge 5. Range 2 gives the whole
    // 5 by 5 square less its centre, 24.
    EXPECT_EQ(grid->GetNeighbours(*grid->At(0, 0), 1).size(), 3u);
    EXPECT_EQ(grid->GetNeighbours(*grid->At(69, 10), 1).size(), 5u);
    EXPECT_EQ(grid->GetNeighbours(*grid->At(5, 5), 2).size(), 24u);
}

TEST_F(GridLookups, OctileDistanceCountsTenStraightAndFourteenDiagonal) {
    Grid* grid = MakeGrid();
    // Diagonal steps cover the shorter offset and straight ones the rest: from (0, 0) to (3, 1) is
    // one diagonal and two straight, 14 + 20 = 34.
    struct Case {
        int x1, y1, x2, y2, d;
    } cases[] = {{0, 0, 3, 1, 34}, {0, 0, 0, 0, 0}, {2, 2, 0, 0, 28}, {0, 5, 0, 0, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(grid->At(c.x1, c.y1)->GetDistance(*grid->At(c.x2, c.y2)), c.d);
        // The distance must be the same in both directions, whichever cell has the larger index.
        EXPECT_EQ(grid->At(c.x2, c.y2)->GetDistance(*grid->At(c.x1, c.y1)), c.d);
    }
}

TEST_F(GridLookups, NearestWalkableCellPrefersDistanceThenPenaltyThenNeighbourOrder) {
    // 5 x 5 cells of 1 unit, no blur: a blocked centre; the cell above it carries a floor
    // (raw 10), the diagonal below-left is bare (raw 0), everything else blocked.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            const glm::vec3 at(x + 0.5f, 0, y + 0.5f);
            if (x == 2 && y == 3)
                Floor(at, {0.9f, 0.9f});
            else if (!(x == 1 && y == 1))
                Obstacle(at, {0.9f, 0.9f});
        }
    Grid* grid =
        MakeGrid({.size = {5, 5}, .centre = {2.5f, 0, 2.5f}, .nodeRadius = 0.5f, .blur = 0});
    // Both walkable cells touch the centre. The floor above is 10 away and the bare diagonal 14,
    // so distance decides before the diagonal's lower penalty is considered.
    Node* centre = grid->At(2, 2);
    ASSERT_FALSE(centre->IsWalkable);
    EXPECT_EQ(grid->GetClosetNodeFromNode(nullptr, *centre, 1), grid->At(2, 3))
        << "straight before a cheaper diagonal";

    // From a corner the square must widen to range 2 before it finds a walkable cell.
    EXPECT_EQ(grid->GetClosetNodeFromNode(nullptr, *grid->At(4, 4), 1), grid->At(2, 3));
    // Here the first square already holds the bare cell (1, 1), so the search ends at range 1 and
    // never reaches the floor at (2, 3).
    EXPECT_EQ(grid->GetClosetNodeFromNode(nullptr, *grid->At(0, 0), 1), grid->At(1, 1));
}

// The square widens as long as it finds nothing, so the search must stop once it has outgrown the
// grid. Callers get null and have to expect it.
TEST_F(GridLookups, NearestWalkableCellIsNoneWhenNothingIsWalkable) {
    Obstacle({0, 0, 0}, {20, 20});
    Grid* grid = MakeGrid({.size = {3, 2}, .centre = {0, 0, 0}, .nodeRadius = 0.5f, .blur = 0});
    EXPECT_EQ(grid->GetClosetNodeFromNode(nullptr, *grid->At(0, 0), 1), nullptr);
}

}  // namespace
}  // namespace wm::test
