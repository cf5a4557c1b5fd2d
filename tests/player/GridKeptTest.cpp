// The walkability grid's sampling kept across starts: a kept one builds the same grid cell by
// cell, a damaged one is sampled again, and any change to what the rays meet misses it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/Grid.h"
#include "player/GridScene.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// A cell's findings copied by value, so that a snapshot outlives the next RecreateGrid. Equality
// is exact, positions included: a kept sampling has to give the very same floats.
struct Cell {
    bool walkable;
    int penalty;
    glm::vec3 position;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::vector<Cell> CellsOf(Grid& grid) {
    std::vector<Cell> cells;
    for (int i = 0; i < grid.MaxSize(); ++i) {
        const Node& n = grid.Cells()[i];
        cells.push_back({n.IsWalkable, n.Penalty, n.WorldPosition});
    }
    return cells;
}

// The first cell where two grids differ, or -1.
int FirstDifference(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    // Grids of different sizes count as differing from the first cell, so callers need to test
    // only for -1.
    if (a.size() != b.size()) return 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return static_cast<int>(i);
    return -1;
}

// Build(false) casts the rays and serves as the reference; Build(true) goes through the cache
// folder. The tests compare the two cell by cell after changing the file or the scene in between.
class KeptGrid : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = FreshDataDir() + "/nav";
        // A floor with two obstacles and an untagged box the rays pass over.
        Floor({1.5f, 0, 0}, {14, 10});
        obstacle_ = Obstacle({0, 0, 0}, {1, 2});
        Obstacle({5, 0, 3}, {2, 1});
        Slab({-3, 0, -3}, {1, 1}, "Untagged", 2.0f);
        // The settings not given here make 14 x 10 units in cells of 0.2, so 70 x 50 = 3500 cells,
        // which the floor above covers exactly.
        grid_ = MakeGrid({.blur = 2});
    }
    void TearDown() override {
        // The cache's folder is static state, so it is reset here to keep later fixtures from
        // using this one's.
        NavMeshCache::SetFolder("");
        EngineFixture::TearDown();
    }

    // The grid built again, with its sampling kept or cast afresh.
    std::vector<Cell> Build(bool kept) {
        // Set on every build, so the outcome does not depend on which kind of build ran before.
        NavMeshCache::SetFolder(kept ? folder_ : "");
        grid_->RecreateGrid();
        return CellsOf(*grid_);
    }
    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> files;
        std::error_code ec;
        // With the error code overloads a folder that does not exist yet ends the loop at once and
        // gives an empty list instead of throwing.
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
            files.push_back(it->path());
        return files;
    }
    // The key the one kept file was written under, which names it.
    uint64_t KeptKey() const {
        const auto files = KeptFiles();
        // ASSERT_EQ cannot be used in a function that returns a value, so the test goes on after a
        // failure and the next line has to guard against an empty list.
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? 0 : std::stoull(files.front().stem().string(), nullptr, 16);
    }

    std::string folder_;
    GameObject* obstacle_ = nullptr;
    Grid* grid_ = nullptr;
};

TEST_F(KeptGrid, AKeptSamplingBuildsTheFreshGridCellByCellAndIsReadAtTheNextStart) {
    const std::vector<Cell> fresh = Build(false);
    EXPECT_TRUE(KeptFiles().empty()) << "nothing is kept without a folder";
    EXPECT_EQ(FirstDifference(Build(true), fresh), -1) << "the build that keeps it";
    const uint64_t key = KeptKey();
    EXPECT_EQ(FirstDifference(Build(true), fresh), -1) << "the build that reads it";
    // Still one file: an unchanged scene gives the same key, so the second build adds nothing.
    EXPECT_EQ(KeptFiles().size(), 1u);

    // What is kept is what is used: a file saying every cell is blocked blocks them all.
    NavMeshCache::Store(key, std::vector<unsigned char>(fresh.size(), 2));
    // The floor would give walkable cells if the rays were cast, so only a grid built from the
    // stored bytes passes.
    for (const Cell& c : Build(true)) ASSERT_FALSE(c.walkable);
}

