// The scene-file reader and the source scanner the assembly checks stand on, on small fixtures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ObjectSerializer.h"
#include "scenes/GameSources.h"
#include "scenes/NameLookup.h"
#include "scenes/SceneCatalog.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Each test gets its own small content tree. It holds one scene file listed twice, a prefab used
// as an instance (Chair), one named by a field (Ui/Panel) and one that no file mentions (Unused),
// so a test can tell by which route a place entered the catalog.
class Catalog : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, since Write resolves its paths against root.
        root = FreshDataDir();
        Write("scenes/build.json", R"({"scenes": [{"name": "One", "file": "one.json", "index": 0},
                                                   {"name": "Spare", "file": "one.json", "index": 1}]})");
        // A prefab instance renamed and given one more component, and a field naming a prefab.
        Write("scenes/one.json", R"(// comments are allowed
            {"objects": [
              {"name": "Root", "tag": "Usable",
               "components": [{"type": "Rigidbody"}, {"type": "Shower", "fields": {"shown": "Ui/Panel"}}],
               "children": [{"prefab": "Chair", "name": "Seat", "components": [{"type": "Extra"}]}]}]})");
        Write("assets/resources/Chair.prefab",
              R"({"name": "Chair", "components": [{"type": "Seat"}], "children": [{"name": "Leg", "tag": "Usable"}]})");
        Write("assets/resources/Ui/Panel.prefab", R"({"name": "Panel", "children": [{"prefab": "Chair"}]})");
        Write("assets/resources/Unused.prefab", R"({"name": "Unused", "components": [{"type": "Lost"}]})");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        // An output stream does not create missing folders.
        fs::create_directories((fs::path(root) / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the catalog reads it.
        std::ofstream(fs::path(root) / relative) << text;
    }
    static std::vector<std::string> Paths(const CatalogPlace& place) {
        std::vector<std::string> paths;
        for (const CatalogObject& o : place.objects) paths.push_back(o.path);
        return paths;
    }
    std::string root;
};

TEST_F(Catalog, ExpandsPrefabInstancesAndFollowsThePrefabsFieldsAndCodeName) {
    const SceneCatalog catalog = SceneCatalog::Read(root, {"Unused"});
    // The spare index shares its file: read once.
    std::vector<std::string> names;
    for (const CatalogPlace& p : catalog.places()) names.push_back(p.name);
    // Chair has no place of its own: expanding an instance copies its tree into the user's place,
    // and only a field or a code name makes a prefab a place.
    EXPECT_THAT(names, UnorderedElementsAre("One", "prefab Unused", "prefab Ui/Panel"));

    const CatalogPlace& one = *catalog.Find("One");
    EXPECT_THAT(Paths(one), ElementsAre("Root", "Root/Seat", "Root/Seat/Leg"));
    // The instance's Extra follows the prefab's own Seat.
    EXPECT_THAT(one.objects[1].types, ElementsAre("Transform", "Seat", "Extra"));
    EXPECT_EQ(one.objects[2].tag, "Usable");
    // The index counts within the whole place: Root is 0, Root/Seat is 1, so the prefab's Leg
    // points to 1.
    EXPECT_EQ(one.objects[2].parent, 1);
    EXPECT_THAT(one.prefabs, ElementsAre("Ui/Panel"));
    // This instance gives no name, so the prefab's own name stays in the path.
    EXPECT_THAT(Paths(*catalog.Find("prefab Ui/Panel")), ElementsAre("Panel", "Panel/Chair", "Panel/Chair/Leg"));
    ASSERT_EQ(catalog.PlacesNaming("Ui/Panel").size(), 1u);
}

TEST_F(Catalog, ABrokenOrMissingFileIsAnErrorNamingIt) {
    Write("scenes/one.json", R"({"objects": [{"prefab": "Nowhere"}]})");
    EXPECT_THROW(
        {
            try {
                SceneCatalog::Read(root, {});
            } catch (const SceneFileError& e) {
                EXPECT_THAT(e.what(), HasSubstr("assets/resources/Nowhere.prefab"));
                // The inner catch only checks the message; throwing again lets EXPECT_THROW see
                // the type.
                throw;
            }
        },
        SceneFileError);
    EXPECT_FALSE(SceneCatalog::PrefabExists(root, "../scenes/build"));
}

