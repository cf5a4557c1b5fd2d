// The house scene as the levels need it: the objects the code finds by name, the slot lists
// the house controller indexes, the level table, the chore poses looking at their fixtures,
// and floors that connect the rooms.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "chapters/house/CribPickup.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/RoomsManager.h"
#include "core/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "frontend/TaskListManager.h"
#include "player/FPSPlayer.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/HandCameraSettings.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/PrefsFixture.h"

namespace {

using wm::GameObject;

// Loads the house scene afresh before each test and checks it from three sides: the live objects,
// the slot lists stored as JSON beside the generated scene, and the tables held by the level,
// footstep, room and house controllers. The helpers tie these together: Slots() reads the stored
// lists, AtPath() turns a stored path into a live object, and Named() finds an object by name.
// Many tests read the scene just as it loads. Those about doors, decor and walking advance it with
// Frames() first, since what they look for comes about over time.
class HouseScene : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The paths and the build list must be in place before the load, because the scene is
        // looked up in that list by its index. A failed assertion here is fatal, so GoogleTest
        // skips the test body and no check runs against a scene that did not load.
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(1), wm::LoadSceneMode::Single));
    }
    // Any object of that name, shown or hidden; the house's own before a body in the player's
    // hands that bears the name of the item it stands for.
    static GameObject* Named(std::string_view name) {
        // The first match outside the player wins at once, while a match under "FPS Player/" is
        // only remembered as a fallback. The slash matters: a root object called "FPS Player" does
        // not start with the prefix and so is returned directly, while "FPS Player/x/Jam" gives
        // way to a Jam standing in the kitchen. The result is null when nothing bears the name, so
        // callers check it where a missing object should fail the test.
        GameObject* held = nullptr;
        for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(true)) {
            if (t->gameObject()->name() != name) continue;
            if (t->gameObject()->path().rfind("FPS Player/", 0) != 0) return t->gameObject();
            if (!held) held = t->gameObject();
        }
        return held;
    }
    // Reads and parses the file anew at each call and returns the lists by value, so a caller that
    // loops over them keeps its own copy. These are the stored paths, not the references wired
    // into the live controller; the controller's wiring has a test of its own near the end.
    static wm::Json Slots() {
        std::ifstream in(std::string(WENDMOOR_SOURCE_DIR) + "/scenes/gen/house_slots.json");
        std::stringstream text;
        text << in.rdbuf();
        return wm::ObjectSerializer::Parse(text.str(), "house_slots.json")["slots"];
    }
    static GameObject* AtPath(const wm::Json& path) {
        // A slot that holds something other than a string, such as a JSON null for an empty entry,
        // yields null here, so the calling test reports it as a missing object instead of failing
        // on the conversion.
        return path.is_string() ? wm::World::FindByPath(path.get<std::string>()) : nullptr;
    }
    // Returns a reference, so the scene must hold a LevelManager, shown or hidden. The check is an
    // EXPECT because GoogleTest's fatal assertions only compile in functions that return void.
    static LevelManager& Levels() {
        auto* levels = wm::World::FindObjectOfType<LevelManager>(true);
        EXPECT_NE(levels, nullptr);
        return *levels;
    }
};

TEST_F(HouseScene, EveryObjectTheCodeFindsByNameIsThere) {
    std::set<std::string> names;
    // Collecting the names once spares a walk over the scene for each entry. Hidden objects count,
    // and so do those in the player's hands. The comparison is case-sensitive, so "basket" and
    // "Basket", or "coffeeMug" and "CoffeeMug", are separate requirements.
    for (auto* t : wm::World::FindObjectsOfType<wm::Transform>(true)) names.insert(t->gameObject()->name());
    for (const char* name :
         {"FPS Player", "Choosni", "Feeder", "Cup1", "Cup2", "coffeeMug", "CoffeeMug", "plate_hand_right", "SwitchWM",
          "OvenStart", "basket", "Foods", "Toys", "toilet2", "Toilet", "WashEmpty", "WashEmptyHand", "WashEmptyHand2",
          "Soother_Point", "Cradle_Point", "DiapperCrib", "Diapper", "Diapper1", "Diapper2", "DiapperWithRb",
          "Cube_bus_1", "Cube_bus_2", "SmallBag", "KidClothes", "Swim tube", "SwimtubeTub", "mop", "Basket", "sponge",
          "toast1", "toast2", "Jam", "milk_pickup", "CoffeePack", "kitchen_Cerelac", "kitchen_Spatula", "fridge_Bowl",
          "handSpoon", "Powder", "drops", "Soap", "MusicPhone", "shampoo", "Shower", "room_napkin",
          "kitchen_PlateAndSpoon", "Clothes1", "Clothes2", "Clothes3"})
        EXPECT_TRUE(names.contains(name)) << name;
    // Objects tested by their parent's name are that parent's children.
    for (const char* parent : {"Foods", "Toys"}) {
        GameObject* holder = Named(parent);
        ASSERT_NE(holder, nullptr);
        EXPECT_GE(holder->transform()->childCount(), 4) << parent;
    }
}