TEST_F(KeptGrid, ADamagedOrMisfittingKeptSamplingIsCastAgainAndReplaced) {
    const std::vector<Cell> fresh = Build(true);
    const uint64_t key = KeptKey();
    // The scene stays the same throughout, so this path and key hold for every damage below.
    const fs::path file = KeptFiles().front();
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"a byte flipped", [&] {
             // Opened for both reading and writing, the file keeps its length and only its last
             // byte is replaced.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(-1, std::ios::end);
             f.put('\x7f');
         }},
        {"cut short", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"emptied", [&] { std::ofstream(file, std::ios::trunc); }},
        {"a cell beyond the three findings", [&] {
             // Store writes the file itself, so the contents are all that can give this one away.
             // The same goes for the next case, whose values are in range but one too few.
             NavMeshCache::Store(key, std::vector<unsigned char>(fresh.size(), 3));
         }},
        {"a sampling of another size", [&] {
             NavMeshCache::Store(key, std::vector<unsigned char>(fresh.size() - 1, 1));
         }},
    };
    for (const auto& [what, damage] : damages) {
        damage();
        // The first build must turn the damage down, and the second must match with whatever file
        // the first left. That file is also what the next damage works on.
        EXPECT_EQ(FirstDifference(Build(true), fresh), -1) << what;
        EXPECT_EQ(FirstDifference(Build(true), fresh), -1) << what << ": the file written again";
    }
}

TEST_F(KeptGrid, AnyChangeToWhatTheRaysMeetMissesTheKeptSampling) {
    struct Change {
        const char* what;
        std::function<void(GameObject&, Grid&)> apply;
    };
    // Each change has to alter the sampled cells. The quarter turn does so because the obstacle's
    // footprint is 1 x 2, not square.
    const Change changes[] = {
        {"an obstacle moved", [](GameObject& o, Grid&) { o.transform()->SetPosition({-2, 0.4f, 1}); }},
        {"an obstacle turned", [](GameObject& o, Grid&) { o.transform()->SetEulerAngles({0, 90, 0}); }},
        {"an obstacle scaled", [](GameObject& o, Grid&) { o.transform()->SetLocalScale({2, 1, 1}); }},
        {"an obstacle retagged", [](GameObject& o, Grid&) { o.SetTag("Untagged"); }},
        {"an obstacle's collider off", [](GameObject& o, Grid&) { o.GetComponent<Collider>()->SetEnabled(false); }},
        {"an obstacle inactive", [](GameObject& o, Grid&) { o.SetActive(false); }},
        {"an obstacle on the layer rays leave out",
         [](GameObject& o, Grid&) { o.SetLayer(Physics::IgnoreRaycastLayer); }},
        {"an obstacle a trigger while queries leave triggers out",
         [](GameObject& o, Grid&) {
             // The setting affects only triggers, so the collider must become one as well before
             // the rays pass it by.
             Physics::SetQueriesHitTriggers(false);
             o.GetComponent<Collider>()->SetIsTrigger(true);
         }},
        {"the grid moved", [](GameObject&, Grid& g) { g.gridCenter.x += 0.5f; }},
        {"the grid's tags", [](GameObject&, Grid& g) { g.GridTags = {"A*Walkable"}; }},
    };
    const glm::vec3 centre = grid_->gridCenter;
    const std::vector<std::string> tags = grid_->GridTags;
    for (const Change& c : changes) {
        // Each change made to a scene whose sampling was just kept.
        GameObject* o = Obstacle({-3, 0, 2}, {1, 2});
        // Keeps the sampling of the unchanged scene, the one a key blind to the change would
        // wrongly find again below.
        Build(true);
        const std::vector<Cell> before = Build(false);
        c.apply(*o, *grid_);
        const std::vector<Cell> fresh = Build(false);
        // Without a visible difference the next check would prove nothing, since a stale sampling
        // would match too.
        ASSERT_NE(FirstDifference(fresh, before), -1) << c.what << " changes the grid";
        EXPECT_EQ(FirstDifference(Build(true), fresh), -1) << c.what;
        // Takes this round's obstacle out and puts the grid's settings back, so the next change
        // starts from the same scene with a new obstacle.
        o->SetActive(false);
        grid_->gridCenter = centre;
        grid_->GridTags = tags;
    }
}

}  // namespace
}  // namespace wm::test
