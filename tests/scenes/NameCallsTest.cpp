// Every method the game asks for by name is one its receiver registers: the delayed calls of
// the sources, the event bindings of the shipped scenes and prefabs, the animators' events and
// the chat lines' requests. A fixture of misspelt names shows that the check finds each kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "scenes/GameSources.h"
#include "scenes/NameCalls.h"
#include "scenes/SceneCatalog.h"

namespace wm::test {
namespace {

// Sources, scenes and every prefab of one content root, read once.
struct Content {
    // Kept beside what was read from it, because the binding, animation and chat scans take the
    // root again along with the catalog.
    std::string root;
    GameSources sources;
    SceneCatalog catalog;

    // Reads only the given source folders under the root, but offers every prefab below
    // assets/resources to the catalog. Each is named by its path relative to that folder without
    // the extension, so assets/resources/Chating3D.prefab goes in as "Chating3D".
    static Content Read(const std::string& root, const std::vector<std::string>& folders) {
        Runtime::Init();  // the engine's own classes join the registry as in the game
        std::set<std::string> prefabs;
        const std::filesystem::path resources = std::filesystem::path(root) / "assets/resources";
        // The directory iterator throws on a folder that does not exist, so a root without
        // resources simply gives an empty prefab set.
        if (std::filesystem::is_directory(resources))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(resources))
                if (entry.path().extension() == ".prefab")
                    prefabs.insert(std::filesystem::relative(entry.path(), resources).replace_extension().string());
        return {root, GameSources::Read(root, folders), SceneCatalog::Read(root, prefabs)};
    }

    // The shipped content is read on the first call and then shared by the tests of this process.
    // The returned reference stays valid until the program ends, so tests may hold on to it.
    static const Content& Shipped() {
        static const Content shipped = Read(WENDMOOR_SOURCE_DIR, GameSources::kGameFolders);
        return shipped;
    }

    // Joins the four kinds of call into one list, so that a single check covers delayed calls,
    // event bindings, animation events and chat lines together. Calls found by two scans would
    // both stay in the list.
    std::vector<NamedCall> All() const {
        std::vector<NamedCall> all = NameCalls::DelayedCalls(sources);
        for (auto more : {NameCalls::EventBindings(catalog, root), NameCalls::AnimationEvents(catalog, root),
                          NameCalls::ChatLineEvents(catalog, root, sources)})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }
};

// Starts each entry on a new indented line, so the list can follow directly after a message; an
// empty list adds nothing.
std::string Lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

// True when one call has this file, this name and exactly this one receiver. A call resolved to
// the right class plus a second one does not count, so a scan that becomes too broad fails here
// too.
bool Calls(const std::vector<NamedCall>& calls, const std::string& file, const std::string& name,
           const std::string& cls) {
    return std::any_of(calls.begin(), calls.end(), [&](const NamedCall& c) {
        return c.file == file && c.name == name && c.receivers == std::vector<std::string>{cls};
    });
}

TEST(NameCalls, EveryDelayedCallByNameIsOneItsClassRegisters) {
    const std::vector<NamedCall> calls = NameCalls::DelayedCalls(Content::Shipped().sources);
    // An empty list would have nothing missing and pass the next check, so a scan that stops
    // finding calls has to fail first.
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(NameCalls::Missing(calls).empty()) << Lines(NameCalls::Missing(calls));
}

// The scan resolves each form of call site to the class the call lands on.
TEST(NameCalls, EachFormOfCallSiteResolvesToTheClassItIsCalledOn) {
    struct Case {
        const char* form;
        const char* file;
        const char* name;
        const char* cls;
    };
    // SetIsDoorCloseOpen is listed twice for the same helper file: the scan must yield a separate
    // call for each class handed to the helper, since one call with both classes as receivers
    // would match neither row.
    const Case cases[] = {
        {"own class, concern file", "chapters/house/ReferenceManager_start.cpp", "CheckHouseAdIsLoaded",
         "ReferenceManager"},
        {"own class through a Ref", "core/KeysManager.cpp", "EnableInterAction", "KeysManager"},
        {"either name of a choice", "core/CoinsManager.cpp", "On2xSkiped", "CoinsManager"},
        {"helper handed the component", "chapters/house/DoorGuard.h", "SetIsDoorCloseOpen", "OpenWardrobe"},
        {"helper, another caller", "chapters/house/DoorGuard.h", "SetIsDoorCloseOpen", "OpenDrawer"},
        {"cancel", "core/SoundsManager_volume.cpp", "StopGameOverSound", "SoundsManager"},
    };
    const std::vector<NamedCall> calls = NameCalls::DelayedCalls(Content::Shipped().sources);
    // An expectation rather than an assertion, so one run names each form that no longer resolves.
    for (const Case& c : cases) EXPECT_TRUE(Calls(calls, c.file, c.name, c.cls)) << c.form << ": " << c.file;
}

TEST(NameCalls, EveryEventBindingOfTheShippedScenesAndPrefabsNamesAMethodOfItsTarget) {
    const Content& shipped = Content::Shipped();
    const std::vector<NamedCall> calls = NameCalls::EventBindings(shipped.catalog, shipped.root);
    // Guards the check below against passing on no bindings at all.
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(NameCalls::Missing(calls).empty()) << Lines(NameCalls::Missing(calls));
}

// No separate test for an empty list is needed: the known hands event must be among the calls,
// which also proves that animator files are being read.
TEST(NameCalls, EveryEventTheAnimatorsClipsSendReachesAComponentOfTheirObject) {
    const Content& shipped = Content::Shipped();
    const std::vector<NamedCall> calls = NameCalls::AnimationEvents(shipped.catalog, shipped.root);
    // The hands' clips send the chores' events to the house controller's hands object.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const NamedCall& c) {
        // Only file and name are compared here; whether the receivers offer the method is left to
        // the check of missing names below.
        return c.file == "assets/animators/hands.json" && c.name == "OnThrowObject";
    }));
    EXPECT_TRUE(NameCalls::Missing(calls).empty()) << Lines(NameCalls::Missing(calls));
}