TEST_F(HouseScene, UsableObjectsCarryTheUsableTagAndAColliderTheUseRayCanHit) {
    // The tag, the collider and the layer are all read from the named object itself, so a collider
    // that sits only on a child does not satisfy this test. A prop that is renamed or gets its
    // collider moved has to be followed up here.
    for (const char* name : {"Choosni", "Feeder", "Jam", "Drawer", "FridgeDoorUpper", "OvenDoor", "CribDoor",
                             "wardrobe_dr", "wardrobe_kr", "SmallBag", "SwitchWM", "Toilet"}) {
        GameObject* o = Named(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->tag(), "Usable") << name;
        auto* collider = o->GetComponent<wm::Collider>();
        ASSERT_NE(collider, nullptr) << name;
        EXPECT_FALSE(collider->isTrigger()) << name;
        EXPECT_NE(o->layer(), wm::Physics::IgnoreRaycastLayer) << name;
    }
}

// A wardrobe stands with its back on a wall: the collider of its own, which the way to it leads
// to, sits at its doors, so that way ends in front of them and not in the room behind the wall.
TEST_F(HouseScene, EachWardrobeTakesItsUseAtItsDoorsNotAtTheWallBehind) {
    for (const auto& [target, hinge] : {std::pair{"wardrobe_dr", "BabyWardrobeHingeL"},
                                        std::pair{"wardrobe_kr", "KidsWardrobeHingeL"}}) {
        const wm::Transform* body = Named(target)->transform();
        // The wardrobe's local -Z is its front. Turning it into world space and projecting both
        // offsets onto it measures how far forward the collider and the hinge lie, whichever way
        // the wardrobe faces.
        const glm::vec3 front = body->rotation() * glm::vec3(0, 0, -1);
        const auto* collider = Named(target)->GetComponent<wm::Collider>();
        ASSERT_NE(collider, nullptr) << target;
        const float use = glm::dot(collider->bounds().center - body->position(), front);
        const float doors = glm::dot(Named(hinge)->transform()->position() - body->position(), front);
        // Five centimetres of slack are allowed. With the hinge 0.30 m in front of the body's
        // origin, a collider centre at 0.27 m passes, while one at 0.20 m fails and the message
        // reports it 0.10 m behind the doors.
        EXPECT_GE(use, doors - 0.05f) << target << "'s collider lies " << doors - use << " m behind its doors";
    }
}

// Each list the controller indexes holds at least as many entries as the largest id in
// play, and every entry names an object of the scene.
TEST_F(HouseScene, ControllerSlotListsReachEveryIdInPlay) {
    const wm::Json slots = Slots();
    struct Row {
        const char* field;
        size_t least;
    };
    // The number is a count, not an index: 73 entries make indexes 0 to 72 reachable. A level that
    // starts using a higher index needs a longer list and a larger number here, and the same
    // minimum is repeated for the live controller in the wiring test.
    for (const Row& row : {Row{"highlightedObjects", 73}, Row{"levelPaths", 67}, Row{"images", 14},
                           Row{"babyPoops", 4}, Row{"dustTrayPoops", 4}, Row{"babyRoomClothes", 5},
                           Row{"basketClothes", 5}, Row{"handWashClothes", 5}, Row{"plates_for_soap", 2},
                           Row{"plates_for_wash", 2}, Row{"plates_on_stand", 2}, Row{"roomToys", 9},
                           Row{"fpsAnimTransforms", 7}, Row{"fps_start_positions", 30},
                           Row{"fps_start_rotations", 30}, Row{"level_1_colliders", 1}}) {
        // Presence is asserted before the list is measured, so a renamed or dropped field stops
        // the test with its name.
        ASSERT_TRUE(slots.contains(row.field)) << row.field;
        EXPECT_GE(slots[row.field].size(), row.least) << row.field;
    }
    // Toys and clothes are indexed by one id across their lists.
    EXPECT_GE(slots["roomToys"].size(), slots["babyToys"].size());
    // Equal lengths mean an id that picks a toy in one list also picks an entry in the other. With
    // the room list at least as long, an id of babyToys stays in range in all three.
    EXPECT_EQ(slots["handToys"].size(), slots["babyToys"].size());
    EXPECT_GE(slots["clothesWardrobe"].size(), slots["clothesHand"].size());
    EXPECT_EQ(slots["babyClothes"].size(), 3u);
    EXPECT_FALSE(slots["fireObjects"].empty());
    // Length alone does not prove a slot usable, so each path is resolved in the loaded scene. An
    // empty list passes this loop without a check, which is why the lengths are tested separately.
    for (const char* field : {"babyPoops", "dustTrayPoops", "babyRoomClothes", "basketClothes", "handWashClothes",
                              "plates_for_soap", "plates_for_wash", "plates_on_stand", "roomToys", "babyToys",
                              "handToys", "clothesWardrobe", "clothesHand", "babyClothes", "fireObjects", "foods", "level_1_colliders", "levelPaths"})
        for (const auto& path : slots[field]) EXPECT_NE(AtPath(path), nullptr) << field << ": " << path;
    // These fields hold a single path instead of a list, so the value goes to AtPath() directly; a
    // list stored here by mistake would come back as null and fail.
    for (const char* field : {"school_bus", "levelManager", "fpsPlayer", "diapper1", "diapper2", "diapper3",
                              "ovenStart", "objectOven", "fridgeObject", "VMRotatorAnim", "WMPickup_"})
        EXPECT_NE(AtPath(slots[field]), nullptr) << field;
}

