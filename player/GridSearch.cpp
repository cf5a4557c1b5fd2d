#include "player/GridSearch.h"

void GridSearch::Prepare(Grid& grid) {
    if (open.Capacity() != grid.MaxSize()) open = Heap<Node>(grid.MaxSize());
    open.Clear();
    sizeY = grid.GridSizeY();
    // A new stamp opens a new search; a wrapped one or another grid starts afresh.
    if (state.size() != static_cast<size_t>(grid.MaxSize()) || stamp >= kLastStamp) {
        state.assign(grid.MaxSize(), 0);
        stamp = 0;
    }
    ++stamp;
}

bool GridSearch::Search(Grid& grid, Node& start, Node& goal) {
    Prepare(grid);
    const uint32_t opened = stamp << 1, closed = opened | 1;
    // Costs count from 0 at the start. Left as an earlier search put it, the start's G cost
    // would shift every cost alike, and grow search after search toward overflow.
    start.GCost = 0;
    start.HCost = start.GetDistance(goal);
    open.Add(&start);
    state[Slot(start)] = opened;  // slots follow the grid's own x-major order
    const int sizeX = grid.GridSizeX();
    Node* cells = grid.Cells();
    // The neighbours of range 1 in the grid's order (x outer, y inner), with their steps.
    const int dxs[8] = {-1, -1, -1, 0, 0, 1, 1, 1}, dys[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    const int steps[8] = {14, 10, 14, 10, 10, 14, 10, 14};
    const ptrdiff_t offsets[8] = {-sizeY - 1, -sizeY,    -sizeY + 1, -1,
                                  1,          sizeY - 1, sizeY,      sizeY + 1};
    while (open.Count() > 0) {
        Node* current = open.RemoveFirst();
        const ptrdiff_t here = current - cells;
        state[here] = closed;
        if (current == &goal) return true;
        const int cx = current->GridX, cy = current->GridY;
        const bool edge = cx == 0 || cy == 0 || cx == sizeX - 1 || cy == sizeY - 1;
        for (int k = 0; k < 8; ++k) {
            if (edge) {
                const int x = cx + dxs[k], y = cy + dys[k];
                if (x < 0 || y < 0 || x >= sizeX || y >= sizeY) continue;
            }
            const ptrdiff_t slot = here + offsets[k];
            const uint32_t seen = state[slot];
            if (seen == closed) continue;
            Node* n = cells + slot;
            if (!n->IsWalkable) continue;
            // A node is in the open set exactly while this search has opened and not closed it.
            const bool inOpen = seen == opened;
            const int cost = current->GCost + steps[k] + n->Penalty;
            if (inOpen && cost >= n->GCost) continue;
            n->GCost = cost;
            n->Parent = current;
            if (inOpen) {
                open.Update(n);  // its H cost is this search's already
            } else {
                n->HCost = n->GetDistance(goal);
                state[slot] = opened;
                open.Add(n);
            }
        }
    }
    return false;
}

void GridSearch::RetracePath(const Node& start, const Node& goal, std::vector<glm::vec3>& out) {
    route.clear();
    for (const Node* n = &goal; n != &start && n; n = n->Parent) route.push_back(n);
    route.push_back(&start);
    route.push_back(&start);  // the doubled start closes the last run of directions
    Simplify(out);
}

void GridSearch::Simplify(std::vector<glm::vec3>& out) const {
    out.clear();
    glm::vec2 previous(0);
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const glm::vec2 direction(route[i]->GridX - route[i + 1]->GridX,
                                  route[i]->GridY - route[i + 1]->GridY);
        const glm::vec2 d = direction - previous;
        if (glm::dot(d, d) >= 1e-10f) out.push_back(route[i]->WorldPosition);
        previous = direction;
    }
}
