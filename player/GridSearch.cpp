#include "player/GridSearch.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFirstBuckets = 256;  // covers any step of the scenes' grids without widening
constexpr int kEmpty = -1;

// Octile distance in grid steps: 10 per straight step, 14 per diagonal one.
int Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return 10 * (dx + dy) - 6 * std::min(dx, dy);
}

}  // namespace

void GridSearch::Prepare(Grid& grid) {
    stride = grid.GridSizeY() + 2;
    const size_t cells = grid.EntryCosts().size();
    // A new stamp opens a new search; a wrapped one or another grid's size starts afresh.
    if (reach.size() != cells || stamp >= kLastStamp) {
        reach.assign(cells, Reach{0, 0});
        parent.assign(cells, Parent{0, 0});
        stamp = 0;
    }
    ++stamp;
    if (buckets.empty()) buckets.resize(kFirstBuckets);
    std::fill(buckets.begin(), buckets.end(), kEmpty);
    if (entries.empty()) entries.resize(kFirstBuckets);
}

// Makes the ring hold estimates from lowest to lowest + span. Each bucket's estimate lies in
// the old ring's window, so its stack moves whole into its place in the wider ring.
void GridSearch::Widen(int lowest, int span) {
    const std::vector<int> old = buckets;
    const int oldMask = static_cast<int>(old.size()) - 1;
    size_t size = old.size();
    while (size <= static_cast<size_t>(span)) size *= 2;
    buckets.assign(size, kEmpty);
    const int mask = static_cast<int>(size) - 1;
    for (int b = 0; b <= oldMask; ++b) buckets[(lowest + ((b - lowest) & oldMask)) & mask] = old[b];
}

bool GridSearch::Search(Grid& grid, Node& start, Node& goal) {
    Prepare(grid);
    const uint32_t opened = stamp << 1, closed = opened | 1;
    const int w = stride;
    const int from = (start.GridX + 1) * w + start.GridY + 1;
    const int to = (goal.GridX + 1) * w + goal.GridY + 1;
    const int* entryCost = grid.EntryCosts().data();
    Reach* known = reach.data();
    Parent* parents = parent.data();
    // The neighbours of range 1 in the grid's order (x outer, y inner), with their steps;
    // the blocked border spares the loop any bounds check.
    const int dxs[8] = {-1, -1, -1, 0, 0, 1, 1, 1}, dys[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    const int steps[8] = {14, 10, 14, 10, 10, 14, 10, 14};
    const int offsets[8] = {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1};
    // The estimates never fall below the one last taken (the octile estimate is consistent),
    // nor rise above it by more than a step, an entry cost and a step of the estimate.
    int lowest = Octile(goal.GridX - start.GridX, goal.GridY - start.GridY);
    int mask = static_cast<int>(buckets.size()) - 1;
    int* ring = buckets.data();
    Entry* queued = entries.data();
    int top = 0, taken = 0;
    known[from] = {opened, 0};
    queued[top] = {from, kEmpty};
    ring[lowest & mask] = top++;
    while (taken < top) {
        while (ring[lowest & mask] == kEmpty) ++lowest;
        int& head = ring[lowest & mask];
        const int here = queued[head].cell;
        head = queued[head].next;
        ++taken;
        if (known[here].mark == closed) continue;  // left behind by a cheaper entry
        known[here].mark = closed;
        if (here == to) {
            LeaveRoute(grid, from, to);
            return true;
        }
        if (static_cast<size_t>(top) + 8 > entries.size()) {
            entries.resize(entries.size() * 2);
            queued = entries.data();
        }
        const int cx = here / w, cy = here % w;  // bordered coordinates
        const int gx = goal.GridX + 1 - cx, gy = goal.GridY + 1 - cy;
        const int g = known[here].cost;
        const unsigned long long rank =
            static_cast<unsigned long long>(lowest) << 32 | static_cast<unsigned>(Octile(gx, gy));
#pragma GCC unroll 8  // the constant steps and offsets fold into each copy
        for (int k = 0; k < 8; ++k) {
            const int slot = here + offsets[k];
            const uint32_t seen = known[slot].mark;
            if (seen == closed) continue;
            const int entry = entryCost[slot];
            if (entry < 0) continue;
            const int c = g + steps[k] + entry;
            if (seen == opened && c >= known[slot].cost) {
                if (c == known[slot].cost && rank < parents[slot].rank) parents[slot] = {rank, here};
                continue;
            }
            known[slot] = {opened, c};
            parents[slot] = {rank, here};
            const int estimate = c + Octile(gx - dxs[k], gy - dys[k]);
            if (estimate - lowest > mask) {
                Widen(lowest, estimate - lowest);
                mask = static_cast<int>(buckets.size()) - 1;
                ring = buckets.data();
            }
            int& bucket = ring[estimate & mask];
            queued[top] = {slot, bucket};
            bucket = top++;
        }
    }
    return false;
}

void GridSearch::LeaveRoute(Grid& grid, int start, int goal) const {
    const int w = stride, sizeY = grid.GridSizeY();
    Node* nodes = grid.Cells();
    const auto node = [&](int slot) { return nodes + (slot / w - 1) * sizeY + slot % w - 1; };
    for (int slot = goal; slot != start; slot = parent[slot].cell)
        node(slot)->Parent = node(parent[slot].cell);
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
