#pragma once
// The A* search over a walkability grid, with buffers kept between searches so that a
// search allocates nothing once they have grown to the grid's size.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "player/Grid.h"
#include "player/Node.h"

class GridSearch {
public:
    // A* from start to goal, both walkable cells of grid; true when the goal was reached.
    // The route is left in the Parent links of its nodes, from goal back to start.
    bool Search(Grid& grid, Node& start, Node& goal);

    // The route from goal back to start, reduced to its turning points (goal first).
    void RetracePath(const Node& start, const Node& goal, std::vector<glm::vec3>& out);

private:
    // A cell waiting in the open list's bucket of its estimate, linked to the next in it.
    struct Entry {
        int cell;
        int next;
    };
    // The cell a cell was reached from, with that cell's rank: its F cost, then its H cost.
    // Of the cheapest ways in, the one from the best-ranked cell is kept, so that a route
    // takes its diagonal steps together and its straight ones together, not in a zigzag.
    struct Parent {
        unsigned long long rank;
        int cell;
    };

    // The ways into the neighbours of a cell just taken, weighed together: bit
    // 4 * row + lane for the neighbour at row - 1, lane - 1 (lane - 2 in the last row).
    struct Ways {
        unsigned cheaper;  // reached more cheaply than before, or for the first time
        unsigned tied;     // reached at the cost it has already
        int cost[12];
    };
    Ways Weigh(const int* entryCost, int here, int g, uint32_t opened, uint32_t closed) const;

    void Prepare(Grid& grid);
    void Widen(int lowest, int span);
    void LeaveRoute(Grid& grid, int start, int goal) const;
    void Simplify(std::vector<glm::vec3>& out) const;

    // Per cell of the bordered layout of Grid::EntryCosts().
    // What this search knows of a cell: its mark (the search's stamp * 2 while open, + 1 once
    // closed, anything else new) and its cost so far, apart so that a row of each loads whole.
    std::vector<uint32_t> marks;
    std::vector<int> costs;
    std::vector<Parent> parent;
    uint32_t stamp = 0;
    static constexpr uint32_t kLastStamp = 0x7fffffff;
    // The open list: a ring of buckets by estimate (F cost), each a stack of entries, so
    // that the newest of the lowest estimate, the one furthest along, leaves first. A cell
    // queued again at a lower estimate leaves its older entry behind, skipped once closed.
    std::vector<int> buckets;
    std::vector<Entry> entries;
    int stride = 0;
    std::vector<const Node*> route;
};