TEST_F(HouseScene, EveryGlowTargetInPlayCanGlow) {
    const wm::Json glow = Slots()["highlightedObjects"];
    for (size_t id = 0; id < glow.size(); ++id) {
        GameObject* target = AtPath(glow[id]);
        // Fatal, since the lines below read components from the target. Every slot must be filled,
        // including those past the required minimum, so a gap left as a placeholder in the list
        // fails with its index.
        ASSERT_NE(target, nullptr) << "glow slot " << id;
        auto* setting = target->GetComponent<GlowingMaterial_Setting>();
        ASSERT_NE(setting, nullptr) << "glow slot " << id << " " << target->name();
        // The setting alone is not enough: it needs at least one renderer to light, and an emptied
        // reference in the list counts as a failure too.
        EXPECT_FALSE(setting->all_Renders.empty()) << target->name();
        for (const auto& r : setting->all_Renders) EXPECT_NE(r, nullptr) << target->name();
    }
    // The slots the controller fills from the environment at start are the fixtures it names.
    auto* env = EnvironmentManager::Instance();
    ASSERT_NE(env, nullptr);
    // Each pair is a slot index and the fixture expected in it. The comparison is by identity, so
    // another object with the same name in that slot still fails. Reordering the glow list breaks
    // these pairs even when its length stays the same.
    const std::pair<int, GameObject*> fixed[] = {{11, env->tv_dr.get()},        {3, env->drawer.get()},
                                                 {30, env->wardrobe_dr.get()},  {38, env->fridgeDoorUpper.get()},
                                                 {27, env->fridgeDoorLower.get()}, {24, env->tubtap.get()},
                                                 {6, env->washbasin.get()}};
    for (const auto& [slot, fixture] : fixed) EXPECT_EQ(AtPath(glow[slot]), fixture) << "slot " << slot;
}

// A glow shows the player what to use or where to step: a glowing solid prop that takes no use
// (the basin on its stand, say) leads where nothing can be done.
TEST_F(HouseScene, EveryGlowTargetTakesTheUseOrIsWalkedInto) {
    const wm::Json glow = Slots()["highlightedObjects"];
    for (size_t id = 0; id < glow.size(); ++id) {
        GameObject* target = AtPath(glow[id]);
        ASSERT_NE(target, nullptr) << "glow slot " << id;
        bool usable = false;  // itself or the prop it belongs to
        // Climbs from the target to the root and stops at the first object that carries both the
        // tag and a collider. A tagged parent without a collider does not count, nor do a tag and
        // a collider found on two different objects. A glowing drawer handle therefore passes
        // through its usable drawer.
        for (auto* t = target->transform(); t && !usable; t = t->parent())
            usable = t->gameObject()->CompareTag("Usable") && t->gameObject()->GetComponent<wm::Collider>();
        auto* collider = target->GetComponent<wm::Collider>();
        // No collider, or only a trigger, means the player can walk into the target, so it may
        // glow as a place to go. The test fails only for a solid target with no usable object at
        // or above it.
        const bool spot = !collider || collider->isTrigger();
        EXPECT_TRUE(usable || spot) << "glow slot " << id << " " << target->name();
    }
}

