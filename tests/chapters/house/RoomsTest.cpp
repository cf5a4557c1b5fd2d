// Rooms and environment: lightmap slots and the day/night switch, the renovated rooms
// loaded beside the house, old rooms swapped for new ones, the mother's door by scene,
// poses for the renovated layout, and the small companions.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/LevelPositionUpdater.h"
#include "chapters/house/LightObjReference.h"
#include "chapters/house/LightSwitcher.h"
#include "chapters/house/LoadingLights.h"
#include "chapters/house/RoomsLoadUnloadHandler.h"
#include "chapters/house/RoomsManager.h"
#include "chapters/house/Rotator2.h"
#include "core/VariableConstants.h"
#include "lowmem/ReferenceManagerLED.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "support/PrefsFixture.h"

namespace {

using wm::GameObject;

// Gives each test a private data directory for preferences but reads content from the source tree,
// so real scenes and resources can be loaded. Small scenes are written as JSON in the tests and
// put into the active scene by Load().
class Rooms : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    }
    static void Load(const char* json) {
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(json, "rooms"), nullptr, wm::World::activeScene(),
                                   "rooms");
    }
    // Also finds inactive objects, so a null result means the object is gone and not merely
    // hidden.
    static GameObject* O(std::string_view path) { return wm::World::FindByPath(path); }
    // Time is counted in frames of 1/60 s. Adding one half rounds to the nearest frame: 1.9 s
    // gives 114 even if the float product falls just below it, where plain truncation would give
    // 113.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // The colour map's name in each slot of the scene's lightmap list.
    static std::vector<std::string> Maps() {
        std::vector<std::string> names;
        for (const auto& entry : wm::RenderSettings::current().lightmaps)
            names.push_back(entry.lightmapColor ? entry.lightmapColor->name() : "");
        return names;
    }
};

// Three slots; two rooms with their own lighting (the second with two day maps), a slot
// keeper and the rooms manager that raises the light change.
constexpr const char* kLitRooms = R"([
  {"name": "Slots", "components": [{"type": "LightObjReference"},
    {"type": "LightmapSettings", "fields": {"lightmaps": [{"color": "a"}, {"color": "b"}, {"color": "c"}]}}]},
  {"name": "Rooms", "components": [{"type": "RoomsManager"}]},
  {"name": "Hall", "components": [{"type": "LoadingLights", "fields": {
    "lightMapDay": [{"_light": "hall_day", "_dir": "hall_dir"}], "lightMapNight": [{"_light": "hall_night"}]}}]},
  {"name": "Kitchen", "components": [{"type": "LoadingLights", "fields": {
    "lightMapDay": [{"_light": "kitchen_day_1"}, {"_light": "kitchen_day_2"}],
    "lightMapNight": [{"_light": "kitchen_night"}]}}]}
])";

// A LoadingLights takes its slot number as soon as it is added, without waiting for a frame. Hall
// gets 0 and Kitchen 1; destroying Hall does not free 0, so Porch gets 2 and Attic 3, one past the
// three slots of the scene.
TEST_F(Rooms, EachRoomLightingOwnsTheNextSlotAndNothingGivesSlotsBack) {
    Load(kLitRooms);
    Frames(1);
    auto* hall = O("Hall")->GetComponent<LoadingLights>();
    auto* kitchen = O("Kitchen")->GetComponent<LoadingLights>();
    EXPECT_EQ(hall->k, 0);
    EXPECT_EQ(kitchen->k, 1);
    wm::DestroyImmediate(O("Hall"));
    GameObject::Create("Porch")->AddComponent<LoadingLights>();
    EXPECT_EQ(O("Porch")->GetComponent<LoadingLights>()->k, 2);
    GameObject::Create("Attic")->AddComponent<LoadingLights>();
    EXPECT_EQ(O("Attic")->GetComponent<LoadingLights>()->k, 3) << "beyond the list: its maps change nothing";
    O("Attic")->GetComponent<LoadingLights>()->lightMapDay = {{"", "attic_day"}};
    O("Attic")->GetComponent<LoadingLights>()->LoadDay();
    // Loading into slot 3 must neither fail nor lengthen the list.
    EXPECT_EQ(Maps().size(), 3u);
}

