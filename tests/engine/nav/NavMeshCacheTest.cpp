// Navigation meshes kept across starts: a kept mesh walks the same paths as a fresh build,
// a damaged or foreign file is built again, and a change to anything the build reads misses.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// A floor with a solid wall across its middle and a carved crate beside the wall's end.
std::string Room(int floorWidth) {
    // The floor's box is 1 high with its centre at y -0.5, so its top lies at y 0, the height the
    // trips start and end at. The wall is 12 wide round x -1 and so covers x from -7 to 5; on the
    // 20-wide floor, which ends at x -10 and 10, that leaves a gap of 3 on one side and 5 on the
    // other.
    return R"([
  {"name": "Floor", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [)" +
           std::to_string(floorWidth) + R"(, 1, 20]}}, {"type": "NavMeshStatic"}]},
  {"name": "Wall", "position": [-1, 1, 0],
   "components": [{"type": "BoxCollider", "fields": {"size": [12, 2, 1]}},
                  {"type": "NavMeshStatic", "fields": {"area": 1}}]},
  {"name": "Crate", "position": [7, 0.5, 2],
   "components": [{"type": "NavMeshObstacle", "fields": {"shape": 1, "size": [1, 1, 1]}}]}
])";
}
const std::string kRoom = Room(20);
// The same room with a floor a little wider.
const std::string kWiderRoom = Room(21);

using Path = std::vector<glm::vec3>;

// The cache folder and the log sink belong to the engine as a whole and not to a test, so the
// fixture gives each test a folder under its own fresh data directory and puts both settings back
// at the end.
class KeptMeshes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = FreshDataDir() + "/nav";
        NavMesh::SetCacheFolder(folder_);
    }
    void TearDown() override {
        NavMesh::SetCacheFolder("");
        Log::SetSink({});
        EngineFixture::TearDown();
    }

    // Each trip in a world of its own, so that every one of them gets its mesh at the start.
    static std::vector<Path> Paths(const std::string& scene) {
        // All three trips cross z 0, the line the wall stands on. The first would meet the wall at
        // x -5 and the last at x 0, so both have to bend round an end; the second crosses at x 8,
        // beyond the wall's end at x 5.
        const std::pair<glm::vec3, glm::vec3> trips[] = {
            {{-5, 0, -5}, {-5, 0, 5}},  // round the wall's open end, past the crate
            {{8, 0, -8}, {8, 0, 8}},    // past the crate
            {{-9, 0, 9}, {9, 0, -9}},   // corner to corner
        };
        std::vector<Path> paths;
        for (const auto& [from, to] : trips) {
            // Callers choose the cache folder before they call Paths, so that setting has to
            // outlive this reset; only the world of the trip before must go.
            Runtime::ResetAll();
            ObjectSerializer::Load(ObjectSerializer::Parse(scene, "room"), nullptr, World::activeScene(), "room");
            GameObject* o = GameObject::Create("Walker");
            o->transform()->SetPosition(from);
            auto* agent = o->AddComponent<NavMeshAgent>();
            EXPECT_TRUE(agent->SetDestination(to));
            // The path may take some frames to come. Thirty is the limit, so a path that stays
            // pending makes a comparison fail instead of hanging the test.
            for (int i = 0; i < 30 && agent->pathPending(); ++i) Frames(1);
            paths.push_back(agent->pathCorners());
        }
        return paths;
    }
    static std::vector<Path> FreshPaths(const std::string& scene) {
        const std::string folder = NavMeshCache::folder();
        // Without a folder each trip has to build its mesh, which gives the paths that the kept
        // meshes are measured against. The old folder goes back afterwards, so a test may call
        // this before or between runs that do keep their meshes.
        NavMesh::SetCacheFolder("");
        auto paths = Paths(scene);
        NavMesh::SetCacheFolder(folder);
        return paths;
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        // With an error code a folder that is missing, or is no folder, gives an empty list
        // instead of an exception; the first test counts on this before anything has been written.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder_, ec)) files.push_back(entry.path());
        return files;
    }
    // The warnings logged while `run` runs.
    static std::vector<std::string> Warnings(const std::function<void()>& run) {
        std::vector<std::string> lines;
        // The sink writes into a local list, so it must be taken off again before the list is
        // returned. Errors count as well as warnings, since only Info is left out.
        Log::SetSink([&](Log::Level level, std::string_view text) {
            if (level != Log::Level::Info) lines.emplace_back(text);
        });
        run();
        Log::SetSink({});
        return lines;
    }
    // A file replaced under the same name shows by its inode even if its bytes are equal, which
    // comparing contents would miss. A file that cannot be looked up gives 0.
    static ino_t Inode(const fs::path& path) {
        struct stat s {};
        return stat(path.c_str(), &s) == 0 ? s.st_ino : 0;
    }

    std::string folder_;
};

