#include "player/GridSearch.h"

#include <algorithm>

void GridSearch::Prepare(Grid& grid) {
    if (open.Capacity() != grid.MaxSize()) open = Heap<Node>(grid.MaxSize());
    open.Clear();
    if (closed.size() != static_cast<size_t>(grid.MaxSize()) || sizeY != grid.GridSizeY() || ++stamp == 0) {
        closed.assign(grid.MaxSize(), 0);
        stamp = 1;
    }
    sizeY = grid.GridSizeY();
}

bool GridSearch::Search(Grid& grid, Node& start, Node& goal) {
    Prepare(grid);
    // The start keeps the G cost an earlier search left: every cost shifts alike.
    open.Add(&start);
    while (open.Count() > 0) {
        Node* current = open.RemoveFirst();
        closed[Slot(*current)] = stamp;
        if (current == &goal) return true;
        grid.GetNeighbours(*current, 1, neighbours);
        for (Node* n : neighbours) {
            if (!n->IsWalkable || IsClosed(*n)) continue;
            const int cost = current->GCost + current->GetDistance(*n) + n->Penalty;
            const bool inOpen = open.Contains(n);
            if (cost >= n->GCost && inOpen) continue;
            n->GCost = cost;
            n->HCost = n->GetDistance(goal);
            n->Parent = current;
            if (inOpen)
                open.Update(n);
            else
                open.Add(n);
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
        const glm::vec2 direction(route[i]->GridX - route[i + 1]->GridX, route[i]->GridY - route[i + 1]->GridY);
        const glm::vec2 d = direction - previous;
        if (glm::dot(d, d) >= 1e-10f) out.push_back(route[i]->WorldPosition);
        previous = direction;
    }
}