TEST_F(Rooms, TheLightChangePutsEachRoomsDayOrNightMapsInItsSlot) {
    Load(kLitRooms);
    Frames(1);
    // Both of the kitchen's day maps are written to its single slot 1, one after the other, so
    // kitchen_day_2 replaces kitchen_day_1. Slot 2 has no owner and keeps the scene's own map
    // throughout.
    EXPECT_THAT(Maps(), testing::ElementsAre("hall_day", "kitchen_day_2", "c")) << "day maps on enable; the last "
                                                                                   "of several stays";
    EXPECT_EQ(wm::RenderSettings::current().lightmaps[0].lightmapDir->name(), "hall_dir");
    struct Case {
        int light;
        std::vector<std::string> maps;
    };
    // Zero means day and any other value tried means night, 7 included. Night comes first because
    // the day maps are already in place and would not show a change.
    const Case cases[] = {{1, {"hall_night", "kitchen_night", "c"}},
                          {0, {"hall_day", "kitchen_day_2", "c"}},
                          {7, {"hall_night", "kitchen_night", "c"}}};
    for (const Case& c : cases) {
        RoomsManager::Instance()->ChangeLight(c.light);
        EXPECT_EQ(Maps(), c.maps) << "light " << c.light;
    }
    // The hall's day map had a direction map. Switching has to clear it, or the night colours
    // would be combined with the day's directions.
    EXPECT_EQ(wm::RenderSettings::current().lightmaps[0].lightmapDir, nullptr) << "the night map has no direction";
    // Enabling loads the day maps without asking which light is current, so after a night change
    // the kitchen alone returns to day while the hall stays dark.
    O("Kitchen")->SetActive(false);
    O("Kitchen")->SetActive(true);
    EXPECT_THAT(Maps(), testing::ElementsAre("hall_night", "kitchen_day_2", "c")) << "enabled again: day until the "
                                                                                     "next change";
}

TEST_F(Rooms, DayAndNightBothFollowTheChaptersLightType) {
    Load(kLitRooms);
    Frames(1);
    // Neither method decides by its own name: with light type 1 both give the night map, with 0
    // both give the day map. Type 1 is tried first, since the rooms start out with their day maps.
    for (int type : {1, 0}) {
        VariableConstants::SetLightType(type);
        for (auto show : {&RoomsManager::ShowDay, &RoomsManager::ShowNight}) {
            (RoomsManager::Instance()->*show)();
            EXPECT_EQ(Maps()[0], type ? "hall_night" : "hall_day");
        }
    }
}

TEST_F(Rooms, ADestroyedRoomNoLongerHearsTheLightChange) {
    Load(kLitRooms);
    Frames(1);
    wm::DestroyImmediate(O("Kitchen"));
    // The event is static and outlives the rooms, so a destroyed room has to take itself off the
    // list; otherwise the next change would call into a dead component. The one listener left is
    // the hall.
    EXPECT_EQ(RoomsManager::onLightChange.Count(), 1u);
    RoomsManager::Instance()->ChangeLight(1);
    // The kitchen's slot keeps the last map written there, as nobody is left to change it to
    // night.
    EXPECT_EQ(Maps()[1], "kitchen_day_2");
}

// Runs on the real house, loaded as build scene 1, in place of a JSON sketch. If that load fails,
// the ASSERT in SetUp() keeps the test body from running on an empty world.
class HouseRooms : public Rooms {
protected:
    void SetUp() override {
        Rooms::SetUp();
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(1), wm::LoadSceneMode::Single));
        Frames(1);
    }
};

// The renovated rooms come in one after another beside the house, each old room going.
TEST_F(HouseRooms, TheRenovatedRoomsLoadAdditivelyOneAfterAnother) {
    auto* env = EnvironmentManager::Instance();
    RoomsManager::Instance()->SetupRooms();
    // Two frames are enough for the first room and too few for the second, which proves that the
    // rooms are loaded in sequence and not all at once.
    Frames(2);
    EXPECT_FALSE(env->oldRooms[0]->activeSelf());
    EXPECT_TRUE(env->oldRooms[1]->activeSelf());
    EXPECT_TRUE(wm::SceneManager::GetSceneByName("KidsRoomNew").IsValid());
    EXPECT_FALSE(wm::SceneManager::GetSceneByName("BabyRoomNew").IsValid());
    // A further 18 frames let the remaining two rooms arrive.
    Seconds(0.3f);
    for (const char* scene : {"KidsRoomNew", "BabyRoomNew", "KitchenNew"})
        EXPECT_TRUE(wm::SceneManager::GetSceneByName(scene).IsValid()) << scene;
    for (const auto& old : env->oldRooms) EXPECT_FALSE(old->activeSelf());
    // Loading beside the house must not move the active scene, where objects created later would
    // go.
    EXPECT_EQ(wm::SceneManager::GetActiveScene().buildIndex(), 1) << "the house stays the active scene";
    auto* kitchen = wm::World::FindByPath("NewKitchen");
    ASSERT_NE(kitchen, nullptr);
    // The new kitchen arrives with lighting data of its own, already filled in from its scene.
    EXPECT_EQ(kitchen->GetComponent<LoadingLights>()->lightMapDay[0]._light, "NewKitchen_day");
}