// Slots several levels address by number hold what each of those levels means: map point 1
// is the cradle and 8 the kitchen tap for every chore that sends the player there; glow 33 is
// the jam the breakfast level lights, and the first level's cradle zone, which puts out 33 as
// it hides itself, is no glow slot of its own.
TEST_F(HouseScene, SlotsSharedByLevelsHoldWhatEachLevelPointsAt) {
    struct Point {
        int id;
        const char* target;
    };
    const auto& points = Levels().mapPositions;
    for (const Point& p : {Point{1, "Cradle"}, Point{8, "Sink"}, Point{15, "TV_Bedroom"}}) {
        ASSERT_LT(static_cast<size_t>(p.id), points.size());
        GameObject* target = Named(p.target);
        ASSERT_NE(target, nullptr) << p.target;
        // Height is dropped because only the place on the floor plan matters. A marker 0.6 m off
        // in x and 0.7 m in z lies about 0.92 m away and passes; 0.8 m and 0.7 m give about 1.06 m
        // and fail.
        glm::vec3 off = target->transform()->position() - points[static_cast<size_t>(p.id)].position;
        off.y = 0;
        EXPECT_LT(glm::length(off), 1.0f) << "map point " << p.id << " marks the " << p.target;
    }
    auto* house = wm::World::FindObjectOfType<ReferenceManager>(true);
    ASSERT_NE(house, nullptr);
    // Guards the fixed indexes 33 and 11 used below, so a shortened list ends the test here
    // instead of reading past its end.
    ASSERT_GT(house->highlightedObjects.size(), 33u);
    ASSERT_NE(house->highlightedObjects[33], nullptr);
    EXPECT_EQ(house->highlightedObjects[33]->name(), "Jam");
    // The remote lights the TV the TV level plays on.
    ASSERT_NE(house->highlightedObjects[11], nullptr);
    EXPECT_EQ(house->highlightedObjects[11].get(), house->tv_bedroom.get());
    GameObject* zone = Named("Cradle_Point");
    ASSERT_NE(zone, nullptr);
    // The zone is looked for by identity in both lists: it must be among the first level's
    // colliders and must not occupy any glow slot.
    EXPECT_TRUE(std::ranges::any_of(house->level_1_colliders, [&](const auto& p) { return p.get() == zone; }));
    EXPECT_TRUE(std::ranges::none_of(house->highlightedObjects, [&](const auto& g) { return g.get() == zone; }));
}

TEST_F(HouseScene, LevelTableCoversEveryTypeWithStartPointsMapPointsAndPathsInRange) {
    LevelManager& levels = Levels();
    const wm::Json slots = Slots();
    // The number of start points comes from the stored lists, while paths and map points are
    // counted on the live objects, so the level table is held against both sources.
    const size_t starts = slots["fps_start_positions"].size();
    const size_t paths = FootSteps::Instance()->levelPaths.size();
    ASSERT_EQ(levels.levels_data.size(), 33u);
    EXPECT_GE(levels.mapPositions.size(), 33u);
    EXPECT_GE(levels.levelSelectiveIds.size(), 25u);
    EXPECT_EQ(levels.LevelMainObjectList.size(), 33u);
    for (size_t t = 0; t < levels.levels_data.size(); ++t) {
        const Level& level = levels.levels_data[t];
        // A level's id must equal its position in the table, so that indexing by id and by
        // position reach the same level. Inserting a level in the middle means renumbering those
        // after it.
        EXPECT_EQ(level._id, static_cast<int>(t));
        // The cast lets one comparison cover both ends of the range: an id of -1 becomes a huge
        // unsigned number and fails the upper bound. The same holds for the map point and footstep
        // ids below.
        EXPECT_LT(static_cast<size_t>(level._player_transform_id), starts) << level._name;
        EXPECT_GT(level._level_time, 0) << level._name;
        for (const Instruction& step : level._instructions) {
            EXPECT_NE(step.instruction_object, nullptr) << level._name;
            EXPECT_LT(static_cast<size_t>(step.map_point_id), levels.mapPositions.size()) << level._name;
            EXPECT_LT(static_cast<size_t>(step.foot_step_id), paths) << level._name;
        }
    }
    // The loop above accepts a level without instructions, since it then has nothing to check.
    // Levels 27 to 32 must have some, and levels 31 and 30 need at least three and two, which
    // makes indexes 0 to 2 and 0 to 1 valid there.
    for (int listed = 27; listed <= 32; ++listed) EXPECT_FALSE(levels.levels_data[listed]._instructions.empty());
    EXPECT_GE(levels.levels_data[31]._instructions.size(), 3u);
    EXPECT_GE(levels.levels_data[30]._instructions.size(), 2u);
    for (const LevelRef& ref : levels.levelSelectiveIds) {
        EXPECT_GE(ref.id, 0);
        EXPECT_LT(ref.id, 33);
    }
    // Trails must be hidden at load. One saved as shown in the scene would be visible from the
    // start, whatever level is played.
    for (const auto& path : FootSteps::Instance()->levelPaths) {
        ASSERT_NE(path, nullptr);
        EXPECT_FALSE(path->activeSelf()) << path->name() << " shows before a level asks for it";
    }
}

