#include "player/GridSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kFirstBuckets = 256;  // covers any step of the scenes' grids without widening
constexpr int kEmpty = -1;

// Four neighbouring cells of a row of the bordered grid.
using Lanes = int __attribute__((vector_size(16)));

Lanes LoadLanes(const void* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

// Bit i set where lane i is all ones.
unsigned LaneBits(Lanes all) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(std::bit_cast<__m128i>(all))));
#else
    return (all[0] & 1) | (all[1] & 2) | (all[2] & 4) | (all[3] & 8);
#endif
}

// The three rows around a cell, as Weigh loads them: the last row starts a cell early so
// that no load reaches past the bordered grid. Its first lane, the fourth of the others
// and the cell itself are no neighbours.
constexpr unsigned kNeighbourLanes = 0xe57;
constexpr int kRowStart[3] = {-1, -1, -2};
constexpr int kLaneDx[12] = {-1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1};
constexpr int kLaneDy[12] = {-1, 0, 1, 2, -1, 0, 1, 2, -2, -1, 0, 1};
constexpr Lanes kRowSteps[3] = {{14, 10, 14, 0}, {10, 0, 10, 0}, {0, 14, 10, 14}};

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
    if (marks.size() != cells || stamp >= kLastStamp) {
        marks.assign(cells, 0);
        costs.assign(cells, 0);
        parent.assign(cells + 1, Parent{0, 0});  // the last, for a tie that is none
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

inline GridSearch::Ways GridSearch::Weigh(const int* entryCost, int here, int g, uint32_t opened,
                                   uint32_t closed) const {
    Ways ways{0, 0, {}};
    unsigned shut = 0, tied = 0;
    const Lanes isOpen = Lanes{} + static_cast<int>(opened), isClosed = Lanes{} + static_cast<int>(closed);
#pragma GCC unroll 3
    for (int row = 0; row < 3; ++row) {
        const int first = here + (row - 1) * stride + kRowStart[row];
        const Lanes entry = LoadLanes(entryCost + first);
        const Lanes mark = LoadLanes(&marks[first]), cost = LoadLanes(&costs[first]);
        const Lanes c = g + kRowSteps[row] + entry;
        const Lanes open = mark == isOpen;
        const Lanes unusable = (entry < 0) | (mark == isClosed);
        // No way in: blocked, closed, or open at no more than this way costs.
        shut |= LaneBits(unusable | (open & ~(c < cost))) << 4 * row;
        tied |= LaneBits(open & (c == cost) & ~unusable) << 4 * row;
        std::memcpy(&ways.cost[4 * row], &c, sizeof c);
    }
    ways.cheaper = ~shut & kNeighbourLanes;
    ways.tied = tied & kNeighbourLanes;
    return ways;
}

bool GridSearch::Search(Grid& grid, Node& start, Node& goal) {
    Prepare(grid);
    const uint32_t opened = stamp << 1, closed = opened | 1;
    const int w = stride;
    const int from = (start.GridX + 1) * w + start.GridY + 1;
    const int to = (goal.GridX + 1) * w + goal.GridY + 1;
    const int* entryCost = grid.EntryCosts().data();
    uint32_t* mark = marks.data();
    int* cost = costs.data();
    Parent* parents = parent.data();
    // Each lane's cell from the cell taken; the blocked border spares any bounds check.
    int offsets[13];
    for (int lane = 0; lane < 12; ++lane) offsets[lane] = kLaneDx[lane] * w + kLaneDy[lane];
    const int spare = static_cast<int>(parent.size()) - 1;
    // The estimates never fall below the one last taken (the octile estimate is consistent),
    // nor rise above it by more than a step, an entry cost and a step of the estimate.
    int lowest = Octile(goal.GridX - start.GridX, goal.GridY - start.GridY);
    int mask = static_cast<int>(buckets.size()) - 1;
    int* ring = buckets.data();
    Entry* queued = entries.data();
    int top = 0, taken = 0;
    mark[from] = opened;
    cost[from] = 0;
    queued[top] = {from, kEmpty};
    ring[lowest & mask] = top++;
    while (taken < top) {
        while (ring[lowest & mask] == kEmpty) ++lowest;
        int& head = ring[lowest & mask];
        const int here = queued[head].cell;
        head = queued[head].next;
        ++taken;
        if (mark[here] == closed) continue;  // left behind by a cheaper entry
        if (here == to) {
            mark[here] = closed;
            LeaveRoute(grid, from, to);
            return true;
        }
        if (static_cast<size_t>(top) + 8 > entries.size()) {
            entries.resize(entries.size() * 2);
            queued = entries.data();
        }
        const int cx = here / w, cy = here % w;  // bordered coordinates
        const int gx = goal.GridX + 1 - cx, gy = goal.GridY + 1 - cy;
        const int g = cost[here];
        const unsigned long long rank =
            static_cast<unsigned long long>(lowest) << 32 | static_cast<unsigned>(Octile(gx, gy));
        // Weighed before the cell is closed: its mark's store would hold up the rows' loads.
        const Ways ways = Weigh(entryCost, here, g, opened, closed);
        mark[here] = closed;
        // Most cells tie with one neighbour at most: the first is settled without a branch.
        offsets[12] = spare - here;
        Parent& first = parents[here + offsets[std::countr_zero(ways.tied | 1u << 12)]];
        const bool ahead = rank < first.rank;
        first.rank = ahead ? rank : first.rank;
        first.cell = ahead ? here : first.cell;
        for (unsigned tied = ways.tied & (ways.tied - 1); tied; tied &= tied - 1) {
            const int slot = here + offsets[std::countr_zero(tied)];
            if (rank < parents[slot].rank) parents[slot] = {rank, here};
        }
        // In the order of the lanes, as the neighbours' order has it.
        for (unsigned cheaper = ways.cheaper; cheaper; cheaper &= cheaper - 1) {
            const int lane = std::countr_zero(cheaper);
            const int slot = here + offsets[lane];
            const int c = ways.cost[lane];
            mark[slot] = opened;
            cost[slot] = c;
            parents[slot] = {rank, here};
            const int estimate = c + Octile(gx - kLaneDx[lane], gy - kLaneDy[lane]);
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
