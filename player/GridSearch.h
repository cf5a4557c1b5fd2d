#pragma once
// The A* search over a walkability grid, with buffers kept between searches so that a
// search allocates nothing once they have grown to the grid's size.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "player/Grid.h"
#include "player/Heap.h"
#include "player/Node.h"

class GridSearch {
public:
    // A* from start to goal, both walkable cells of grid; true when the goal was reached.
    // The route is left in the nodes' Parent links.
    bool Search(Grid& grid, Node& start, Node& goal);

    // The route from goal back to start, reduced to its turning points (goal first).
    void RetracePath(const Node& start, const Node& goal, std::vector<glm::vec3>& out);

private:
    void Prepare(Grid& grid);
    size_t Slot(const Node& n) const { return static_cast<size_t>(n.GridX) * sizeY + n.GridY; }
    void Simplify(std::vector<glm::vec3>& out) const;

    Heap<Node> open{0};
    // Per cell: this search's stamp * 2 while open, + 1 once closed; anything else is new.
    std::vector<uint32_t> state;
    uint32_t stamp = 0;
    static constexpr uint32_t kLastStamp = 0x7fffffff;
    int sizeY = 0;
    std::vector<const Node*> route;
};