TEST_F(HouseScene, ThePlayerStartsAtLevelOnesStartPointWithEveryHandCameraPreset) {
    // The start point is reached the way a level reaches it: level 0 names a start id, and that id
    // picks the entry in the stored positions. Changing either the id or the entry without moving
    // the player in the scene fails here.
    const wm::Json start = Slots()["fps_start_positions"][Levels().levels_data[0]._player_transform_id];
    GameObject* player = Named("FPS Player");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetComponent<FPSPlayer>(), nullptr);
    const glm::vec3 at = player->transform()->position();
    EXPECT_NEAR(at.x, start[0].get<float>(), 1e-4);
    EXPECT_NEAR(at.y, start[1].get<float>(), 1e-4);
    EXPECT_NEAR(at.z, start[2].get<float>(), 1e-4);
    auto* presets = HandCameraSettings::Instance();
    ASSERT_NE(presets, nullptr);
    EXPECT_GE(presets->handCameraTransforms.size(), 14u) << "presets 0 to 13";
    EXPECT_NE(presets->weaponCamera, nullptr);
}

// The fixed poses of the chores put the player on a floor, near the fixture of the chore
// and facing it.
TEST_F(HouseScene, ChorePosesStandOnAFloorFacingTheirFixture) {
    struct Pose {
        const char* what;
        glm::vec3 position;
        float yaw;
        const char* fixture;
        // Metres on the floor plan, measured to the fixture's origin and not to its nearest edge,
        // so large fixtures need a wider limit. The school bus is allowed 25 because it is only
        // looked at from afar.
        float maxDistance;
    };
    const Pose poses[] = {
        {"kitchen sink", {-10.46089f, 1.299995f, -30.305f}, -84.57f, "Sink", 1.5f},
        {"bathroom basin", {-7.797273f, 1.299995f, -12.23228f}, -174.648f, "Washbasin", 1.5f},
        {"milk pouring", {-9.684461f, 1.343895f, -26.22518f}, -96.07f, "Feeder", 1.6f},
        {"cerelac into the bowl", {-9.815f, 1.343895f, -26.01f}, -99.07001f, "kitchen_Cerelac", 1.6f},
        {"cerelac into the plate", {-9.627181f, 1.343895f, -27.48703f}, -80.496f, "kitchen_PlateAndSpoon", 1.6f},
        {"coffee into the cup", {-8.554585f, 1.343895f, -26.37416f}, 148.773f, "CoffeeMachine", 1.8f},
        {"cradle", {-8.409929f, 1.314654f, -19.33457f}, -176.952f, "CribDoor", 1.5f},
        {"baby chair feeding", {-5.10583f, 1.314654f, -26.36897f}, 143.677f, "BabyChair", 1.5f},
        {"toilet", {-9.679802f, 1.3f, -6.7f}, 91.4f, "Toilet", 1.0f},
        {"tutorial spot", {-9.383f, 1.3f, -19.174f}, -138.6f, "ChangingTable", 3.0f},
        {"goodbye", {10.09929f, 1.314654f, 1.11457f}, -56.952f, "SchoolBus", 25.0f},
    };
    for (const Pose& pose : poses) {
        wm::RaycastHit ground;
        // The poses lie about 1.3 m up, so a 3 m ray down reaches well past a floor at height
        // zero. The first thing hit must be named as a floor; a pose that hangs over a table or a
        // rug with a collider fails.
        ASSERT_TRUE(wm::Physics::Raycast(pose.position, {0, -1, 0}, ground, 3)) << pose.what;
        EXPECT_THAT(ground.collider->gameObject()->name(), testing::EndsWith("Floor")) << pose.what;
        GameObject* fixture = Named(pose.fixture);
        ASSERT_NE(fixture, nullptr) << pose.fixture;
        glm::vec3 to = fixture->transform()->position() - pose.position;
        to.y = 0;
        EXPECT_LT(glm::length(to), pose.maxDistance) << pose.what;
        // Yaw is in degrees about the vertical axis, with 0 looking along +Z and 90 along +X. The
        // toilet pose at 91.4 gives roughly (1.0, 0, -0.02), almost straight along +X.
        const glm::vec3 facing(std::sin(glm::radians(pose.yaw)), 0, std::cos(glm::radians(pose.yaw)));
        // Both vectors have unit length, so their dot product is the cosine of the angle between
        // them. Requiring more than cos 30, about 0.87, keeps the fixture within 30 degrees to
        // either side of the view.
        EXPECT_GT(glm::dot(glm::normalize(to), facing), std::cos(glm::radians(30.0f))) << pose.what;
    }
}