TEST_F(HouseRooms, TheFirstRenovatedRoomComesFromResourcesAtItsAnchor) {
    auto* handler = wm::World::FindObjectOfType<RoomsLoadUnloadHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->objectLoaded, nullptr);
    EXPECT_EQ(handler->objectLoaded->transform()->parent(), handler->transform());
    // Local position is compared with local position: the loaded room is a child of the handler
    // and takes the anchor's local values unchanged.
    EXPECT_EQ(handler->objectLoaded->transform()->localPosition(), handler->worldTransform->localPosition());
    EXPECT_TRUE(handler->roomsLightPlanes[0]->activeSelf());
    EXPECT_FALSE(handler->roomsLightPlanes[1]->activeSelf());
}

TEST_F(Rooms, AResourcePathNamingNothingLeavesTheRoomUnloaded) {
    GameObject* holder = GameObject::Create("Loader");
    auto* handler = holder->AddComponent<RoomsLoadUnloadHandler>();
    // Set before the first frame, because the handler loads its room when it starts.
    handler->roomspath = {"no_such_room"};
    Frames(1);
    EXPECT_EQ(handler->objectLoaded, nullptr);
    // No child may be left behind either, such as an empty object made before the load failed.
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

// Old and new room lists of unequal lengths: each old room goes; a new one shows where listed.
TEST_F(Rooms, SwappingRoomsHidesOrRemovesTheOldOnesAndNeedsARoomsManager) {
    Load(R"([
      {"name": "Env", "components": [{"type": "EnvironmentManager", "fields": {
        "oldRooms": ["Old0", "Old1"], "newRooms": ["New0"]}}]},
      {"name": "Old0"}, {"name": "Old1"}, {"name": "New0", "active": false}
    ])");
    auto* env = EnvironmentManager::Instance();
    // Without a RoomsManager in the world this call must change nothing, since no renovated rooms
    // would come to replace the old ones.
    env->SetupRooms();
    EXPECT_TRUE(O("Old0")->activeSelf()) << "no rooms manager: the old rooms stay";
    GameObject::Create("Rooms")->AddComponent<RoomsManager>();
    // Old1 has no partner in newRooms, so the second index must hide the old room without reading
    // past the end of the shorter list.
    env->SetupRooms();
    EXPECT_FALSE(O("Old0")->activeSelf());
    EXPECT_FALSE(O("Old1")->activeSelf());
    EXPECT_TRUE(O("New0")->activeSelf());
    env->isDestroyRoomAfterDisable = true;
    env->SetupRooms();
    // Destruction is completed by the frame, so the lookups come after it.
    Frames(1);
    EXPECT_EQ(O("Old0"), nullptr);
    EXPECT_EQ(O("Old1"), nullptr);
}

// A room index the scene names list does not reach still takes the old room away.
TEST_F(Rooms, ARoomWithoutASceneNameOnlyLosesItsOldVersion) {
    Load(R"([
      {"name": "Env", "components": [{"type": "EnvironmentManager", "fields": {"oldRooms": ["Old0", "Old1", "Old2"]}}]},
      {"name": "Old0"}, {"name": "Old1"}, {"name": "Old2"},
      {"name": "Rooms", "components": [{"type": "RoomsManager", "fields": {"sceneNames": ["KidsRoomNew"]}}]}
    ])");
    wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    // The kitchen is room 2, as Old2 going away shows, while sceneNames holds only index 0. The
    // old room is hidden and no scene is added, so the count stays at 1.
    RoomsManager::Instance()->LoadNewKitchenRoom();
    Frames(1);
    EXPECT_FALSE(O("Old2")->activeSelf());
    EXPECT_EQ(wm::SceneManager::sceneCount(), 1);
    // The kids' room is index 0 and does have a name, so this call shows that loading works in the
    // same setup and that the missing name was what stopped the kitchen.
    RoomsManager::Instance()->LoadNewKidsRoom();
    Frames(1);
    EXPECT_EQ(wm::SceneManager::sceneCount(), 2);
}