// The first run with a folder already mixes both ways: trip one builds and writes the mesh, and
// the later trips find it. The second run has the file from the start. Paths are compared exactly,
// with no tolerance, so a mesh read back has to give the very same corners.
TEST_F(KeptMeshes, AKeptMeshWalksTheSamePathsAsAFreshBuild) {
    const auto fresh = FreshPaths(kRoom);
    ASSERT_THAT(fresh, ::testing::Each(::testing::SizeIs(::testing::Gt(1u)))) << "every trip has a path";
    EXPECT_TRUE(Files().empty()) << "nothing is kept without a folder";

    EXPECT_EQ(Paths(kRoom), fresh) << "built, then kept";
    const auto files = Files();
    ASSERT_EQ(files.size(), 1u) << "one mesh, kept once";
    EXPECT_EQ(files[0].extension(), ".navmesh");
    const ino_t written = Inode(files[0]);

    std::vector<Path> kept;
    EXPECT_THAT(Warnings([&] { kept = Paths(kRoom); }), ::testing::IsEmpty());
    EXPECT_EQ(kept, fresh) << "taken from the kept file";
    EXPECT_EQ(Inode(files[0]), written) << "a hit writes nothing";
}

TEST_F(KeptMeshes, ADamagedOrForeignFileIsBuiltAgainWithOneLine) {
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
    };
    // The header cases rest on fixed places in the file: the format at byte 8, the four-byte size
    // at 12 and the key from 16. If the header changes, these offsets must move with it. The
    // flipped byte leaves the length as it was, so only a check of the contents can find it.
    const Case cases[] = {
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"cut short in the header", [](std::vector<char>& b) { b.resize(10); }},
        {"cut in half", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"one byte of the mesh flipped", [](std::vector<char>& b) { b[b.size() - 17] ^= 0x20; }},
        {"a byte too many", [](std::vector<char>& b) { b.push_back(0); }},
        {"another program's file", [](std::vector<char>& b) { b.assign(4096, 'x'); }},
        {"a size far beyond the file", [](std::vector<char>& b) { std::fill(b.begin() + 12, b.begin() + 16, '\xff'); }},
        {"another mesh's key", [](std::vector<char>& b) { b[16] ^= 1; }},
        {"a newer format", [](std::vector<char>& b) { b[8] += 1; }},
    };
    const auto fresh = FreshPaths(kRoom);
    Paths(kRoom);
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files()[0];
    // The sound bytes are read once, and each case damages a copy of them, so no damage carries
    // over into the next case.
    std::vector<char> good(fs::file_size(file));
    std::ifstream(file, std::ios::binary).read(good.data(), static_cast<std::streamsize>(good.size()));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> bytes = good;
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

        std::vector<Path> paths;
        // Three trips start three worlds, yet only one line is expected: the first trip rejects
        // the file, builds and writes it anew, and the other two read the new one. Three lines
        // would mean that the file was not replaced.
        const auto lines = Warnings([&] { paths = Paths(kRoom); });
        EXPECT_EQ(paths, fresh);
        ASSERT_EQ(lines.size(), 1u) << "one line, on the first trip only: the mesh was kept again";
        EXPECT_THAT(lines[0], ::testing::HasSubstr(file.string()));
        EXPECT_EQ(fs::file_size(file), good.size()) << "written whole again";
        // The right length alone does not prove the new file good; a second run without a warning
        // shows that it is accepted.
        EXPECT_THAT(Warnings([&] { Paths(kRoom); }), ::testing::IsEmpty());
    }
}

