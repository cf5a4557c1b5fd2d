#pragma once
// The walkability grid of a scene: square cells over the floor, sampled once by downward
// rays (their findings kept across starts beside the navigation meshes), with box-blurred
// movement penalties that keep routes away from obstacles.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "player/Node.h"
#include "player/TemporalSingleton.h"

// Which cells the editor debug view draws; flags.
enum GridGizmosDebugMode { WalkableGrid = 1, UnwalkableGrid = 2, Weights = 4 };

class Grid : public TemporalSingleton<Grid> {
    WM_COMPONENT(Grid, TemporalSingleton<Grid>)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<std::string> GridTags{"A*Walkable", "A*Unwalkable"};
    int debugMode = 0;
    glm::vec2 gridSize{14, 10};
    glm::vec3 gridCenter{1.5f, 0, 0};
    float nodeRadius = 0.1f;
    int obstacleProximityPenalty = 30;
    int blurPenaltyIterations = 5;

    int MaxSize() const { return gridSizeX * gridSizeY; }
    const glm::vec3& GridCenter() const { return gridCenter; }
    float NodeDiameter() const { return nodeDiameter; }
    int GridSizeX() const { return gridSizeX; }
    int GridSizeY() const { return gridSizeY; }
    int PenaltyMin() const { return penaltyMin; }
    int PenaltyMax() const { return penaltyMax; }

    void Create();
    void RecreateGrid() { Create(); }

    // The cell at (x, y), or null outside the grid.
    Node* At(int x, int y) {
        if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY) return nullptr;
        return &gridArray[static_cast<size_t>(x) * gridSizeY + y];
    }
    // Every cell, x-major: cell (x, y) at x * GridSizeY() + y.
    Node* Cells() { return gridArray.data(); }
    // What entering each cell costs beyond the step (its penalty), or -1 where it is blocked,
    // with a blocked border around the grid: cell (x, y) at (x + 1) * (GridSizeY() + 2) + y + 1.
    // Kept by Create and BlurPenaltyMap, the only writers of the cells.
    const std::vector<int>& EntryCosts() const { return entryCosts; }
    // The cell containing a world point (its height ignored), or null outside the grid.
    Node* GetNodeFromWorldPoint(const glm::vec3& worldPoint);
    // The cells of the square of side 2 * range + 1 around node, without it, in x-major order.
    std::vector<Node*> GetNeighbours(const Node& node, int range);
    void GetNeighbours(const Node& node, int range, std::vector<Node*>& out);
    // The walkable cell nearest to endNode, or null when the grid has none.
    Node* GetClosetNodeFromNode(const Node* startNode, const Node& endNode, int range);

    void BlurPenaltyMap(int blurSize);

protected:
    void Init() override { Create(); }

private:
    void Initialize();
    void Sample();
    glm::vec3 CellCentre(int x, int y) const;
    std::vector<unsigned char> KeptOrCast() const;
    uint64_t SampleKey() const;
    std::vector<unsigned char> CastRays() const;
    int RawPenaltyAt(int x, int y) const;
    void PackEntryCosts();

    std::vector<Node> gridArray;  // x-major: index x * gridSizeY + y
    std::vector<int> entryCosts;
    float nodeDiameter = 0.2f;
    int gridSizeX = 0, gridSizeY = 0;
    int penaltyMin = 0, penaltyMax = 0;
};
