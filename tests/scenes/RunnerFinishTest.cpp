// Every runner track's finish holds its two posts and at least one point to walk to: the
// finish line reads its points from the children after the first two.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scenes/SceneCatalog.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Compared as a whole with the type names in the catalog, so the namespace prefix is part of it
// and a derived class would not be found.
constexpr const char* kFinish = "RunnerGame.FinishScoreController";
// Two posts and one point to walk to.
constexpr int kLeastChildren = 3;

struct Finish {
    std::string place, path;
    int children = 0;
};

// Gives one entry per object carrying the component, so a place with two finishes appears twice;
// the level test counts on that.
std::vector<Finish> Finishes(const SceneCatalog& catalog) {
    std::vector<Finish> found;
    for (const CatalogPlace& place : catalog.places())
        for (size_t i = 0; i < place.objects.size(); ++i) {
            const CatalogObject& o = place.objects[i];
            if (std::find(o.types.begin(), o.types.end(), kFinish) == o.types.end()) continue;
            Finish f{place.name, o.path, 0};
            // A parent is recorded as an index into the same place's objects, so this adds one for
            // each direct child and leaves deeper descendants out.
            for (const CatalogObject& child : place.objects) f.children += child.parent == static_cast<int>(i);
            found.push_back(f);
        }
    return found;
}

// The finishes with too few children, as "scene: path (n children)".
std::vector<std::string> ShortFinishes(const SceneCatalog& catalog) {
    std::vector<std::string> out;
    for (const Finish& f : Finishes(catalog))
        if (f.children < kLeastChildren)
            out.push_back(f.place + ": " + f.path + " (" + std::to_string(f.children) + " children)");
    return out;
}

TEST(RunnerFinish, EveryBonusLevelHasOneFinishWithItsPostsAndPoints) {
    // No prefabs are asked for.
    const SceneCatalog catalog = SceneCatalog::Read(WENDMOOR_SOURCE_DIR, {});
    EXPECT_THAT(ShortFinishes(catalog), ::testing::IsEmpty());
    std::vector<std::string> places;
    for (const Finish& f : Finishes(catalog)) places.push_back(f.place);
    // Exactly one is required: a level without a finish counts 0, one with a second finish counts
    // 2, and both fail with the level's number.
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(std::count(places.begin(), places.end(), "BonusLevel_" + std::to_string(k)), 1) << k;
}

TEST(RunnerFinish, AFinishWithOnlyItsTwoPostsIsNamed) {
    const std::string root = FreshDataDir();
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // catalog reads it.
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((fs::path(root) / relative).parent_path());
        std::ofstream(fs::path(root) / relative) << text;
    };
    write("scenes/build.json", R"({"scenes": [{"name": "Track", "file": "track.json"}]})");
    // Two finishes side by side test both sides of the limit: "Finish" has 2 children and must be
    // named, "Spare" has 3 and must not.
    write("scenes/track.json", R"({"objects": [{"name": "Track", "children": [
        {"name": "Finish", "components": [{"type": "RunnerGame.FinishScoreController"}],
         "children": [{"name": "PostLeft"}, {"name": "PostRight"}]},
        {"name": "Spare", "components": [{"type": "RunnerGame.FinishScoreController"}],
         "children": [{"name": "PostLeft"}, {"name": "PostRight"}, {"name": "Point1"}]}]}]})");
    EXPECT_THAT(ShortFinishes(SceneCatalog::Read(root, {})), ::testing::ElementsAre("Track: Track/Finish (2 children)"));
    // Reached even when the expectation above fails, since that does not end the test.
    fs::remove_all(root);
}

}  // namespace
}  // namespace wm::test