// The low-memory house keeps its fridge doors as they are.
TEST_F(Rooms, TheEnvironmentClosesDrawerAndFridgeDoorsAndMarksTheHouseLoaded) {
    for (bool lowMemory : {false, true}) {
        // Each pass starts from an empty world, so the content path is set again and the
        // low-memory object cannot be left over from another pass.
        wm::Runtime::ResetAll();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        Load(R"([
          {"name": "Drawer", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]},
          {"name": "Fridge", "components": [{"type": "Animator", "fields": {"controller": "house_door"}}]}
        ])");
        // The presence of this component alone marks the house as the low-memory one.
        if (lowMemory) GameObject::Create("HouseLED")->AddComponent<led::ReferenceManagerLED>();
        for (const char* door : {"Drawer", "Fridge"}) O(door)->GetComponent<wm::Animator>()->SetBool("isOpen", true);
        GameObject* env = GameObject::Create("Env");
        // Kept inactive while the doors are assigned, because the environment closes them as soon
        // as it becomes active. No frame is run before the checks, so the closing has to happen
        // within SetActive(true).
        env->SetActive(false);
        auto* manager = env->AddComponent<EnvironmentManager>();
        manager->drawer = O("Drawer");
        manager->fridgeDoorUpper = O("Fridge");
        env->SetActive(true);
        EXPECT_TRUE(VariableConstants::IS_HOUSE_LOADED());
        EXPECT_FALSE(O("Drawer")->GetComponent<wm::Animator>()->GetBool("isOpen"));
        EXPECT_EQ(O("Fridge")->GetComponent<wm::Animator>()->GetBool("isOpen"), lowMemory) << lowMemory;
    }
}

// The mother's door shows in build scenes 1, 4 and 12, 2 s after the environment starts.
TEST_F(Rooms, TheMothersDoorShowsOnlyInItsScenes) {
    // The scene is written to the temporary directory and holds only the door and the environment.
    const std::filesystem::path root = std::filesystem::path(dir) / "content";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "env.json") << R"({"objects": [
      {"name": "MotherDoor", "active": false},
      {"name": "Env", "components": [{"type": "EnvironmentManager", "fields": {"mother_door": "MotherDoor"}}]}]})";
    struct Case {
        int index;
        bool shown;
    };
    for (const Case& c : {Case{1, true}, Case{4, true}, Case{12, true}, Case{2, false}, Case{8, false}}) {
        // The same file is registered under a different build index each time, so the index is the
        // only thing that can decide whether the door shows.
        wm::BuildList::Set({{"Env", "env.json", c.index}}, root.string());
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(c.index), wm::LoadSceneMode::Single));
        wm::GameObject* door = O("MotherDoor");
        // The door starts in the state opposite to the expected one, so every row needs a real
        // change: in scenes 2 and 8 a visible door has to be hidden.
        door->SetActive(!c.shown);
        // The two waits end at frames 114 and 126, on either side of the 120 frames that make 2 s.
        Seconds(1.9f);
        EXPECT_EQ(door->activeSelf(), !c.shown) << "scene " << c.index << " before 2 s";
        Seconds(0.2f);
        EXPECT_EQ(door->activeSelf(), c.shown) << "scene " << c.index;
    }
}

constexpr const char* kPoses = R"([
  {"name": "Pram", "position": [0, 0, 0]},
  {"name": "Old", "position": [1, 0, 0], "rotation": [0, 10, 0]},
  {"name": "New", "position": [5, 0, 2], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  {"name": "Updater", "components": [{"type": "LevelPositionUpdater", "fields": {
    "targets": ["Pram"], "oldValues": ["Old"], "newValues": ["New"]}}]}
])";

