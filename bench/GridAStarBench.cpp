// The grid path finder's A* search against Boost Graph's astar_search on the same default
// 70 x 50 grid (a furnished floor: tagged floor, bare ground, walls with doorways, blurred
// penalties), the same entry costs and the same octile estimate, over the same 64 queries.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "player/Grid.h"
#include "player/GridSearch.h"

namespace {

// The tag serves as the object's name too, and the size goes to the collider, not to the
// transform's scale.
void Box(const glm::vec3& centre, const glm::vec3& size, const char* tag) {
    wm::GameObject* o = wm::GameObject::Create(tag);
    o->SetTag(tag);
    o->transform()->SetPosition(centre);
    o->AddComponent<wm::BoxCollider>()->size = size;
}

// The default grid (14 x 10 units at (1.5, 0, 0), 0.2 cells) over a furnished floor.
Grid* FurnishedGrid() {
    wm::Runtime::ResetAll();
    // The floor spans x from -6 to 4 with its top at height 0, while the grid spans x from -5.5 to
    // 8.5.
    Box({-1, -0.05f, 0}, {10, 0.1f, 10}, "A*Walkable");  // the right third is bare ground
    Box({0, 0.5f, -1}, {0.2f, 1, 7}, "A*Unwalkable");    // a wall with a doorway at the top
    Box({4, 0.5f, 1}, {0.2f, 1, 7}, "A*Unwalkable");     // one with a doorway at the bottom
    Box({-3, 0.5f, 2}, {3, 1, 0.2f}, "A*Unwalkable");
    // A row of six boxes, at x = -4.5, -2.9 and so on up to 3.5.
    for (int i = 0; i < 6; ++i)
        Box({-4.5f + i * 1.6f, 0.4f, -3.5f}, {0.6f, 0.8f, 0.6f}, "A*Unwalkable");
    Box({6.5f, 0.4f, 2.5f}, {1.2f, 0.8f, 1.2f}, "A*Unwalkable");
    // The grid comes last, once the colliders that shape it are in place.
    return wm::GameObject::Create("Grid")->AddComponent<Grid>();
}

struct Query {
    Node* start;
    Node* goal;
};

struct Fixture {
    Grid* grid = nullptr;
    std::vector<Query> queries;
    std::vector<int> costs;  // the cheapest entry-cost sum of each query, from our search
};

// Follows the Parent links from the goal back, so it must run right after a successful search of
// the same pair, before another search rewrites them. Each node but the start adds its step and
// its own penalty: a step of 10 into penalty 5, then one of 14 into penalty 0, cost 29.
int RouteCost(const Node& start, const Node& goal) {
    int cost = 0;
    for (const Node* n = &goal; n != &start; n = n->Parent)
        cost += n->GetDistance(*n->Parent) + n->Penalty;
    return cost;
}

// Built on the first call and then shared, so both searches face the same grid and pairs. The
// queries point into the grid, which must stay alive between the benchmarks.
Fixture& Shared() {
    static Fixture f = [] {
        Fixture made;
        made.grid = FurnishedGrid();
        std::vector<Node*> walkable;
        for (int x = 0; x < made.grid->GridSizeX(); ++x)
            for (int y = 0; y < made.grid->GridSizeY(); ++y)
                if (made.grid->At(x, y)->IsWalkable) walkable.push_back(made.grid->At(x, y));
        // A fixed seed and a plain remainder give the same draws with any standard library, which
        // the library's distributions would not promise.
        std::mt19937 rng(7);
        GridSearch search;
        while (made.queries.size() < 64) {
            Node* a = walkable[rng() % walkable.size()];
            Node* b = walkable[rng() % walkable.size()];
            // Keeps only pairs far enough apart and connected. The search runs last in the test,
            // so the links RouteCost reads below are this pair's.
            if (a->GetDistance(*b) < 300 || !search.Search(*made.grid, *a, *b)) continue;
            made.queries.push_back({a, b});
            made.costs.push_back(RouteCost(*a, *b));
        }
        return made;
    }();
    return f;
}

void BM_GridAStar(benchmark::State& state) {
    Fixture& f = Shared();
    GridSearch search;
    // Lets the search object do its first-use allocations before counting starts.
    for (const Query& q : f.queries) search.Search(*f.grid, *q.start, *q.goal);  // warm-up
    // The count is for the whole process, so nothing else that allocates should come between the
    // two readings.
    const long long before = AllocationCount();
    size_t i = 0;
    for (auto _ : state) {
        const Query& q = f.queries[i++ % f.queries.size()];
        benchmark::DoNotOptimize(search.Search(*f.grid, *q.start, *q.goal));
    }
    const long long allocated = AllocationCount() - before;
    state.counters["allocs_per_query"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    // Checked outside the timed loop. Each pair is searched again, because the nodes hold only the
    // latest route.
    for (size_t k = 0; k < f.queries.size(); ++k) {
        search.Search(*f.grid, *f.queries[k].start, *f.queries[k].goal);
        if (RouteCost(*f.queries[k].start, *f.queries[k].goal) != f.costs[k])
            state.SkipWithError("cost changed");
    }
}
BENCHMARK(BM_GridAStar);

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, int>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Thrown to leave Boost's search at the goal, as it would otherwise go on through all reachable
// vertices.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    // Boost calls this when a vertex leaves the queue, not when it is first discovered; stopping
    // at discovery could keep a dearer route.
    void examine_vertex(Vertex u, const Graph&) {
        if (u == goal_) throw FoundGoal{};
    }

private:
    Vertex goal_;
};

class Octile : public boost::astar_heuristic<Graph, int> {
public:
    Octile(const Grid& grid, Vertex goal) : sizeY_(grid.GridSizeY()), goal_(goal) {}
    // A vertex number is x * sizeY + y, so with 50 rows vertex 153 is x 3, y 3. Offsets of 7 and 3
    // give 14 * 3 + 10 * 4 = 82.
    int operator()(Vertex v) const {
        const int dx = std::abs(static_cast<int>(v / sizeY_) - static_cast<int>(goal_ / sizeY_));
        const int dy = std::abs(static_cast<int>(v % sizeY_) - static_cast<int>(goal_ % sizeY_));
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    }

private:
    size_t sizeY_;
    Vertex goal_;
};

// The same grid as a graph: an edge to every walkable neighbour, weighing the step plus
// the neighbour's penalty, as our search prices entering a cell.
Graph GridGraph(Grid& grid) {
    const int sy = grid.GridSizeY();
    // Blocked cells keep a vertex without edges, so numbers follow from the coordinates alone.
    Graph g(grid.MaxSize());
    for (int x = 0; x < grid.GridSizeX(); ++x)
        for (int y = 0; y < sy; ++y) {
            Node* from = grid.At(x, y);
            if (!from->IsWalkable) continue;
            for (Node* n : grid.GetNeighbours(*from, 1))
                if (n->IsWalkable)
                    boost::add_edge(x * sy + y, n->GridX * sy + n->GridY,
                                    from->GetDistance(*n) + n->Penalty, g);
        }
    return g;
}

void BM_BoostGraphAStar(benchmark::State& state) {
    Fixture& f = Shared();
    const Graph g = GridGraph(*f.grid);
    const size_t n = boost::num_vertices(g);
    const int sy = f.grid->GridSizeY();
    // Allocated once outside the timed loop; Boost sets them anew for each search, and that is
    // part of its measured time.
    std::vector<Vertex> predecessor(n);
    std::vector<int> distance(n), estimate(n);
    std::vector<boost::default_color_type> colour(n);
    const auto vertexOf = [sy](const Node* node) {
        return static_cast<Vertex>(node->GridX * sy + node->GridY);
    };
    const auto run = [&](const Query& q) {
        const Vertex goal = vertexOf(q.goal);
        try {
            boost::astar_search(g, vertexOf(q.start), Octile(*f.grid, goal),
                                boost::visitor(GoalVisitor(goal))
                                    .predecessor_map(predecessor.data())
                                    .distance_map(distance.data())
                                    .rank_map(estimate.data())
                                    .color_map(colour.data()));
        } catch (const FoundGoal&) {
        }
        // The maps live outside the search, so the goal's distance survives the exception that
        // ended it.
        return distance[goal];
    };
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(run(f.queries[i++ % f.queries.size()]));
    // Equal costs on all pairs show that both searches solved the same problem.
    for (size_t k = 0; k < f.queries.size(); ++k)
        if (run(f.queries[k]) != f.costs[k]) state.SkipWithError("Boost found another path length");
}
BENCHMARK(BM_BoostGraphAStar);

}  // namespace
