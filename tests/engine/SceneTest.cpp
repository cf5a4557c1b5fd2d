/*
 * Loads the scenes listed in the test fixtures and checks what stands in the world afterwards,
 * which scene is active and which errors come out. SceneManager::LoadNow does its work within the
 * call, whereas LoadScene, LoadSceneAsync and UnloadSceneAsync take effect as frames are run, so
 * those tests advance the engine before looking at the result. Objects are found by their path
 * from the root. Malformed input must end in a SceneFileError and leave no object behind, both for
 * whole files and for entries handed straight to ObjectSerializer.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectSerializer.h"
#include "engine/scene/SceneManager.h"
#include "support/Recorder.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps its object across scene loads, as the game's managers do.
class Keeper : public MonoBehaviour {
    WM_COMPONENT(Keeper, MonoBehaviour)
public:
    // Runs during the load itself, so once LoadNow returns the object already belongs to the
    // persistent scene and a later Single load passes it by.
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};
WM_REGISTER_COMPONENT(Keeper)

class Scenes : public EngineFixture {
protected:
    // The build list has to be read before a test body runs, because the tests dereference the
    // results of ByIndex and ByName directly. Entry 0 is the scene named "First".
    void SetUp() override {
        EngineFixture::SetUp();
        BuildList::Load(std::string(WENDMOOR_TEST_DIR) + "/fixtures");
    }
};

TEST_F(Scenes, LoadResolvesReferencesByPathAndWakesAfterEverythingExists) {
    SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single);
    auto* a = World::FindByPath("A")->GetComponent<Recorder>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->number, 3);
    // The reference was text in the file, a path such as "B/Inner", and must now point at the very
    // object that the path finds. That object is inactive, so neither the lookup by path nor the
    // reference may skip inactive objects.
    EXPECT_EQ(a->other.get(), World::FindByPath("B/Inner"));
    EXPECT_FALSE(World::FindByPath("B/Inner")->activeInHierarchy());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

TEST_F(Scenes, SingleLoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single);
    // A Ref instead of a plain pointer, since it is compared with null after a load that destroys
    // the rest of the scene.
    Ref<GameObject> keeper(World::FindByPath("Keeper"));
    std::vector<std::string> events;
    // Subscribed after the first load, so the list holds just the events of the swap to "Second".
    SceneManager::sceneUnloaded.Subscribe([&](Scene s) { events.push_back("unloaded " + s.name()); });
    SceneManager::sceneLoaded.Subscribe([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First") << "a load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(World::FindByPath("A"), nullptr);
    EXPECT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->sceneHandle(), World::persistentScene());
    EXPECT_THAT(events, ElementsAre("unloaded First", "loaded Second"));
    // One OnDestroy is recorded for the whole swap: A is torn down once.
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("A.OnDestroy"));
}

TEST_F(Scenes, AdditiveAsyncLoadWaitsForActivationThenUnloads) {
    SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single);
    auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Set before any frame runs, or the load could activate in the first one. While it is false
    // the progress stops at 0.9, isDone() stays false and no object of the scene can be found,
    // however many frames pass.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(World::FindByPath("C"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    // "First" and "Second". The Keeper object has moved to the persistent scene by now, and that
    // one is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First") << "additive loads do not take over";
    auto unload = SceneManager::UnloadSceneAsync("Second");
    Frames(2);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(World::FindByPath("C"), nullptr);
}

TEST_F(Scenes, BrokenFilesFailWithTheFileObjectAndField) {
    struct Case {
        const char* scene;
        // Substrings that must all occur in the message; their order and the words between them
        // are left open.
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {"BadRef", {"bad_ref.json", "object 'A'", "component 'Recorder'", "field 'other'", "Nowhere/Thing"}},
        {"BadType", {"bad_type.json", "object 'A'", "NoSuchComponent"}},
        {"BadField", {"bad_field.json", "object 'A'", "unknown field 'nubmer'"}},
        {"BadValue", {"bad_value.json", "field 'number'", "expected a number"}},
        {"BadJson", {"bad_json.json", "not valid JSON"}},
        {"BadName", {"bad_name.json", "object 'A'", "'name' must be a string"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // ADD_FAILURE records the failure and goes on, so one scene that loads by mistake does not
        // hide the cases after it.
        try {
            SceneManager::LoadNow(*BuildList::ByName(c.scene), LoadSceneMode::Single);
            ADD_FAILURE() << "loaded a broken scene";
        } catch (const SceneFileError& e) {
            for (const char* m : c.mentions) EXPECT_THAT(e.what(), HasSubstr(m));
        }
        // Checked after every case, since all of them share one world and a leftover A would blur
        // the next result.
        EXPECT_EQ(World::FindByPath("A"), nullptr) << "nothing of a broken scene is left behind";
    }
}

// Each kind of broken entry is refused with its own wording, naming the object by its path
// within the file; where an entry has several faults, the first in this order is the one told.
TEST_F(Scenes, BrokenEntriesAreRefusedInTheirOwnWords) {
    struct Case {
        const char* entries;
        const char* message;
    };
    // The table also fixes which fault wins. A bad 'name' is told before an unknown key, and with
    // an empty path, as there is no name to show yet; an entry without a name goes by
    // 'GameObject'. Unknown keys come before wrong 'components' and before an unknown component
    // type. Of two unknown keys the one written first is told: 'zz' ahead of 'aa', though 'aa'
    // sorts first.
    const Case cases[] = {
        {R"([5])", "object '': an object entry must be a JSON object"},
        {R"([{"name": 3}])", "object '': an object's 'name' must be a string"},
        {R"([{"zz": 1, "name": 3}])", "object '': an object's 'name' must be a string"},
        {R"([{"zz": 1}])", "object 'GameObject': unknown key 'zz'"},
        {R"([{"name": "A", "zz": 1, "aa": 2}])", "object 'A': unknown key 'zz'"},
        {R"([{"name": "A", "components": 5, "zz": 1}])", "object 'A': unknown key 'zz'"},
        {R"([{"name": "A", "components": {}}])", "object 'A': 'components' must be a list"},
        {R"([{"name": "A", "children": 1}])", "object 'A': 'children' must be a list"},
        {R"([{"name": "A", "layer": 40}])", "object 'A': field 'layer': must be 0 to 31"},
        {R"([{"name": "A", "position": [1, 2]}])", "object 'A': field 'position': expected 3 numbers"},
        {R"([{"name": "A", "components": [{"fields": {}}]}])", "object 'A': a component needs a \"type\""},
        {R"([{"name": "A", "components": [{"type": 7}]}])", "object 'A': a component needs a \"type\""},
        {R"([{"name": "A", "components": [4]}])", "object 'A': a component needs a \"type\""},
        {R"([{"name": "A", "components": [{"type": "NoSuch", "zz": 1}]}])",
         "object 'A': component 'NoSuch': unknown key 'zz'"},
        {R"([{"name": "A", "components": [{"type": "NoSuch"}]}])", "object 'A': unknown component type 'NoSuch'"},
        {R"([{"name": "A", "components": [{"type": "Recorder", "enabled": 1}]}])",
         "object 'A': component 'Recorder': 'enabled' must be true or false"},
        {R"([{"name": "A", "components": [{"type": "Recorder", "fields": []}]}])",
         "object 'A': component 'Recorder': 'fields' must be an object"},
        {R"([{"name": "A", "children": [{"name": "B", "children": [{"name": "C", "zz": 1}]}]}])",
         "object 'A/B/C': unknown key 'zz'"},
        {R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "fields": {"nubmer": 1}}]}]}])",
         "object 'A/B': component 'Recorder': unknown field 'nubmer'"},
        {R"([{"name": "A"}, {"name": "B", "components": [{"type": "Recorder", "fields": {"number": "x"}}]}])",
         "object 'B': component 'Recorder': field 'number': expected a number"},
        {R"([{"name": "A", "children": [{"name": "B"}]}, {"name": "C", "components": [{"type": "Recorder", "fields": {"other": "A/Nowhere"}}]}])",
         "object 'C': component 'Recorder': field 'other': no object at path 'A/Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        try {
            // The texts are all valid JSON, so parsing succeeds and the error comes from building
            // the objects. No file is opened: "f.json" is just the name that must lead the
            // message.
            ObjectSerializer::Load(Json::parse(c.entries), nullptr, World::activeScene(), "f.json");
            ADD_FAILURE() << "a broken entry was built";
        } catch (const SceneFileError& e) {
            // Compared as a whole, unlike the file cases above, so a change of wording in the
            // serializer has to be made here too.
            EXPECT_EQ(std::string(e.what()), std::string("f.json: ") + c.message);
        }
        // The root names used in the table, with 'GameObject' for the entry that has no name.
        // Valid siblings count as well: in the last case A and B are sound and must still be gone.
        for (const char* name : {"A", "B", "C", "GameObject"})
            EXPECT_EQ(World::FindByPath(name), nullptr) << name << ": nothing of a broken entry is left behind";
    }
}

TEST_F(Scenes, UnknownScenesAreRefusedWithoutLoading) {
    SceneManager::LoadNow(*BuildList::ByIndex(0), LoadSceneMode::Single);
    SceneManager::LoadScene(42);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Frames are run because a load that had been queued by mistake would show only at the end of
    // a frame.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

}  // namespace
}  // namespace wm::test