// The known SetBabyCry request must resolve to ReferenceManager alone. If another class's code
// comes to show the story chat, its name joins the receivers and this expectation has to be
// changed with it.
TEST(NameCalls, EveryRequestAChatLineCarriesIsOfferedByTheClassesThatShowTheChat) {
    const Content& shipped = Content::Shipped();
    const std::vector<NamedCall> calls = NameCalls::ChatLineEvents(shipped.catalog, shipped.root, shipped.sources);
    EXPECT_TRUE(Calls(calls, "assets/resources/Chating3D.prefab", "SetBabyCry", "ReferenceManager"));
    EXPECT_TRUE(NameCalls::Missing(calls).empty()) << Lines(NameCalls::Missing(calls));
}

// Each misspelt name of the fixture is reported with its file, line, class and name, and
// nothing else is.
TEST(NameCalls, TheCheckReportsEachMisspeltNameOfItsFixture) {
    // The fixture is a small content root of its own with sources, scenes and an animator, read by
    // the same code as the shipped content; only its chapters folder is scanned for sources.
    const Content fixture = Content::Read(std::string(WENDMOOR_TEST_DIR) + "/fixtures/names", {"chapters"});
    // The texts cover three outcomes: a single receiver without the method, several receivers of
    // which none has it, and a target whose class is unknown. They are compared word for word, so
    // rewording a message or moving a line in a fixture file means changing them here.
    const std::vector<std::string> expected = {
        "chapters/house/LidGuard.h:6: Invoke \"HideInnerObject\" asks OpenWardrobe, but OpenWardrobe does not "
        "register it",
        "chapters/house/ReferenceManager_misspelt.h:4: Invoke \"CheckHouseAdIsLoded\" asks ReferenceManager, but "
        "ReferenceManager does not register it",
        "chapters/house/ReferenceManager_misspelt.h:7: CancelInvoke \"EnableInteraction\" asks KeysManager, but "
        "KeysManager does not register it",
        "chapters/house/ReferenceManager_misspelt.h:8: Invoke \"OnButtonPuase\" asks ReferenceManager, but "
        "ReferenceManager does not register it",
        "chapters/house/ReferenceManager_misspelt.h:9: Invoke \"OnButtonPause\" asks 'stranger', whose class "
        "cannot be told",
        "scenes/misspelt.json:6: onClick \"PlayBGSuond\" asks object Sounds (Misspelt), but none of Transform, "
        "SoundsManager registers it",
        "scenes/misspelt.json:7: onClick \"PlayBGSound\" asks object Nobody (Misspelt), whose class cannot be told",
        "assets/animators/misspelt_hands.json:6: animation event \"PlayClockSond\" asks object Hands (Misspelt), "
        "but none of Transform, Animator, SoundsManager registers it",
        "scenes/misspelt.json:13: chat line \"SetBabyCyr\" asks ReferenceManager, but ReferenceManager does not "
        "register it",
    };
    std::vector<std::string> found = NameCalls::Missing(fixture.All());
    std::vector<std::string> want = expected;
    // Sorting both sides makes the order of the scans irrelevant. Duplicates survive it, so a name
    // reported twice still fails the comparison.
    std::sort(found.begin(), found.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(found, want) << "reported:" << Lines(found);
}

}  // namespace
}  // namespace wm::test