TEST_F(HouseScene, TheSchoolBusStandsAtItsLocalPositionOnTheStreet) {
    GameObject* bus = Named("SchoolBus");
    ASSERT_NE(bus, nullptr);
    const glm::vec3 local = bus->transform()->localPosition();
    EXPECT_NEAR(local.x, 36.62895f, 1e-4);
    EXPECT_NEAR(local.y, -1.749737f, 1e-4);
    EXPECT_NEAR(local.z, 23.57008f, 1e-4);
    // The local height is about -1.75, yet the world height must be zero, so the bus's parent has
    // to make up the difference. Moving that parent would leave the local checks passing and be
    // caught only here.
    EXPECT_NEAR(bus->transform()->position().y, 0, 1e-3) << "on the road";
}

TEST_F(HouseScene, RoomManagersKnowEveryRoomAndTheirScenesAreInTheBuildList) {
    auto* env = EnvironmentManager::Instance();
    auto* rooms = RoomsManager::Instance();
    ASSERT_NE(env, nullptr);
    ASSERT_NE(rooms, nullptr);
    EXPECT_GE(rooms->roomsData.size(), 4u);
    ASSERT_EQ(rooms->sceneNames.size(), 3u);
    for (const auto& name : rooms->sceneNames) EXPECT_TRUE(wm::BuildList::ByName(name).has_value()) << name;
    ASSERT_EQ(env->oldRooms.size(), 3u);
    ASSERT_EQ(env->newRooms.size(), 3u);
    // Old and new rooms are parallel lists with one entry per renovated room. At load the old one
    // is shown and the new one hidden; both shown at once would put two versions of a room in the
    // same place.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(env->oldRooms[i], nullptr);
        ASSERT_NE(env->newRooms[i], nullptr);
        EXPECT_TRUE(env->oldRooms[i]->activeSelf());
        EXPECT_FALSE(env->newRooms[i]->activeSelf());
    }
    for (const auto* fixture : {&env->drawer, &env->fridgeDoorUpper, &env->fridgeDoorLower, &env->mother_door,
                                &env->cribDoor, &env->tv_dr, &env->garage_gate, &env->machineOld})
        EXPECT_NE(*fixture, nullptr);
}

// A footstep trail goes through doorways, never through a wall.
TEST_F(HouseScene, FootstepPathsRunThroughDoorwaysNotWalls) {
    for (const auto& path : FootSteps::Instance()->levelPaths) {
        const auto* line = path->GetComponent<wm::LineRenderer>();
        ASSERT_NE(line, nullptr) << path->name();
        ASSERT_GE(line->positionCount(), 2) << path->name();
        for (int i = 0; i + 1 < line->positionCount(); ++i) {
            glm::vec3 from = line->GetPosition(i), to = line->GetPosition(i + 1);
            // Flattening both ends to one metre makes the ray level, so it neither strikes the
            // floor the trail lies on nor passes beneath anything that reaches up from it.
            from.y = to.y = 1.0f;
            const float length = glm::distance(from, to);
            // Points that differ only in height collapse onto each other once flattened, and the
            // division by the length below needs a segment of real size.
            if (length < 1e-3f) continue;
            wm::RaycastHit hit;
            if (!wm::Physics::Raycast(from, (to - from) / length, hit, length)) continue;
            const GameObject* crossed = hit.collider->gameObject();
            // Only colliders whose parent is called "Walls" count as a crossing; a door or a piece
            // of furniture on the way is accepted. The names of walls and their holder in the
            // scene are therefore part of this check.
            EXPECT_NE(crossed->transform()->parent()->gameObject()->name(), "Walls")
                << path->name() << " crosses " << crossed->transform()->parent()->parent()->gameObject()->name()
                << "/" << crossed->name() << " after point " << i;
        }
    }
}