TEST_F(Rooms, LevelObjectsTakeTheRenovatedPosesOnlyWithARoomsManager) {
    struct Case {
        bool rooms;
        glm::vec3 at;
        float scale;
    };
    // Without a RoomsManager the old pose is applied too, it is not simply left out: the pram
    // moves from the origin to x = 1. Starting away from both poses makes the two outcomes
    // distinct.
    for (const Case& c : {Case{true, {5, 0, 2}, 2}, Case{false, {1, 0, 0}, 1}}) {
        wm::Runtime::ResetAll();
        // The manager has to exist before the updater chooses between the two lists.
        if (c.rooms) GameObject::Create("Rooms")->AddComponent<RoomsManager>();
        Load(kPoses);
        // Frames 54 and 66 lie on either side of the 1 s delay.
        Seconds(0.9f);
        EXPECT_EQ(O("Pram")->transform()->localPosition(), glm::vec3(0)) << "not before 1 s";
        Seconds(0.2f);
        const glm::vec3 at = O("Pram")->transform()->localPosition();
        EXPECT_NEAR(glm::distance(at, c.at), 0, 1e-5) << (c.rooms ? "renovated" : "old");
        EXPECT_NEAR(O("Pram")->transform()->localScale().x, c.scale, 1e-5);
    }
}

TEST_F(Rooms, ALightSwitcherShowsTheNewPartForOneAndTheOldForZero) {
    Load(R"([{"name": "OldLamp"}, {"name": "NewLamp"},
             {"name": "Switch", "components": [{"type": "LightSwitcher",
               "fields": {"oldPart": "OldLamp", "newPart": "NewLamp"}}]}])");
    auto* sw = O("Switch")->GetComponent<LightSwitcher>();
    struct Case {
        int value;
        bool oldShown, newShown;
    };
    // Only the sign matters: values above zero show the new part, zero and below the old one.
    // Exactly one of the two is visible after each call.
    for (const Case& c : {Case{1, false, true}, Case{2, false, true}, Case{0, true, false}, Case{-1, true, false}}) {
        sw->OnLightSwitch(c.value);
        EXPECT_EQ(O("OldLamp")->activeSelf(), c.oldShown) << c.value;
        EXPECT_EQ(O("NewLamp")->activeSelf(), c.newShown) << c.value;
    }
}

TEST_F(Rooms, ADecorationTurnsAboutItsOwnUpAxisAtItsSpeed) {
    GameObject* fan = GameObject::Create("Fan");
    fan->transform()->SetLocalEulerAngles({0, 0, 90});  // lying on its side: its own up is the world's x
    fan->AddComponent<Rotator2>();
    // This vector is perpendicular to the spin axis, so the angle it sweeps equals the full turn;
    // one tilted towards the axis would sweep less.
    const glm::vec3 side = fan->transform()->rotation() * glm::vec3(0, 0, 1);
    Seconds(1);
    const glm::vec3 now = fan->transform()->rotation() * glm::vec3(0, 0, 1);
    // The speed is 70 degrees per second. One frame is worth about 1.2 degrees, so the tolerance
    // of 1.5 allows for one frame more or less. The clamp keeps rounding from pushing the dot
    // product past 1, where acos gives NaN.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(side, now), -1.0f, 1.0f))), 70, 1.5);
    // Turned by 90 degrees about z, the object's up points along -x. Spinning about the world's up
    // would carry it away from there, and the dot product would fall below 1.
    EXPECT_NEAR(glm::dot(fan->transform()->rotation() * glm::vec3(0, 1, 0), glm::vec3(-1, 0, 0)), 1, 1e-4)
        << "the spin axis stays put";
}

TEST_F(Rooms, TheFreeKeysAndCoinsAreATestersCallOnly) {
    Load(R"([{"name": "Rooms", "components": [{"type": "RoomsManager"}]}])");
    // Starting amounts that differ from the payout, so an untouched balance and a paid one cannot
    // be confused.
    VariableConstants::UpdateKeys(7);
    VariableConstants::UpdateCoins(5);
    const bool called = RoomsManager::Instance()->CallByName("getKeys");
#ifdef NDEBUG
    EXPECT_FALSE(called) << "a release build must not pay out by name";
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS), 7);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS), 5);
#else
    EXPECT_TRUE(called);
    // The result is 100 and not 107, and 1000 and not 1005: the call replaces the balances and
    // does not add to them.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS), 100);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS), 1000);
#endif
}

}  // namespace