TEST(GameSourcesScan, FindsFindCallsLiteralNamesAndDeclaredComponentsButNotCommentsOrComputedNames) {
    const GameSources sources = GameSources::FromText("core/Thing.cpp", R"(
        constexpr const char* kPanel = "Canvas/Panel";
        // GameObject::Find("InAComment");
        /* transform()->Find("InABlock"); */
        void Thing::Start() {
            GameObject::Find(kPanel);
            GameObject::FindWithTag("Player");
            transform()->Find("Hands/Left");
            other->transform()->Find(name);
            Extension::FindInChildren(transform(), "Chest");
            char quote = '"'; int big = 1'000;
            world->Find("a, b");
        }
        class Thing : public wm::MonoBehaviour { WM_COMPONENT(Thing, wm::MonoBehaviour) };
        // WM_COMPONENT(Door, wm::MonoBehaviour)
    )");
    std::vector<std::string> found;
    for (const FindCall& c : sources.FindCalls())
        found.push_back(c.call + " " + c.name + (c.onOwnObject ? " own" : "") + " @" + std::to_string(c.line));
    EXPECT_THAT(found,
                UnorderedElementsAre("GameObject::Find Canvas/Panel @6", "FindWithTag Player @7",
                                     "->Find Hands/Left own @8", "FindInChildren Chest own @10", "->Find a, b @12"));
    EXPECT_TRUE(sources.Literals().contains("Canvas/Panel"));
    EXPECT_FALSE(sources.Literals().contains("InAComment"));
    // Door is declared only in a comment, so it does not count.
    EXPECT_THAT(sources.DeclaredComponents(), ElementsAre("Thing"));
}

// Each row asks whether one kind of look-up finds a name in a place. Shower sits on Root, so the
// own-object rows search from there: Seat/Leg is a path down from Root, Leg alone is one level too
// deep for a child path, and the deep search still reaches it. Chair/Leg fails because the
// instance was renamed Seat.
TEST_F(Catalog, ANameResolvesOnlyWhereTheLookUpWouldFindIt) {
    const SceneCatalog catalog = SceneCatalog::Read(root, {});
    const NameLookup lookup(catalog);
    const CatalogPlace& one = *catalog.Find("One");
    const CatalogPlace& panel = *catalog.Find("prefab Ui/Panel");
    struct Case {
        FindKind kind;
        const char* name;
        bool own;
        const CatalogPlace* place;
        bool resolves;
    };
    const Case cases[] = {
        {FindKind::Tag, "Usable", false, &one, true},
        {FindKind::Tag, "Player", false, &one, false},
        {FindKind::NameOrPath, "Leg", false, &one, true},
        {FindKind::NameOrPath, "/Root/Seat/Leg", false, &one, true},
        {FindKind::RootPath, "Seat/Leg", false, &one, false},
        {FindKind::ChildPath, "Seat/Leg", true, &one, true},  // below the Shower's own object
        {FindKind::ChildPath, "Leg", true, &one, false},      // not a direct child of it
        {FindKind::DeepName, "Leg", true, &one, true},
        {FindKind::ChildPath, "Chair/Leg", false, &one, false},
        // A prefab's copy lives in the scene that shows it: the scene's objects are found too.
        {FindKind::NameOrPath, "Root", false, &panel, true},
    };
    for (const Case& c : cases) {
        FindCall call;
        call.kind = c.kind;
        call.name = c.name;
        call.onOwnObject = c.own;
        // The last argument names the component types making the call, which is how an own-object
        // search gets its starting point.
        EXPECT_EQ(lookup.Resolves(call, *c.place, {"Shower"}), c.resolves) << c.name << " in " << c.place->name;
    }
}

}  // namespace
}  // namespace wm::test