// Nothing stands in an open doorway below the player's head, the renovated rooms' decor
// included: a shelf inside the kids' room door once stopped every walk into the room.
TEST_F(HouseScene, OpenDoorwaysAreClearToThePlayersHeight) {
    Frames(2);  // the kids' room's decor loads as the house starts, the others on renovation
    // Loaded additively so the house stays in place and the decor is tested against its own
    // doorways.
    for (const char* room : {"BabyRoomNew", "KitchenNew"})
        ASSERT_TRUE(wm::SceneManager::LoadNow(*wm::BuildList::ByName(room), wm::LoadSceneMode::Additive)) << room;
    // Makes sure the kids' room decor really arrived. Without it the doorway checks would pass
    // simply because there was nothing to stand in the way.
    ASSERT_NE(wm::World::FindByPath("RoomsLoader/kidsroom(Clone)"), nullptr);
    struct Doorway {
        const char* between;
        // Both vectors are in plan view, so their second component is the world's z, not its
        // height.
        glm::vec2 floor;   // the doorway's middle on the floor
        glm::vec2 across;  // the way through it
    };
    const Doorway doorways[] = {
        {"kitchen and baby room", {-8.0f, -22.5f}, {0, 1}},    {"kitchen and kids' room", {-3.0f, -27.0f}, {1, 0}},
        {"kids' room and living room", {0.5f, -22.5f}, {0, 1}}, {"baby room and living room", {-4.0f, -18.5f}, {1, 0}},
        {"bathroom and living room", {-4.0f, -9.0f}, {1, 0}},
    };
    constexpr float kReach = 1.6f;  // metres either side of the doorway
    for (const Doorway& d : doorways) {
        for (float height : {0.3f, 1.0f, 1.6f, 2.2f}) {
            const glm::vec3 across(d.across.x, 0, d.across.y);
            // The ray starts 1.6 m before the doorway and runs 3.2 m through it. For the kitchen
            // and baby room that is from z -24.1 to z -20.9 at x -8. The four heights catch low
            // boxes as well as shelves near head level.
            const glm::vec3 from = glm::vec3(d.floor.x, height, d.floor.y) - across * kReach;
            wm::RaycastHit hit;
            // A trigger does not stop the player, so hitting one is not a blockage. The message
            // may read the hit's collider because it is built only when the check fails, and that
            // requires a hit.
            const bool blocked = wm::Physics::Raycast(from, across, hit, 2 * kReach) && !hit.collider->isTrigger();
            EXPECT_FALSE(blocked) << d.between << " at " << height << " m: " << hit.collider->gameObject()->path();
        }
    }
}

// The player's body is felt by the walk-through doors as it walks up to them.
TEST_F(HouseScene, TheFrontAndMothersDoorsOpenAsThePlayerWalksUp) {
    GameObject* player = Named("FPS Player");
    for (const char* name : {"FrontDoor", "MotherDoor"}) {
        GameObject* door = Named(name);
        ASSERT_NE(door, nullptr);
        auto* animator = door->GetComponent<wm::Animator>();
        // Frames must pass after each move before the flag is read, as the door reacts while the
        // scene runs and not at the moment the player is placed.
        Frames(2);
        EXPECT_FALSE(animator->GetBool("open")) << name;
        const glm::vec3 at = door->transform()->position();
        player->transform()->SetPosition({at.x, 1.3f, at.z - 0.5f});
        Frames(3);
        EXPECT_TRUE(animator->GetBool("open")) << name;
        // Moving away proves the door closes again, and also clears the player from it before the
        // next door is expected to start closed.
        player->transform()->SetPosition({0, 1.3f, -10});
        Frames(3);
        EXPECT_FALSE(animator->GetBool("open")) << name;
    }
}

// An agent walks from level 1's start point in the living room to every room.
TEST_F(HouseScene, FloorsConnectTheRoomsForWalkers) {
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition({-2, 0, -18.5});
    auto* agent = walker->AddComponent<wm::NavMeshAgent>();
    agent->speed = 8;
    const glm::vec3 rooms[] = {{-8, 0, -18}, {-8, 0, -27}, {0.5, 0, -27}, {8, 0, -26}, {-8, 0, -9}, {8, 0, 8}};
    // The walks are chained: each starts where the previous one ended, so the order of the rooms
    // decides which routes are tried. A walk that gets stuck also changes the start of the next
    // one.
    for (const glm::vec3& room : rooms) {
        ASSERT_TRUE(agent->SetDestination(room));
        // These are 480 frames. At sixty a second and a speed of 8 that allows a route of about 64
        // m, so a longer route or a slower walker needs more frames.
        Frames(60 * 8);
        glm::vec3 off = walker->transform()->position() - room;
        off.y = 0;
        EXPECT_LT(glm::length(off), 0.6f) << "to " << room.x << ", " << room.z;
    }
}

}  // namespace

// The cradle baby and its face and diaper volumes take what the mother gives it: the pacifier
// and the feeder show at its mouth whichever of them she uses.
TEST_F(HouseScene, TheCradleBabysUseTargetsShowThePacifierAndTheFeederAtItsMouth) {
    GameObject* baby = wm::World::FindByPath("Environment/BabyRoom/Cradle/Baby");
    ASSERT_NE(baby, nullptr);
    int targets = 0;
    for (auto* pickup : wm::World::FindObjectsOfType<CribPickup>(true)) {
        // Keeps to pickups in the baby room, since the component may sit elsewhere in the scene
        // too. Counting the ones kept, and requiring three at the end, stops the test from passing
        // on an empty selection.
        if (pickup->gameObject()->path().rfind("Environment/BabyRoom/", 0) != 0) continue;
        ++targets;
        SCOPED_TRACE(pickup->gameObject()->path());
        for (const auto* shown : {&pickup->cribChoosni, &pickup->cribFeeder}) {
            ASSERT_NE(shown->get(), nullptr);
            // The item must be a direct child of the baby itself, even for the face and diaper
            // volumes, so that it stays at the mouth whichever volume was used.
            EXPECT_EQ((*shown)->transform()->parent(), baby->transform()) << (*shown)->name();
        }
    }
    EXPECT_GE(targets, 3) << "the baby and its face and diaper volumes";
}

