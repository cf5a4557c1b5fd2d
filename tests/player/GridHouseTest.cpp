// The path finder as the house places it: a grid over the house's floors that reads walls and
// furniture as blocked, and a route for every footstep trail that keeps to the doorways and
// ends at the trail's target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chapters/house/ReferenceManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/Grid.h"
#include "player/HighlightedPathLine.h"
#include "player/PathController.h"
#include "support/HouseSceneFixture.h"

namespace {

class GridInHouse : public wm::test::HouseSceneFixture {
protected:
    static Grid& TheGrid() { return *Grid::Me(); }
    static const Node& CellAt(float x, float z) {
        const Node* n = TheGrid().GetNodeFromWorldPoint({x, 0, z});
        if (!n) throw std::runtime_error("off the grid");
        return *n;
    }
    // Whether a hit is at the end of its obstacle's long side: a route may shave a door's
    // jamb by a cell's corner, as diagonal steps cut corners, but not go through a wall.
    static bool AtAnEnd(const wm::RaycastHit& hit) {
        const wm::Bounds box = hit.collider->bounds();
        const int axis = box.extents.x > box.extents.z ? 0 : 2;
        const float along = hit.point[axis] - box.center[axis];
        return box.extents[axis] - std::abs(along) < 0.15f;
    }
    // How near a walkable cell's centre comes to a point on the floor.
    static float NearestWalkable(glm::vec2 point) {
        float best = 1e9f;
        Grid& grid = TheGrid();
        for (int i = 0; i < grid.MaxSize(); ++i) {
            const Node& n = grid.Cells()[i];
            if (n.IsWalkable)
                best = std::min(best, glm::distance(point, glm::vec2(n.WorldPosition.x, n.WorldPosition.z)));
        }
        return best;
    }
    // A route between two points, as the drawings get it.
    std::optional<std::vector<glm::vec3>> Route(glm::vec3 from, glm::vec3 to) {
        std::optional<std::vector<glm::vec3>> answer;
        PathController::Me()->RequestPath(from, to, [&](const std::vector<glm::vec3>& path, bool ok) {
            answer = ok ? path : std::vector<glm::vec3>{};
        });
        for (int i = 0; i < 5 && !answer; ++i) Frames(1);
        return answer;
    }
};

TEST_F(GridInHouse, TheGridReadsTheFloorsAsWalkableAndWallsAndFurnitureAsBlocked) {
    ASSERT_NE(Grid::Me(), nullptr);
    ASSERT_NE(PathController::Me(), nullptr);
    EXPECT_EQ(TheGrid().GridSizeX(), 120);
    EXPECT_EQ(TheGrid().GridSizeY(), 180);
    struct Spot {
        const char* what;
        float x, z;
        bool walkable;
    };
    const Spot spots[] = {
        {"kitchen floor", -8.5f, -25.0f, true},       {"living room floor", 2.0f, -5.0f, true},
        {"bathroom floor", -8.0f, -8.0f, true},        {"kids room floor", 0.0f, -25.0f, true},
        {"baby room door", -8.0f, -22.5f, true},       {"living room door", -4.0f, -18.5f, true},
        {"mother's room door", 8.0f, -22.5f, true},    {"front door", 8.0f, 3.9f, true},
        {"kitchen counter", -11.4f, -27.0f, false},    {"sofa", 4.0f, -12.0f, false},
        {"tub", -10.8f, -10.5f, false},                {"cradle", -8.45f, -20.4f, false},
        {"fridge", -11.4f, -23.4f, false},             {"baby room's east wall", -4.0f, -16.0f, false},
        {"bathroom's north wall", -8.0f, -4.06f, false}, {"kitchen's west wall", -11.94f, -26.0f, false},
        {"living room's north wall", 2.0f, 3.94f, false},
    };
    for (const Spot& s : spots) EXPECT_EQ(CellAt(s.x, s.z).IsWalkable, s.walkable) << s.what;
    // Routes keep off the obstacles: the cells beside the counter cost more than the
    // middle of the kitchen.
    EXPECT_GT(CellAt(-10.7f, -27.0f).Penalty, CellAt(-8.5f, -25.0f).Penalty);
}

// Every trail's route: found, through doorways and not through walls or big furniture, and
// ending as near its target as the floor lets it.
TEST_F(GridInHouse, EveryTrailsRouteKeepsToTheDoorwaysAndEndsAtItsTarget) {
    const auto& trails = ReferenceManager::Instance()->levelPaths;
    ASSERT_EQ(trails.size(), 79u);
    for (const auto& trail : trails) {
        auto* drawing = trail->GetComponentInChildren<HighlightedPathLine>(true);
        ASSERT_NE(drawing, nullptr) << trail->name();
        ASSERT_NE(drawing->target, nullptr) << trail->name();
        const glm::vec3 from = drawing->transform()->position(), to = drawing->target->transform()->position();
        const auto route = Route(from, to);
        ASSERT_TRUE(route.has_value()) << trail->name() << " was not answered";
        ASSERT_GE(route->size(), 2u) << trail->name() << " found no route";
        const glm::vec2 end(route->front().x, route->front().z), target(to.x, to.z);
        EXPECT_LT(glm::distance(end, target), NearestWalkable(target) + 0.3f)
            << trail->name() << " ends away from " << drawing->target->name();
        for (size_t i = 0; i + 1 < route->size(); ++i) {
            glm::vec3 a = (*route)[i], b = (*route)[i + 1];
            a.y = b.y = 1.0f;
            const float length = glm::distance(a, b);
            if (length < 1e-3f) continue;
            for (const wm::RaycastHit& hit : wm::Physics::RaycastAll(a, (b - a) / length, length)) {
                const wm::GameObject* crossed = hit.collider->gameObject();
                if (crossed->tag() != "A*Unwalkable") continue;
                EXPECT_TRUE(AtAnEnd(hit)) << trail->name() << " crosses " << crossed->path() << " after point " << i;
            }
        }
    }
}

}  // namespace