TEST_F(KeptMeshes, AFolderThatCannotBeUsedOnlyCostsTheBuild) {
    const auto fresh = FreshPaths(kRoom);
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> spoil;
    };
    const Case cases[] = {
        {"the folder's place taken by a file",
         [](const std::string& folder) { std::ofstream(folder) << "not a folder"; }},
        {"a folder where the mesh's file goes",
         [&](const std::string&) {
             // A run in a usable folder shows which name the mesh's file gets. A directory is then
             // put under that name, so the folder itself still works while the file can be neither
             // read nor written.
             Paths(kRoom);
             const auto file = Files()[0];
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the case before left has to go first, or its plain file would still stand where
        // this case needs a folder.
        fs::remove_all(folder_);
        c.spoil(folder_);
        std::vector<Path> paths;
        const auto lines = Warnings([&] { paths = Paths(kRoom); });
        EXPECT_EQ(paths, fresh);
        // With three trips the limit is 2 * 3 = 6 lines. Nothing can be kept here, so each start
        // may complain again, unlike after a damaged file.
        EXPECT_LE(lines.size(), 2 * paths.size()) << "at most a line for the file and one for the folder a start";
    }
}

TEST_F(KeptMeshes, AChangeToWhatTheBuildReadsMisses) {
    const auto wider = FreshPaths(kWiderRoom);
    Paths(kRoom);
    ASSERT_EQ(Files().size(), 1u);
    EXPECT_EQ(Paths(kWiderRoom), wider);
    EXPECT_EQ(Files().size(), 2u) << "the wider room's mesh is its own";

    // Corners go in threes with one walkable flag for each triangle: six corners and two flags
    // make a 4 by 4 square. The carve is a three-point outline reaching from -1 to 1 in height.
    NavGeometry base;
    base.corners = {{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {4, 0, 0}, {0, 0, 4}, {4, 0, 4}};
    base.walkable = {true, true};
    base.carves.push_back({{{1, 0, 1}, {2, 0, 1}, {2, 0, 2}}, -1, 1});
    struct Case {
        const char* what;
        std::function<void(NavGeometry&)> change;
    };
    const Case cases[] = {
        {"a corner a millimetre over", [](NavGeometry& g) { g.corners[4].x += 0.001f; }},
        {"a floor made a solid", [](NavGeometry& g) { g.walkable[1] = false; }},
        {"a triangle more", [](NavGeometry& g) {
             // Three corners and one flag are added together, which keeps the two lists in step.
             g.corners.insert(g.corners.end(), {{4, 0, 0}, {4, 0, 4}, {8, 0, 0}});
             g.walkable.push_back(true);
         }},
        {"a carve moved", [](NavGeometry& g) { g.carves[0].outline[2].z += 0.01f; }},
        {"a carve taller", [](NavGeometry& g) { g.carves[0].top = 2; }},
        {"a carve more", [](NavGeometry& g) { g.carves.push_back(g.carves[0]); }},
        {"no carves", [](NavGeometry& g) { g.carves.clear(); }},
    };
    const uint64_t baseKey = NavMeshBuilder::Key(base);
    // The key is taken from a copy, so it has to come from the values and not from where the lists
    // lie in memory.
    EXPECT_EQ(NavMeshBuilder::Key(NavGeometry(base)), baseKey) << "the same geometry, the same key";
    std::set<uint64_t> keys{baseKey};
    for (const Case& c : cases) {
        NavGeometry changed = base;
        c.change(changed);
        // The insert fails on any key seen before, so each change must differ from the base and
        // from the other changes too; seven changes and the base make eight keys.
        EXPECT_TRUE(keys.insert(NavMeshBuilder::Key(changed)).second) << c.what;
    }
}

}  // namespace
}  // namespace wm::test