TEST_F(HouseScene, TheHouseControllerIsWiredWithItsScreensTextsChecklistAndSlotLists) {
    auto* house = wm::World::FindObjectOfType<ReferenceManager>(true);
    ASSERT_NE(house, nullptr);
    struct Count {
        const char* field;
        size_t size;
        size_t least;
    };
    // The minimums match those of the stored lists, but the sizes come from the live component. A
    // list that is complete in the file and never reached the controller is caught here.
    const Count counts[] = {
        {"highlightedObjects", house->highlightedObjects.size(), 73}, {"levelPaths", house->levelPaths.size(), 67},
        {"images", house->images.size(), 14},                        {"babyPoops", house->babyPoops.size(), 4},
        {"dustTrayPoops", house->dustTrayPoops.size(), 4},           {"babyRoomClothes", house->babyRoomClothes.size(), 5},
        {"basketClothes", house->basketClothes.size(), 5},           {"handWashClothes", house->handWashClothes.size(), 5},
        {"plates_for_soap", house->plates_for_soap.size(), 2},       {"plates_for_wash", house->plates_for_wash.size(), 2},
        {"plates_on_stand", house->plates_on_stand.size(), 2},       {"roomToys", house->roomToys.size(), 9},
        {"fpsAnimTransforms", house->fpsAnimTransforms.size(), 7},   {"fps_start_positions", house->fps_start_positions.size(), 30},
        {"level_1_colliders", house->level_1_colliders.size(), 1},   {"foods", house->foods.size(), 1},
        {"fireObjects", house->fireObjects.size(), 1},
    };
    for (const auto& c : counts) EXPECT_GE(c.size, c.least) << c.field;
    EXPECT_GE(house->roomToys.size(), house->babyToys.size());
    // Positions and rotations must have the same length, so every start id that has a position
    // also has a rotation.
    EXPECT_EQ(house->fps_start_rotations.size(), house->fps_start_positions.size());
    for (const auto* ref : {&house->MsgCanvas, &house->mgsDialog, &house->MsgCompleteDialog, &house->timesUpDialog,
                            &house->gameOverPanel, &house->PauseMenu, &house->canvas_fps, &house->canvas_cf,
                            &house->canvas_mini_map, &house->canvas_progress, &house->canvas_dialog, &house->CFCanvas,
                            &house->ProgressPanel, &house->miniMap, &house->mapObject, &house->footSteps,
                            &house->fpsPlayer, &house->fpsCamera, &house->weaponCamera, &house->levelManager})
        EXPECT_NE(ref->get(), nullptr);
    // The controller shows its dialogs by showing MsgCanvas: each must sit on it.
    for (const auto* dialog : {&house->mgsDialog, &house->MsgCompleteDialog, &house->timesUpDialog,
                               &house->gameOverPanel, &house->PauseMenu, &house->rateDialog, &house->ratingDialog,
                               &house->clothesDialog, &house->pee_dialog, &house->not_pad_dialog}) {
        // The parent check reads through the reference, so an unset dialog ends the test first.
        ASSERT_NE(dialog->get(), nullptr);
        EXPECT_EQ((*dialog)->transform()->parent(), house->MsgCanvas->transform()) << (*dialog)->name();
    }
    EXPECT_NE(house->currentTaskMsg.get(), nullptr);
    EXPECT_NE(house->progressbar.get(), nullptr);
    EXPECT_NE(house->fpsCamera->GetComponent<SmoothMouseLook>(), nullptr) << "the look rig carries the look control";
    EXPECT_NE(wm::World::FindObjectOfType<MsgArray>(true), nullptr);
    EXPECT_EQ(Levels().levels_data.size(), 33u);
    auto* tasks = wm::World::FindObjectOfType<TaskListManager>(true);
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->tasksList.size(), 12u) << "as many rows as the longest checklist";
    for (const auto& row : tasks->tasksList) {
        ASSERT_NE(row.taskItem, nullptr);
        auto* t = row.taskItem->transform();
        // Two children are required before the second is fetched: the row's structure is found by
        // position, so inserting a child or swapping the order breaks it even if the names stay
        // the same.
        ASSERT_GE(t->childCount(), 2);
        EXPECT_GE(t->GetChild(0)->childCount(), 1) << "the tick is the first child of the first child";
        EXPECT_NE(t->GetChild(1)->gameObject()->GetComponent<wm::Text>(), nullptr) << "the label is the second child";
    }
}
