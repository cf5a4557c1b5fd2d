// The house controller on the house scene: the staging of the level types over the
// object reset, the neutral state the reset leaves behind, the guidance setters and the
// chore poses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "player/FPSPlayer.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"
#include "engine/anim/Animator.h"
#include "player/HandCameraSettings.h"
#include "player/IPickable.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

// Helpers that read the staged house through the ReferenceManager singleton and the scene's
// objects. They keep no copies, so a result holds for the moment of the call and must be asked for
// again after a set-up, a reset or some frames.
class HouseStaging : public wm::test::HouseSceneFixture {
protected:
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    // Reads the collider's own switch, not whether its object is shown: a hidden object with its
    // collider on still counts as usable. An object that is not found, or has no collider, counts
    // as not usable, so a false answer does not prove the object exists.
    static bool Usable(std::string_view name) {
        auto* o = Named(name);
        auto* c = o ? o->GetComponent<wm::Collider>() : nullptr;
        return c && c->enabled();
    }
    // A glow is recognised by a material's name among the shared materials of the setting's first
    // renderer; later renderers are not looked at. A null target, a missing setting or an empty
    // renderer list reads as not glowing, so empty slots can be passed in.
    static bool Glows(const GameObject* target) {
        auto* setting = target ? target->GetComponent<GlowingMaterial_Setting>() : nullptr;
        if (!setting || setting->all_Renders.empty() || !setting->all_Renders[0]) return false;
        const auto& list = setting->all_Renders[0]->sharedMaterials();
        return std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->name == "DecayMaterial"; });
    }
    // The glow slots that glow now.
    static std::vector<int> Glowing() {
        // The ids come out in rising order, so a caller can compare the result directly with a
        // list written in rising order.
        std::vector<int> ids;
        const auto& slots = house()->highlightedObjects;
        for (size_t i = 0; i < slots.size(); ++i)
            if (Glows(slots[i].get())) ids.push_back(static_cast<int>(i));
        return ids;
    }
    // The footstep paths shown now.
    static std::vector<int> Paths() {
        // Tests the path's own switch, not its parents'. A null entry is passed over but still
        // takes up its index, so the ids stay those that activatePath takes.
        std::vector<int> ids;
        const auto& paths = house()->levelPaths;
        for (size_t i = 0; i < paths.size(); ++i)
            if (paths[i] && paths[i]->activeSelf()) ids.push_back(static_cast<int>(i));
        return ids;
    }
    // How far apart two points are over the floor, heights aside.
    static float FloorDistance(glm::vec3 a, glm::vec3 b) {
        // Both points are copies, so flattening them leaves the caller's values alone.
        a.y = b.y = 0;
        return glm::distance(a, b);
    }
    // The id is not checked here: a -1 would turn into a huge index. Callers test for -1 first or
    // pass an id they know is in the table.
    static glm::vec3 MapPoint(int id) {
        return wm::World::FindObjectOfType<LevelManager>(true)->mapPositions[static_cast<size_t>(id)].position;
    }
};

// The rows run one after another on the same house with no reset between them, so InitLevel itself
// has to clear away what the row before showed. A path or glow left over from an earlier type
// makes the exact comparisons below fail.
TEST_F(HouseStaging, EachLevelTypeShowsAndEnablesWhatItsRowGives) {
    // One level type and what its staging must give. The names are those of scene objects, and a
    // name may stand in both shown and notUsable: the coffee level shows milk_pickup but keeps its
    // collider off.
    struct Case {
        int type;
        std::vector<std::string> shown, usable, notUsable;
        std::vector<int> glows;  // in the chapter's first levels, where hints glow
        // A row with -1 needs at least one name in shown, since the first one is read without a
        // check. The mother's level has an empty list and so must give a real map point.
        int mapPoint;            // -1: the marker stands on the first object shown
        int path;                // -1: no trail
    };
    // Names left out of a row are not checked at all, so a row states what matters for its level
    // and not the whole state of the house. The glows and the path are different: those are
    // compared in full.
    const std::vector<Case> cases = {
        {VC::LEVEL_CHOOSNI_SIMPLE, {"RingChoosni", "Choosni", "Soother_Point", "Cradle_Point"}, {"FaceCollider"},
         {"DiapperCollider"}, {0, 32}, 32, 8},
        {VC::LEVEL_DIAPER_CHANGE_SIMPLE, {"Diapper", "Diapper1", "Diapper2", "drawer_collider", "DiapperCrib"},
         {"DiapperCollider", "Drawer", "drawer_collider", "Basket"}, {"FaceCollider"}, {5}, 1, 61},
        {VC::LEVEL_FIND_TOY_SIMPLE, {"Toy_8"}, {"Toy_8", "FaceCollider"}, {"Toy_0", "Toy_7", "Toy_9", "DiapperCollider"},
         {22}, 19, 33},
        {VC::LEVEL_FEEDER_SIMPLE, {"Feeder", "milk_pickup", "Soother_Point"}, {"FaceCollider"}, {"DiapperCollider"},
         {7, 32}, 0, 0},
        {VC::LEVEL_MAKE_BREAKFAST_FOR_KID, {"KidHiTrigger", "Kid", "JellyJar", "ButterJar", "BreadPlate", "Toaster", "JamTable"},
         {"Toaster"}, {"JellyJar", "ButterJar", "FridgeDoorUpper"}, {31}, 0, 0},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, {"Kid", "Cube_bus_1", "Cube_bus_2", "SmallBag"},
         {"SmallBag"}, {"StudyTable"}, {69}, 13, 39},
        {VC::LEVEL_FOOD_SIMPLE, {"Food_0", "Food_3"}, {}, {"DiapperCollider", "FaceCollider"}, {}, 10, 0},
        {VC::LEVEL_DIAPER_AND_POWDER, {"DiapperCrib", "Powder", "Diapper", "Diapper2"}, {"DiapperCollider", "Powder"},
         {"FaceCollider", "Diapper", "Drawer", "drawer_collider"}, {}, 1, 5},
        {VC::LEVEL_PLAY_MUSIC_DEVICE, {"MusicPhone"}, {"FaceCollider"}, {}, {37}, -1, 56},
        {VC::LEVEL_MOTHER_POOP_SIMPLE, {}, {}, {}, {63}, 7, 22},
        {VC::LEVEL_Watch_TV, {"TVRemote", "Blanket", "TV_Bedroom"}, {"Blanket", "FaceCollider"}, {"TVRemote"}, {30},
         43, 41},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, {"Kid", "KidClothes"}, {"StudyTable"}, {}, {}, 22, 40},
        {VC::LEVEL_CHICKEN_OVEN, {"Chicken"}, {}, {"OvenInside"}, {38}, 42, 76},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, {"Swim tube", "Shower", "shampoo", "DiapperCrib"},
         {"DiapperCollider"}, {"FaceCollider", "shampoo", "Tub"}, {}, 1, 5},
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, {"Powder", "Diapper", "Diapper1", "Diapper2"}, {"FaceCollider"},
         {"DiapperCollider", "Diapper", "Drawer", "drawer_collider"}, {}, 55, 77},  // the powder first
        {VC::LEVEL_PRAM_BABY, {"Pram", "Cube_bus_1"}, {"FaceCollider"}, {"DiapperCollider"}, {}, 1, 5},
        {VC::LEVEL_MAKE_COFEE_SIMPLE, {"Cup2", "milk_pickup"}, {}, {"milk_pickup"}, {40}, 10, -1},
        {VC::LEVEL_EXTINGUISH_FIRE, {"FireExtinguisher"}, {}, {}, {68}, 27, 55},
        {VC::LEVEL_MAKE_CERILAC_SIMPLE, {"kitchen_Cerelac", "KidHiTrigger", "milk_pickup"},
         {"kitchen_Cerelac", "FridgeShelf"}, {"milk_pickup", "FridgeDoorUpper"}, {56}, 0, 0},
        {VC::LEVEL_FEED_CERILAC, {"room_napkin", "fridge_Bowl", "drawer_collider"},
         {"FaceCollider", "FridgeShelf", "drawer_collider"}, {"DiapperCollider", "FridgeDoorUpper"}, {}, 1, 5},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, {"RoomCloth_0", "RoomCloth_4", "basket", "WashingMachine"}, {}, {}, {}, -1, 73},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, {"DustTray", "Poop_0", "Poop_3", "Soap", "Shower", "SwimtubeTub", "Soap2"},
         {"CribDoor"}, {"TubTap", "TubInside", "SwimtubeTub", "SoapDish"}, {}, 31, 66},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, {"WashingMachine"}, {"CribDoor"}, {}, {}, 18, 36},
        {VC::LEVEL_WASH_PLATES, {"sponge", "plate_soap_0", "PlateSoapStand", "PlateStand", "KidHiTrigger"}, {"sponge"},
         {"PlateSoapStand"}, {26}, 8, 0},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, {"MomEnterBabyRoom", "SwimtubeTub", "Baby", "FloorCleaner", "Soap", "Soap2"},
         {"FaceCollider", "TubInside", "CribDoor"}, {"TubTap", "SoapDish"}, {}, 1, 37},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, {"Feeder", "milk_pickup", "Blanket"}, {"Blanket", "FaceCollider"},
         {"DiapperCollider"}, {}, 0, 0},
    };
    // The chapter's first level, so that hint glows are allowed; from story level 4 on, rows such
    // as the diaper change would show none.
    VC::current_level_id = 0;
    for (const auto& c : cases) {
        house()->InitLevel(c.type, true);
        const std::string row = "type " + std::to_string(c.type);
        for (const auto& name : c.shown) {
            // The null test comes first, so a name the scene lacks fails with the row's message
            // instead of crashing the run.
            auto* o = Named(name);
            EXPECT_TRUE(o && o->activeSelf()) << row << " shows " << name;
        }
        for (const auto& name : c.usable) EXPECT_TRUE(Usable(name)) << row << " makes usable " << name;
        for (const auto& name : c.notUsable) EXPECT_FALSE(Usable(name)) << row << " makes not usable " << name;
        auto glows = Glowing();
        std::erase_if(glows, [](int id) { return id == 32; });  // the trigger points glow of their own
        // Slot 32 is taken out of the expected list as well as the found one, so a row may still
        // name it: {0, 32} is compared as {0}. A copy is needed because the row itself is const.
        auto want = c.glows;
        std::erase_if(want, [](int id) { return id == 32; });
        EXPECT_EQ(glows, want) << row;
        // Comparing whole lists checks two things at once: the wanted trail shows and no other
        // does. A row with path -1, like the coffee level, expects an empty list.
        EXPECT_EQ(Paths(), c.path < 0 ? std::vector<int>{} : std::vector<int>{c.path}) << row;
        auto* marker = house()->mapObject.get();
        // Stops the test here, because the lines after it read through the marker.
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->activeSelf()) << row;
        // -1: the marker stands on the first object the row shows
        const glm::vec3 at =
            c.mapPoint >= 0 ? MapPoint(c.mapPoint) : Named(c.shown.front())->transform()->position();
        // The two kinds of target are in different spaces. The table's map points are compared
        // with the marker's local position, a scene object's place with the marker's world
        // position.
        const glm::vec3 got = c.mapPoint >= 0 ? marker->transform()->localPosition() : marker->transform()->position();
        EXPECT_NEAR(glm::distance(got, at), 0, 1e-3f) << row;
    }
}

// The rows sit on both sides of the limit. Story levels count from 0, so 3 is the fourth and still
// shows the diaper hint in slot 5, while 4 shows nothing for the same type. The music and mother
// levels force their glow, so slots 37 and 63 light up at level 4 too.
TEST_F(HouseStaging, HintGlowsShowOnlyInTheChaptersFirstFourLevelsAndForcedOnesAlways) {
    struct Case {
        int storyLevel, type;
        std::vector<int> glows;
    };
    const Case cases[] = {{3, VC::LEVEL_DIAPER_CHANGE_SIMPLE, {5}}, {4, VC::LEVEL_DIAPER_CHANGE_SIMPLE, {}},
                          {4, VC::LEVEL_PLAY_MUSIC_DEVICE, {37}}, {4, VC::LEVEL_MOTHER_POOP_SIMPLE, {63}}};
    for (const auto& c : cases) {
        // Has to be set before InitLevel, which decides during the staging whether a hint may
        // glow.
        VC::current_level_id = c.storyLevel;
        house()->InitLevel(c.type, true);
        EXPECT_EQ(Glowing(), c.glows) << "story level " << c.storyLevel << " type " << c.type;
    }
}

TEST_F(HouseStaging, TheWantedToyGrowsForItsLevelAndIsBackAtItsSizeAfterTheNextReset) {
    auto* truck = Named("Toy_8");
    // The size is read before any staging, as the measure for both the enlarged toy and its
    // return.
    const glm::vec3 size = truck->transform()->localScale();
    house()->InitLevel(VC::LEVEL_FIND_TOY_SIMPLE, true);
    // The wanted toy grows by four tenths and takes the tag for use, while a toy that is not
    // wanted stays untagged.
    EXPECT_NEAR(truck->transform()->localScale().x, size.x * 1.4f, 1e-4f);
    EXPECT_EQ(truck->tag(), "Usable");
    EXPECT_EQ(Named("Toy_3")->tag(), "Untagged");
    house()->InitLevel(VC::LEVEL_FEEDER_SIMPLE, true);
    EXPECT_NEAR(truck->transform()->localScale().x, size.x, 1e-4f);
    // A second reset in a row must not shrink the toy again. If it undid the growth without asking
    // whether there was any, the toy would end at 1/1.4 of its size, about 0.71.
    house()->ResetAllObjects();
    EXPECT_NEAR(truck->transform()->localScale().x, size.x, 1e-4f) << "a toy not enlarged keeps its size";
}

TEST_F(HouseStaging, TheResetLeavesTheHouseInItsNeutralState) {
    // Stage a level that shows much, dirty a few things by hand, then reset.
    house()->InitLevel(VC::LEVEL_MAKE_BREAKFAST_FOR_KID, true);
    // Switched on by hand so that the reset has to hide them whatever the breakfast staging did
    // with them. The names are followed without a null test, so each has to exist in the scene.
    for (auto name : {"Poop_0", "Food_1", "Fire_0", "plate_wash_0", "RoomCloth_2", "MusicPhone", "Pram", "Poop_Toilet",
                      "ToothPasteHand", "PasteOnBrushHand"})
        Named(name)->SetActive(true);
    house()->CFCanvas->SetActive(true);
    house()->ProgressPanel->SetActive(true);
    // Set to a value other than the usual 0 so that the check at the end can tell a kept toy id
    // from a cleared one.
    house()->RequiredToyId = 5;
    house()->currentLevel = 7;
    house()->ResetAllObjects();

    struct Shown {
        const char* name;
        bool shown;
    };
    // Checks the object's own switch by scene name. Rows with true are as important as those with
    // false: the reset must also leave the baby, the blanket, the toys and the hands in view.
    const Shown objects[] = {
        {"RingChoosni", false}, {"Soother_Point", false}, {"Kid", false},       {"KidHiTrigger", false},
        {"JellyJar", false},    {"ButterJar", false},     {"BreadPlate", false}, {"Toaster", false},
        {"Jam", false},         {"SmallBag", false},      {"SchoolBus", false},  {"Poop_0", false},
        {"Food_1", false},      {"Fire_0", false},        {"plate_wash_0", false}, {"RoomCloth_2", false},
        {"MusicPhone", false},  {"Pram", false},          {"Choosni", false},    {"Feeder", false},
        {"milk_pickup", false}, {"Diapper", false},       {"Powder", false},     {"Cover", false},
        {"ProgressPanel", false}, {"HintButton", false},  {"Pause", false},  {"Baby", true},
        {"Blanket", true},      {"Toy_0", true},          {"Clothes1", true},    {"Hands", true},
        {"MiniMap", true},      {"machineOld", true},     {"Poop_Toilet", false}, {"ToothPasteHand", false},
        {"PasteOnBrushHand", false},
    };
    for (const auto& o : objects) {
        auto* obj = Named(o.name);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->activeSelf(), o.shown) << o.name;
    }
    struct Use {
        const char* name;
        bool usable;
    };
    // Hidden and unusable are separate states. The powder is hidden by the reset and yet keeps its
    // collider on, so it can be used as soon as a level shows it.
    const Use colliders[] = {{"TrashBin", true},     {"Blanket", true},        {"Powder", true},
                             {"FaceCollider", false}, {"DiapperCollider", false}, {"CribDoor", false},
                             {"Toy_0", false},        {"Clothes2", false},      {"FridgeDoorUpper", true},
                             {"drawer_collider", false}, {"OvenStart", false},   {"TubInside", false}};
    for (const auto& u : colliders) EXPECT_EQ(Usable(u.name), u.usable) << u.name;
    // No glow slot is excused here, not even 32, which the staging test leaves out: after a plain
    // reset the trigger points are hidden.
    EXPECT_TRUE(Glowing().empty());
    EXPECT_TRUE(Paths().empty());
    // The normal reach. The tooth brush level raises it to 2.5, so the reset has to bring it back
    // or the longer reach would carry over into the next level.
    EXPECT_FLOAT_EQ(Named("FPS Player")->GetComponent<FPSPlayer>()->reachDistance, 2.2f);
    // The level of the empty tub. The filling test further down counts its frames from this
    // height.
    EXPECT_FLOAT_EQ(Named("TubWater")->transform()->localPosition().y, -1.74f);
    EXPECT_EQ(house()->RequiredToyId, 5) << "the reset leaves the wanted toy";
    EXPECT_EQ(house()->BabyItem.get(), nullptr);
}

// The single objects of the house controller that the reset leaves in a set state, by field:
// shown, hidden or as it was, and usable (its collider on), not usable or as it was.
enum class Use { Either, Yes, No };
// Differs from both 0 and 1, so a row can say that the reset leaves the object's visibility alone.
// Code that reads shown has to test for this value before treating it as a yes or no.
constexpr int kAsItWas = -1;
struct ResetRow {
    const char* field;
    int shown;  // 1 shown, 0 hidden, or kAsItWas
    // Rows without a third value say nothing about the collider, so their object need not have
    // one.
    Use use = Use::Either;
};
const ResetRow kResetRows[] = {
    // guidance, the play screen's panels and dialogs, the story's trigger spots
    {"footSteps", 0}, {"hintButton", 0}, {"ringChoosni", 0}, {"ringTapWater", 0},
    {"ProgressPanel", 0}, {"healthProgress", 0}, {"poopProgress", 0}, {"poopToilet", 0},
    {"HandsWashObject", 0}, {"currenTaskContent", 0}, {"PauseMenu", 0}, {"ratingDialog", 0},
    {"timesUpDialog", 0}, {"not_pad_dialog", 0}, {"clothesDialog", 0}, {"particlesCamera", 0},
    {"canvas_particles", 0}, {"mom_bye_positoin", 0}, {"home_exterior", 0},
    {"mom_enter_baby_room", 0}, {"mom_enter_garage_1", 0}, {"mom_enter_garage_2", 0},
    {"kid_hi_trigger_object", 0}, {"rateDialog", 0}, {"MsgCompleteDialog", 0}, {"miniMap", 1},
    {"dustbin", kAsItWas, Use::Yes}, {"hands", 1},
    // the baby, its looks and what is given to it
    {"baby", 1}, {"baby_nono_sprite", 1}, {"baby_body", 1}, {"baby_body2", 1}, {"baby_body_hand", 1},
    {"baby2", 0}, {"babyWM", 0}, {"babyWashRooom", 0}, {"babyWashRooom2", 0}, {"babyHand", 0},
    {"tubeBabyHand", 0}, {"baby_bad_hair_whasroom", 0}, {"baby_bad_hair_hand", 0},
    {"baby_bad_hair_crib", 0}, {"babyDressObject", 0}, {"babyDressObject2", 0},
    {"babydressObjectHand", 0}, {"diapper1", 0}, {"diapper2", 0}, {"diapper3", 0},
    {"diapperHand", 0}, {"diaperOnTable", 0}, {"powder", 0, Use::Yes}, {"babyBlanket", 0},
    {"handBlanket", 0}, {"choosniHands", 0}, {"feederHands", 0}, {"choosniKitchen", 0},
    {"choosnCrib", 0}, {"choosniCrib2", 0}, {"feederKitchen", 0}, {"feederCrib", 0},
    {"feederCribe2", 0}, {"milkHand", 0}, {"roomBlanket", 1, Use::Yes},
    {"diapperCollider", kAsItWas, Use::No}, {"faceCollider", kAsItWas, Use::No}, {"babyMatrix", kAsItWas, Use::No},
    // the kid and his breakfast, bag, clothes, TV and brushes
    {"active_kid", 0}, {"school_bus", 0}, {"jelly_jar", 0}, {"butter_jar", 0}, {"jelly_spoon", 0},
    {"butter_spoon", 0}, {"butter_spoon_hand", 0}, {"jelly_spoon_hand", 0},
    {"fridgeNoInteraction", 0}, {"toast1", 0}, {"toast2", 0}, {"toast_1_in_plate", 0},
    {"toast_2_pn_plate", 0}, {"toast_slice_hand", 0}, {"toast_1_hand", 0},
    {"breads_plate", 0, Use::Yes}, {"toasts_plate_hand", 0}, {"breads_plate_table", 0},
    {"toast_slice_kids_hand", 0}, {"toaster", 0}, {"jam_fridge", 0}, {"jam_hand", 0},
    {"jam_table", 0}, {"bag_room", 0}, {"bag_hand", 0}, {"bag_kid", 0},
    {"kid_clothes_wardrobe", 0}, {"kid_clothes_hand", 0}, {"remote_tv_room", 0},
    {"remote_tv_hand", 0}, {"tv_bedroom", 0}, {"kid_brush_hand", 0}, {"toot_paste_hand_mat", 0},
    {"tooth_brush_hand", 0}, {"tooth_paste_hand", 0}, {"drops_hand", 0},
    // the kitchen: milk, baby food, coffee, the oven, the dishes and the fire
    {"milkKitchen", 0, Use::Yes}, {"cerlacMatSpoon", 0}, {"cerilacPack", 0}, {"spoon", 0},
    {"bowl", 0}, {"catle", 0}, {"cerilacPackHand", 0}, {"spoonHand", 0}, {"bowlHand", 0},
    {"catleHand", 0}, {"cerilacMat", 0}, {"cerilacMatHand", 0}, {"cerilacMatComplete", 0},
    {"waterBowl", 0}, {"cerlacMatPlate", 0}, {"chair", 0, Use::Yes}, {"napkin", 0},
    {"babyChair", 0}, {"bowlFridge", 0}, {"catleChair", 0}, {"napkinHand", 0},
    {"napkinBabyChair", 0}, {"spoonPlateHand", 0}, {"spoonPlate", 1}, {"fridgeObject", kAsItWas, Use::No},
    {"kitchenItemDrop", kAsItWas, Use::No}, {"baby_chair_dummy", kAsItWas, Use::Yes}, {"cofeeSprite", 0},
    {"mugMachine", 0}, {"mugHand", 0}, {"cup1Table", 0}, {"cupHand1", 0}, {"cup2Table", 0},
    {"cupHand2", 0}, {"teaPack", 0}, {"teaPackHand", 0}, {"teaMaker", 0}, {"microwaveOven", 0},
    {"tablePickup", kAsItWas, Use::No}, {"ovenStart", kAsItWas, Use::No}, {"chickenFridge", 0}, {"chickenHand", 0},
    {"chickenOven", 0}, {"chickenTable", 0}, {"spotLight", 0}, {"plate_hand_left", 0},
    {"plate_hand_right", 0}, {"plate_soap", 0}, {"plate_wash", 0, Use::No}, {"plate_stand", 0},
    {"sponge", 0}, {"sponge_hand", 0}, {"sponge_plate", 0}, {"fire_extinguisher", 0},
    {"fire_extinguisher_hand", 0},
    // the bathroom, the floors, the pram and the laundry
    {"tub", kAsItWas, Use::No}, {"showerWater", 0}, {"tubeWashroom", 0}, {"tubeHand", 0},
    {"tubeCrib", 0}, {"swimtube_tub", 0, Use::No}, {"showerWashroom", 0}, {"showerHand", 0},
    {"soapHand", 0}, {"shampooHand", 0}, {"shampooWashroom", 0}, {"soapWashroom2", 0},
    {"soap2Plate", 0}, {"dustTray", 0}, {"dustTrayHand", 0}, {"baby_pee", 0},
    {"cleaning_machine", 0}, {"cleaning_machine_hand", 0}, {"music_phone", 0},
    {"music_phone_hand", 0}, {"pram", 0}, {"pram_hand", 0}, {"pram_target_point", 0},
    {"basketWashroom", 0, Use::No}, {"washingmachine", 0}, {"basket", 0}, {"basketHand", 0},
    {"whashingmachineClothes", 0},
};

// The object a field of the house controller holds in the scene, or null.
GameObject* Bound(const char* field) {
    // Goes by the field's name in text form: the whole component is dumped to JSON and the field's
    // value, a scene path, is looked up in the world. Each call dumps afresh, so it follows the
    // binding of that moment. An unknown field or a value that is not a string gives null.
    const wm::Json fields = wm::ObjectSerializer::DumpComponent(ReferenceManager::Instance());
    const auto it = fields.find(field);
    return it != fields.end() && it->is_string() ? wm::World::FindByPath(it->get<std::string>()) : nullptr;
}

// Passes null through, so it can be put straight around Bound.
wm::Collider* ColliderOf(const GameObject* o) { return o ? o->GetComponent<wm::Collider>() : nullptr; }

// Gathers the unbound fields and reports them together, so one run names them all instead of
// stopping at the first. The other tests that use the table rely on these bindings.
TEST_F(HouseStaging, EveryObjectTheResetPutsBackIsBoundInTheShippedHouse) {
    std::set<std::string> missing;
    for (const auto& row : kResetRows) {
        auto* o = Bound(row.field);
        if (!o) missing.insert(row.field);
        // Inside a test, Use followed by :: means the enum, while Use(...) with a name calls the
        // fixture's helper. Lookup before :: skips functions, so the two can share the name.
        if (o && row.use != Use::Either) EXPECT_NE(ColliderOf(o), nullptr) << row.field << " takes no use-ray";
    }
    EXPECT_TRUE(missing.empty()) << "unbound: " << ::testing::PrintToString(missing);
}

// First turns each listed object to the opposite of what the reset should give, then resets and
// checks the table. Starting from the opposite means a line missing from the reset shows up, even
// for objects that would have been right by chance.
TEST_F(HouseStaging, TheResetPutsEveryPropItListsBackWhateverALevelLeft) {
    // A level left every prop the other way round, the looks and bools changed with them.
    house()->InitLevel(VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, true);
    house()->currentLevel = 7;
    for (const auto& row : kResetRows) {
        auto* o = Bound(row.field);
        ASSERT_NE(o, nullptr) << row.field;
        // Inverts the row: an object to be hidden is shown, and one to be shown is hidden. The
        // powder, for example, is {0, Yes}: it is switched on here with its collider off and must
        // come back hidden with its collider on.
        if (row.shown != kAsItWas) o->SetActive(row.shown == 0);
        if (auto* collider = ColliderOf(o); collider && row.use != Use::Either) collider->SetEnabled(row.use == Use::No);
    }
    // The check of the machine's switch below depends on the machine standing there when the reset
    // runs, so it is stated here apart from the table.
    house()->washingmachine->SetActive(true);
    // Again the opposite of the wanted end: both diaper renderers go off and the bedroom
    // television's goes on. These are renderers and not objects, so the table does not cover them.
    for (auto* renderer : {house()->diapperCrib.get(), house()->diapperCrib2.get(), house()->tv_bedroom.get()})
        renderer->GetComponent<wm::Renderer>()->SetEnabled(renderer == house()->tv_bedroom.get());
    // Each bool is set to the opposite of what is expected after the reset: isOpen and isIdle2
    // have to fall to false and the washroom baby's isIdle has to rise to true.
    house()->WMSwitchAnim->SetBool("isOpen", true);
    house()->babyAnimHand->SetBool("isIdle2", true);
    house()->babyAnimWashroom->SetBool("isIdle", false);
    // With both references emptied, finding them filled after the reset proves that it fetches the
    // renderers again from their objects.
    house()->babyBadHairRendrer = nullptr;
    house()->baby_hairs_shampooRendrer = nullptr;

    house()->ResetAllObjects();

    for (const auto& row : kResetRows) {
        auto* o = Bound(row.field);
        if (row.shown != kAsItWas) EXPECT_EQ(o->activeSelf(), row.shown == 1) << row.field << " shown";
        if (row.use == Use::Either) continue;
        auto* collider = ColliderOf(o);
        // A missing collider reads as not usable here, which would satisfy a Use::No row; the
        // binding test is the one that insists on a collider.
        EXPECT_EQ(collider && collider->enabled(), row.use == Use::Yes) << row.field << " usable";
    }
    EXPECT_TRUE(house()->diapperCrib->GetComponent<wm::Renderer>()->enabled());
    EXPECT_TRUE(house()->diapperCrib2->GetComponent<wm::Renderer>()->enabled());
    EXPECT_FALSE(house()->tv_bedroom->GetComponent<wm::Renderer>()->enabled());
    EXPECT_FALSE(house()->WMSwitchAnim->GetBool("isOpen")) << "the machine stood there: its switch is off";
    EXPECT_FALSE(house()->babyAnimHand->GetBool("isIdle2"));
    EXPECT_TRUE(house()->babyAnimWashroom->GetBool("isIdle"));
    EXPECT_EQ(house()->babyBadHairRendrer.get(), house()->baby_bad_hair_whasroom->GetComponent<wm::Renderer>());
    EXPECT_EQ(house()->baby_hairs_shampooRendrer.get(), house()->baby_hairs_shampoo->GetComponent<wm::Renderer>());
    auto* env = EnvironmentManager::Instance();
    ASSERT_NE(env, nullptr);
    // Asks for activeInHierarchy, so the old machine's parents must be on as well, not just its
    // own switch.
    EXPECT_TRUE(env->machineOld->activeInHierarchy()) << "the old machine stands in the new one's place";
    EXPECT_TRUE(env->microwaveoven_dummy->activeSelf());
}

TEST_F(HouseStaging, TheLevelsThatSwapAPropForItsStandInShowItAndTheResetSwapsItBack) {
    // These are field names of the controller, as in the reset table, not scene names. The usable
    // and notUsable fields must be bound to objects with a collider, because the collider is read
    // without a null test.
    struct Case {
        int type;
        std::vector<const char*> shown, hidden, usable, notUsable;
    };
    const Case cases[] = {
        {VC::LEVEL_MAKE_BREAKFAST_FOR_KID, {"fridgeNoInteraction"}, {"toast_slice_hand"}, {}, {}},
        {VC::LEVEL_CHICKEN_OVEN, {"microwaveOven", "baby_body", "baby_body2"}, {"baby_nono_sprite"}, {}, {}},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, {"soap2Plate", "soapWashroom2"}, {"tubeCrib"}, {}, {}},
        {VC::LEVEL_PRAM_BABY, {"babydressObjectHand", "pram_target_point", "babyDressObject"},
         {"baby_body", "baby_body2", "baby_body_hand", "baby_nono_sprite"}, {}, {}},
        {VC::LEVEL_FEED_CERILAC, {"chair", "catle"}, {}, {"chair"}, {"baby_chair_dummy"}},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, {"washingmachine", "babyWM"}, {}, {"babyMatrix"}, {}},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, {"babyDressObject2"}, {"baby_body", "baby_body2", "baby_nono_sprite"}, {}, {}},
    };
    for (const auto& c : cases) {
        house()->InitLevel(c.type, true);
        const std::string row = "type " + std::to_string(c.type);
        for (auto* field : c.shown) EXPECT_TRUE(Bound(field)->activeSelf()) << row << " shows " << field;
        for (auto* field : c.hidden) EXPECT_FALSE(Bound(field)->activeSelf()) << row << " hides " << field;
        for (auto* field : c.usable) EXPECT_TRUE(ColliderOf(Bound(field))->enabled()) << row << " uses " << field;
        for (auto* field : c.notUsable) EXPECT_FALSE(ColliderOf(Bound(field))->enabled()) << row << " " << field;
        house()->ResetAllObjects();
        for (auto* field : c.shown) {
            const auto& r = *std::find_if(std::begin(kResetRows), std::end(kResetRows),
                                          [&](const ResetRow& x) { return std::string(x.field) == field; });
            EXPECT_EQ(Bound(field)->activeSelf(), r.shown == 1) << row << " then the reset: " << field;
        }
    }
}

// The drawn index is left in RequiredToyId. With n clips it has to lie between 0 and n - 2, and
// with two clips or fewer it is 0: four clips give 0, 1 or 2, and an empty list still gives 0.
TEST_F(HouseStaging, TheMusicLevelNeverAsksForTheLastClipAndCopesWithNone) {
    auto* sounds = SoundsManager::Instance();
    // Makes a sounds manager when there is none, since the test fills its clip list directly.
    if (!sounds) sounds = GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    struct Case {
        size_t clips;
        std::set<int> asked;  // every index drawn over many set-ups
    };
    // The sets are compared whole, so an index that is never drawn fails just like one that is out
    // of range. If the draw is even, the chance that 60 rounds miss one of the three indices is
    // about one in ten thousand million.
    const Case cases[] = {{0, {0}}, {1, {0}}, {2, {0}}, {4, {0, 1, 2}}};
    for (const auto& c : cases) {
        // The number of clips is what counts for the draw, so null entries are enough.
        sounds->baby_phone_sounds.assign(c.clips, nullptr);
        std::set<int> asked;
        for (int round = 0; round < 60; ++round) {
            house()->InitLevel(VC::LEVEL_PLAY_MUSIC_DEVICE, true);
            asked.insert(house()->RequiredToyId);
            EXPECT_EQ(house()->selectedToyId, 0);
        }
        EXPECT_EQ(asked, c.asked) << c.clips << " clips";
    }
}

// The lists a set-up walks in step may be shorter in a scene than the list that leads: the
// shorter one bounds the walk; and an outfit saved past the clothes list is set back to the first.
TEST_F(HouseStaging, AShorterPairedListBoundsTheSetUpAndAnOutfitPastTheListIsSetBack) {
    // Makes sure the list in the hand is longer than the wardrobe list once that is cut to one.
    // Without this the walk would have no shorter partner and the test would prove nothing.
    ASSERT_GT(house()->clothesHand.size(), 1u);
    house()->clothesWardrobe.resize(1);
    house()->InitLevel(VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, true);
    // The one pair that is left must still be set up: being bounded does not mean being skipped.
    EXPECT_TRUE(house()->clothesWardrobe[0]->activeSelf());
    EXPECT_TRUE(Usable(house()->clothesWardrobe[0]->name()));

    ASSERT_GT(house()->fireParticles.size(), 1u);
    house()->fireObjects.resize(1);
    house()->InitLevel(VC::LEVEL_EXTINGUISH_FIRE, true);
    const auto& flames = house()->fireParticles;
    // A null flame is passed over. With one fire object left, exactly one flame may play, so both
    // a walk past the short list and a walk that gives up early would be seen.
    EXPECT_EQ(std::count_if(flames.begin(), flames.end(), [](const auto& p) { return p && p->isPlaying(); }), 1)
        << "only the fire that has its object burns";

    struct Case {
        int type, savedOutfit, outfitAfter, savedAfter;
    };
    // The list's size is the first index beyond it, the smallest id that has no outfit.
    const int past = static_cast<int>(house()->babyClothes.size());
    // The pram level replaces an id past the list by 0 and saves that, but keeps a valid 2, which
    // needs at least three outfits in the list. The coffee level works with outfit 0 and leaves
    // the saved 2 alone. The feeder and blanket level takes the saved id over as it is and leaves
    // the saved value unchanged.
    for (const Case& c : {Case{VC::LEVEL_PRAM_BABY, past, 0, 0}, Case{VC::LEVEL_PRAM_BABY, 2, 2, 2},
                          Case{VC::LEVEL_MAKE_COFEE_SIMPLE, 2, 0, 2},
                          Case{VC::LEVEL_FEEDER_AND_BLANKET_TV, past, past, past}}) {
        // Saved before the staging, because the reset reads the outfit from the preferences.
        wm::PlayerPrefs::SetInt(VC::CLOTHES_ID, c.savedOutfit);
        house()->InitLevel(c.type, true);
        const std::string row = "type " + std::to_string(c.type) + " outfit " + std::to_string(c.savedOutfit) + " of " + std::to_string(past);
        EXPECT_EQ(house()->clothes_id, c.outfitAfter) << row;
        // The default of -1 is no outfit, so a missing entry cannot pass for a saved 0.
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, -1), c.savedAfter) << row;
    }
}

TEST_F(HouseStaging, TheListTypesAddTheirExtrasOverTheirSteps) {
    auto* crib = EnvironmentManager::Instance()->cribDoor.get();
    house()->InitLevel(VC::LEVEL_BABY_UNDER_TABLE, true);
    // Read after InitLevel, so the steps are seen as the staging leaves them. The size check that
    // follows protects the index 2.
    const auto& steps =
        wm::World::FindObjectOfType<LevelManager>(true)->levels_data[VC::LEVEL_BABY_UNDER_TABLE]._instructions;
    ASSERT_GT(steps.size(), 2u);
    EXPECT_EQ(steps[2].instruction_object.get(), crib) << "the baby goes back through the crib's door";
    EXPECT_TRUE(crib->activeSelf());
    EXPECT_TRUE(Usable("CribDoor"));
    EXPECT_TRUE(house()->isCradleDoorOpened);

    // Raised first so that the staging has to clear it. The flag is static and would otherwise
    // live on from one level to the next.
    ReferenceManager::is_kid_walking = true;
    house()->InitLevel(VC::LEVEL_KID_TOOTH_BRUSH, true);
    EXPECT_FLOAT_EQ(Named("FPS Player")->GetComponent<FPSPlayer>()->reachDistance, 2.5f);
    EXPECT_FALSE(ReferenceManager::is_kid_walking);
    EXPECT_TRUE(Named("MomEnterBabyRoom")->activeSelf());
    // Looks for one slot and not for an exact list, so other glows of the level do not matter
    // here.
    const auto glows = Glowing();
    EXPECT_NE(std::find(glows.begin(), glows.end(), 25), glows.end()) << "the tooth paste";
    // the basin's water hangs under the bathroom itself, whose first child is its floor
    ASSERT_EQ(house()->hose2->transform()->parent()->GetChild(0)->gameObject(), Named("BathroomFloor"));
    EXPECT_TRUE(Named("BathroomFloor")->GetComponent<wm::Collider>()->enabled()) << "the floor stays solid";
}

// All roots are shown first, so a wrong hide is visible. The ids tried are one below the list, the
// first one past its end and one far beyond. Then a valid id must hide its own root and leave its
// neighbour, which needs at least five roots.
TEST_F(HouseStaging, OnlyALevelTypeWithPropsHidesThem) {
    auto& props = wm::World::FindObjectOfType<LevelManager>(true)->LevelMainObjectList;
    for (auto& root : props) root->SetActive(true);
    for (int id : {-1, static_cast<int>(props.size()), 1000}) house()->HideLevelObjects(id);
    for (auto& root : props) EXPECT_TRUE(root->activeSelf()) << "an id outside hides nothing";
    house()->HideLevelObjects(3);
    EXPECT_FALSE(props[3]->activeSelf());
    EXPECT_TRUE(props[4]->activeSelf());
}

TEST_F(HouseStaging, AnOutfitKeptIsReadBackByTheNextReset) {
    house()->SetClothId(2);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, -1), 2);
    // Cleared by hand, so the 2 after the reset can only come from the saved value.
    house()->clothes_id = 0;
    house()->ResetAllObjects();
    EXPECT_EQ(house()->clothes_id, 2);
}

// The order of the rows matters, since each starts with the paths the one before left. After {4}
// the id 99 must clear path 4 and show nothing, and {3, 99, 7} must drop the 2, skip the 99 and
// still show 3 and 7.
TEST_F(HouseStaging, PathsShowOneAtATimeOrAsAGroupAndIdsOutsideOnlyHideTheOldOnes) {
    struct Case {
        std::vector<int> ids;  // one id: the single form
        std::vector<int> shown;
    };
    const Case cases[] = {{{4}, {4}}, {{99}, {}}, {{-1}, {}}, {{2}, {2}}, {{3, 99, 7}, {3, 7}}, {{5, 6}, {5, 6}}};
    for (const auto& c : cases) {
        // A single id goes to the overload that takes one number, so both forms are covered. A row
        // needs at least one id because the message prints the first.
        if (c.ids.size() == 1)
            house()->activatePath(c.ids[0]);
        else
            house()->activatePath(c.ids);
        EXPECT_EQ(Paths(), c.shown) << "after " << c.ids.size() << " ids starting " << c.ids[0];
    }
}

TEST_F(HouseStaging, TheMarkerMovesToAMapPointAndAPointOutsideOnlyShowsTheMiniMap) {
    auto* marker = house()->mapObject.get();
    // Hidden before each call, so that seeing it shown proves SetMapPoint did it, for a valid
    // point and for one outside the table.
    house()->miniMap->SetActive(false);
    house()->SetMapPoint(3);
    EXPECT_TRUE(house()->miniMap->activeSelf());
    EXPECT_NEAR(glm::distance(marker->transform()->localPosition(), MapPoint(3)), 0, 1e-4f);
    house()->miniMap->SetActive(false);
    house()->SetMapPoint(500);
    EXPECT_TRUE(house()->miniMap->activeSelf());
    EXPECT_NEAR(glm::distance(marker->transform()->localPosition(), MapPoint(3)), 0, 1e-4f) << "left where it was";
}

// A forced glow replaces the one before it, but a refused id must not clear anything: after -1, 73
// and 1000 slot 37 still glows. At story level 7 hints are off, so a hint for slot 5 changes
// nothing either, while forcing slot 5 takes the glow over from 37.
TEST_F(HouseStaging, AForcedGlowOutsideTheSlotsIsRefusedAndKeepsTheOneThatGlows) {
    VC::current_level_id = 7;
    house()->EnableGlow(37, true);
    for (int id : {-1, 73, 1000}) {
        house()->EnableGlow(id, true);
        EXPECT_EQ(Glowing(), std::vector<int>{37}) << id;
    }
    house()->EnableGlow(5, false);
    EXPECT_EQ(Glowing(), std::vector<int>{37}) << "a hint glow late in the chapter changes nothing";
    house()->EnableGlow(5, true);
    EXPECT_EQ(Glowing(), std::vector<int>{5});
}

// changePosAndRot remembers the player's place in prevFpsPosition before moving him to a fixed
// spot. Both ways back use that place and switch the mouse look on again. They differ in the view:
// moveToPreTransform keeps the pose's angles, ResetMilkPouringAngle brings back those from before.
TEST_F(HouseStaging, BackFromAPoseThePlayerStandsWhereHeWasAndTheViewIsThePosesOrTheOneBefore) {
    auto* player = Named("FPS Player")->transform();
    auto* look = house()->fpsCamera->GetComponent<SmoothMouseLook>();
    const glm::vec3 before = player->position();
    look->SetAngles(30, -10);
    struct Case {
        bool keepPoseView;
        float yaw, pitch;
    };
    // rotationX holds the yaw and rotationY the pitch. The pose's yaw is -84.57 + 7.23 = -77.34
    // degrees with a pitch of -39.8; the other row expects the 30 and -10 that were set
    // beforehand.
    const Case cases[] = {{true, -84.57f + 7.23f, -39.8f}, {false, 30, -10}};
    for (const auto& c : cases) {
        house()->changePosAndRot();
        EXPECT_NEAR(glm::distance(player->position(), glm::vec3(-10.46089f, 1.299995f, -30.305f)), 0, 1e-4f);
        EXPECT_FALSE(look->enabled()) << "the pose holds the view";
        if (c.keepPoseView)
            house()->moveToPreTransform(house()->prevFpsPosition.get());
        else
            house()->ResetMilkPouringAngle(house()->prevFpsPosition.get());
        EXPECT_NEAR(glm::distance(player->position(), before), 0, 1e-4f);
        EXPECT_TRUE(look->enabled());
        EXPECT_NEAR(look->rotationX, c.yaw, 1e-2f) << c.keepPoseView;
        EXPECT_NEAR(look->rotationY, c.pitch, 1e-2f) << c.keepPoseView;
        // The first row leaves the view at the pose's angles, so the starting view is put back for
        // the second.
        look->SetAngles(30, -10);
    }
}

// From any view the washed pacifier turns it to the cradle's fixed angles in half a second,
// the short way round.
TEST_F(HouseStaging, ThePacifierTurnsTheViewToTheCradleInHalfASecondTheShortWay) {
    auto* look = house()->fpsCamera->GetComponent<SmoothMouseLook>();
    struct Case {
        float yaw, pitch;
    };
    // The starts cover a plain turn, one of 0.4 degrees across the wrap, one from below -180, and
    // one of 179.6 degrees, close to the half circle, whose pitch is already the cradle's.
    for (const Case& c : {Case{0, 0}, Case{140, 20}, Case{-200, -60}, Case{-40, -37.6f}}) {
        SCOPED_TRACE(std::to_string(c.yaw) + ", " + std::to_string(c.pitch));
        look->SetAngles(c.yaw, c.pitch);
        house()->LerpPlayerTowardsBaby();
        // Fifteen frames are a quarter of a second at sixty frames a second, half of the turn.
        Frames(15);
        const float turned = std::remainder(look->rotationX - c.yaw, 360.0f);
        const float left = std::remainder(-219.6f - look->rotationX, 360.0f);
        // Both parts are brought into -180 to 180, so on the short side they add up to the short
        // turn. From yaw 0 the target -219.6 equals 140.4, and half way gives 70.2 + 70.2 = 140.4.
        // The long way round would give 109.8 + 109.8 = 219.6 and fail.
        EXPECT_LE(std::abs(turned) + std::abs(left), 180.5f) << "half way on the short side";
        Frames(16);
        // The yaw may end a full circle away from -219.6 and still face the same way, so whole
        // turns are taken out before comparing. The 31 frames run so far are one more than half a
        // second needs.
        EXPECT_NEAR(std::remainder(look->rotationX + 219.6f, 360.0f), 0, 1e-3f);
        EXPECT_NEAR(look->rotationY, -37.6f, 1e-3f);
    }
}

// The house laid out for those fixed angles: from the control tutorial's spot its own fixed view
// rests on the pacifier on its side table, and the turn after the pickup faces the cradle.
TEST_F(HouseStaging, FromTheTutorialsSpotThePacifierIsInViewAndItsPickupTurnsTheViewOntoTheCradle) {
    VC::current_level_id = 0;
    house()->InitLevel(VC::LEVEL_CHOOSNI_SIMPLE, true);
    // Runs one frame, so that the view set just before has taken effect, then casts a ray four
    // units long straight ahead and gives the scene path of what it hits. Calling it moves the
    // game on by a frame.
    const auto seen = [] {
        Frames(1);
        const wm::Transform* view = house()->fpsCamera->transform();
        wm::RaycastHit hit;
        if (!wm::Physics::Raycast(view->position(), view->forward(), hit, 4)) return std::string("nothing");
        return hit.collider->gameObject()->path();
    };
    house()->SetPlayerTuturial1Position();
    EXPECT_EQ(seen(), Named("Choosni")->path());
    Use("Choosni");
    // Longer than the half second, 30 frames, that the turn after the pickup takes.
    Frames(40);
    // rfind with position 0 is a test for the start of the string. The added slash means that
    // something beneath the cradle must be hit, and an object whose name merely begins the same
    // does not count.
    EXPECT_EQ(seen().rfind(Named("Cradle")->path() + "/", 0), 0u) << seen();
}

// Any other object than the player turns itself, level, to face the target within the second.
TEST_F(HouseStaging, RotateToPositionTurnsAnyOtherObjectLevelTowardsTheTarget) {
    auto* turning = GameObject::Create("Turning");
    auto* target = GameObject::Create("Target");
    struct Case {
        glm::vec3 at;
        float yaw;
    };
    // The yaw comes from x and z alone: (3, 5, 0) lies at atan2(3, 0) = 90 degrees, (0, -2, -4) at
    // 180 and (-1, 0, 1) at -45. The heights 5 and -2 would tilt the object if the turn did not
    // leave them out.
    for (const Case& c : {Case{{3, 5, 0}, 90}, Case{{0, -2, -4}, 180}, Case{{-1, 0, 1}, -45}}) {
        SCOPED_TRACE(c.yaw);
        // Each case starts from 30 degrees, which is none of the wanted yaws, so a turn that never
        // happens cannot pass.
        turning->transform()->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        target->transform()->SetPosition(c.at);
        const glm::vec3 view = house()->fpsCamera->transform()->forward();
        house()->Rotate_to_Position(target, turning);
        // Ten frames more than the second allowed for the turn.
        Frames(70);
        const glm::vec3 facing = turning->transform()->forward();
        EXPECT_NEAR(facing.y, 0, 1e-4f) << "level";
        // Taking whole turns out makes 180 and -180 the same direction, which the second case
        // needs.
        EXPECT_NEAR(std::remainder(glm::degrees(std::atan2(facing.x, facing.z)) - c.yaw, 360.0f), 0, 0.1f);
        EXPECT_NEAR(glm::distance(house()->fpsCamera->transform()->forward(), view), 0, 1e-5f) << "the view stays";
    }
}

TEST_F(HouseStaging, BackFromThePouringPoseTheHandCameraReturnsToItsDefault) {
    auto* settings = HandCameraSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Makes the index of the pouring preset valid before it is used to read the list below.
    ASSERT_GT(settings->handCameraTransforms.size(), static_cast<size_t>(HandCameraSettingType::MilkPouring));
    auto* camera = settings->weaponCamera->transform();
    settings->SetHandCameraTransform(HandCameraSettingType::MilkPouring);
    house()->changeMilkPouringAngle();
    Frames(60);
    const auto& presets = settings->handCameraTransforms;
    // Shows that the camera really reached the pouring preset. Otherwise a camera that never left
    // its default would pass the last check.
    ASSERT_NEAR(glm::distance(camera->localPosition(), presets[static_cast<size_t>(HandCameraSettingType::MilkPouring)].position),
                0, 1e-3f);
    // The same call that puts the player back also sends the hand camera to preset 0. It glides
    // there, so frames have to pass before its place is compared.
    house()->ResetMilkPouringAngle(house()->prevFpsPosition.get());
    Frames(60);
    EXPECT_NEAR(glm::distance(camera->localPosition(), presets[0].position), 0, 1e-3f);
}

TEST_F(HouseStaging, AMovedObjectsAnimatorComesBackOnAFifthOfASecondLater) {
    auto* door = Named("CribDoor");
    auto* animator = door->GetComponent<wm::Animator>();
    ASSERT_NE(animator, nullptr);
    // The animator and its root motion are switched off in the call itself, and the new place is
    // there at once, before a frame has run.
    house()->MoveObjectToOtherPosition(door, nullptr, true, true, {1, 2, 3}, {0, 90, 0}, {1, 1, 1});
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(animator->applyRootMotion);
    EXPECT_NEAR(glm::distance(door->transform()->localPosition(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    // A fifth of a second is 12 frames at sixty a second. After 6 the animator must still be off,
    // and after 14 in all it must be on again together with its root motion.
    Frames(6);
    EXPECT_FALSE(animator->enabled());
    Frames(8);
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->applyRootMotion);
}

TEST_F(HouseStaging, TheTubFillsByFramesWhilePausedAndTheToiletBarCountsDownOnlyWhilePlaying) {
    auto* water = Named("TubWater")->transform();
    house()->isPaused = true;
    house()->startTubFilling = true;
    // The water climbs from -1.74 to -1.25. After 69 frames it has risen 69 x 0.007 = 0.483, just
    // short of 0.49; the 70th reaches the top and a later frame notices it, which the four extra
    // frames leave room for.
    Frames(69);
    EXPECT_FALSE(house()->isTubFilled);
    Frames(4);
    EXPECT_TRUE(house()->isTubFilled) << "0.49 m at 0.007 a frame, and the frame that sees it full";
    EXPECT_GE(water->localPosition().y, -1.25f);

    house()->InitLevel(VC::LEVEL_MOTHER_POOP_SIMPLE, true);
    house()->progress = 1;
    house()->isPooping = true;
    // Unlike the tub, the toilet bar must respect the pause: a whole second goes by and the full
    // bar does not move.
    house()->isPaused = true;
    Frames(60);
    EXPECT_FLOAT_EQ(house()->progress, 1) << "the toilet bar stands while paused";
    house()->isPaused = false;
    // Four seconds take the bar from 100% to 20%, so it loses a fifth each second. The 62 frames
    // that follow cover the fifth second and two frames more, enough to see it reach the end.
    Frames(4 * 60);
    EXPECT_TRUE(house()->isPooping);
    EXPECT_EQ(house()->poopText->text, "20%");
    Frames(62);
    EXPECT_FALSE(house()->isPooping);
    EXPECT_TRUE(house()->isPooped);
}

}  // namespace

// The baby under the table as it ships: caught, laid back, the rail closed on him, then the
// feeder he dropped lifted from the kitchen floor and put back on its shelf, which ends the level.
TEST_F(HouseStaging, TheBabyUnderTableEndsWithHisDroppedFeederBackOnItsShelf) {
    // From here the level is played through its step counter: the baby is step 0, the mattress 1,
    // the crib door 2, the dropped feeder 3 and its shelf spot 4.
    house()->InitLevel(VC::LEVEL_BABY_UNDER_TABLE, true);
    const auto& steps = house()->current_level_obj->_instructions;
    ASSERT_EQ(steps.size(), 5u);
    GameObject* dropped = steps[3].instruction_object.get();
    GameObject* spot = steps[4].instruction_object.get();
    ASSERT_TRUE(dropped && spot);
    EXPECT_TRUE(dropped->activeInHierarchy()) << "the feeder lies on the floor from the start";
    EXPECT_FALSE(spot->activeSelf()) << "its shelf spot waits for it";
    EXPECT_FALSE(house()->feederKitchen->activeSelf());
    // The dropped feeder and the kitchen's feeder are two objects that must share one name,
    // because the shelf spot accepts an item by that. Renaming one of them alone would leave the
    // level without an end.
    EXPECT_EQ(dropped->name(), house()->feederKitchen->name()) << "the shelf takes back only the kitchen's feeder";

    // Calls the pickup directly, without aiming or asking whether the collider is on. That is why
    // the colliders of the feeder and the shelf spot are checked separately.
    const auto use = [](GameObject* o) { o->GetComponent<IPickable>()->PickUpItem(); };
    use(Named("BabyUT"));
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
    // Tried while the spot is still hidden and the baby is being carried; the counter must stay at
    // 1.
    use(spot);  // the baby in arms is no feeder: nothing moves on
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
    use(Named("CradleMattress"));
    use(EnvironmentManager::Instance()->cribDoor.get());
    ASSERT_EQ(LevelManager::current_level_instruction, 3);
    EXPECT_EQ(Instruction(), Step(3));
    EXPECT_TRUE(dropped->GetComponent<wm::Collider>()->enabled());

    use(dropped);
    EXPECT_FALSE(dropped->activeSelf());
    EXPECT_TRUE(house()->feederHands->activeSelf());
    // What is held is the object from the floor, while the feeder seen in the hands is a separate
    // one that is shown for it.
    EXPECT_EQ(house()->BabyItem.get(), dropped);
    ASSERT_EQ(LevelManager::current_level_instruction, 4);
    EXPECT_EQ(Instruction(), Step(4));
    EXPECT_TRUE(spot->activeInHierarchy());
    EXPECT_TRUE(spot->GetComponent<wm::Collider>()->enabled());

    use(spot);
    // Putting it back swaps the objects once more: the spot and the feeder in the hands vanish and
    // the kitchen's own feeder appears in their place.
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_FALSE(house()->feederHands->activeSelf());
    EXPECT_TRUE(house()->feederKitchen->activeInHierarchy()) << "back on its shelf";
    EXPECT_TRUE(house()->is_current_level_completed);
}

// The marker a level starts with stands by the object its first step names, so a player who
// follows the mini-map finds what the text asks for.
TEST_F(HouseStaging, EachLevelsFirstMarkerStandsByTheObjectItsFirstStepNames) {
    // The target is the thing the text speaks of, which need not be an object the staging switches
    // on: the bag level points to the place in the hall where the kid arrives, the washing machine
    // level to the machine's door.
    const std::vector<std::pair<int, std::string>> cases = {
        {VC::LEVEL_Watch_TV, "Blanket"},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, "KidTargetHall"},  // where Jack walks in with his bag
        {VC::LEVEL_CHICKEN_OVEN, "Chicken"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, "DiapperCrib"},
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, "Powder"},  // what is sprinkled on the baby
        {VC::LEVEL_PRAM_BABY, "Baby"},
        {VC::LEVEL_MAKE_COFEE_SIMPLE, "Cup2"},
        {VC::LEVEL_EXTINGUISH_FIRE, "FireExtinguisher"},
        {VC::LEVEL_MAKE_CERILAC_SIMPLE, "kitchen_Cerelac"},
        {VC::LEVEL_FEED_CERILAC, "Baby"},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, "RoomCloth_0"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, "BabyWashroom2"},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, "WMDoor"},
        {VC::LEVEL_WASH_PLATES, "sponge"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, "Baby"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, "Feeder"},
    };
    auto* marker = house()->mapObject.get();
    ASSERT_NE(marker, nullptr);
    for (const auto& [type, name] : cases) {
        house()->InitLevel(type, true);
        auto* target = Named(name);
        ASSERT_NE(target, nullptr) << name;
        // Heights are left out because the marker belongs to the map and need not lie at the
        // object's height. The limit of 2.5 m allows for a map point beside the object instead of
        // on it.
        const float off = FloorDistance(marker->transform()->localPosition(), target->transform()->position());
        EXPECT_LT(off, 2.5f) << "type " << type << ": the marker is " << off << " m from " << name;
    }
}

// Each step of the list-run levels puts its marker by that step's own object.
TEST_F(HouseStaging, EachListStepsMarkerStandsByItsObject) {
    auto* levels = wm::World::FindObjectOfType<LevelManager>(true);
    // Runs from the first list-run type to the end of the level data, so a type added at the end
    // is checked without a change here. Its steps must each have an object and a valid map point.
    for (int type = VC::LEVEL_CLEAN_HOME; type < static_cast<int>(levels->levels_data.size()); ++type) {
        house()->InitLevel(type, true);
        const auto& steps = levels->levels_data[static_cast<size_t>(type)]._instructions;
        for (size_t i = 0; i < steps.size(); ++i) {
            auto* target = steps[i].instruction_object.get();
            ASSERT_NE(target, nullptr) << "type " << type << " step " << i;
            // Takes the step's point from the table instead of the marker, so the steps can be
            // checked without playing them.
            const float off = FloorDistance(MapPoint(steps[i].map_point_id), target->transform()->position());
            EXPECT_LT(off, 2.5f) << "type " << type << " step " << i << ": the marker is " << off << " m from "
                                 << target->name();
        }
    }
}

// Each step's use leaves the marker, and the footsteps when a trail shows, by what the step after
// it names, so a player who follows the mini-map or the trail from one step to the next finds each
// thing in turn. A row plays its uses from the level's start (after its own preparation for the
// steps that take time, such as a wash) and names where the marker and the trail's end must then
// stand, or that a glow shows the next thing.
TEST_F(HouseStaging, EachStepsMarkerAndFootstepsLeadToWhatTheNextStepNames) {
    using Prepare = std::function<void(ReferenceManager&)>;
    const Prepare none = [](ReferenceManager&) {};
    const Prepare powdered = [](ReferenceManager& h) { h.isPowderd = true; };
    const Prepare bathedAndBack = [](ReferenceManager& h) { h.hasBabyBathed = h.isBabyBacktoCradle = true; };
    const Prepare bathReady = [](ReferenceManager& h) { h.isThrownToBasket = h.isHandWashed = true; };
    const Prepare tubReady = [](ReferenceManager& h) { h.isHandWashed = h.isTubFilled = true; };
    // With the bar at its end, the call finishes the hand wash, and that alone must move the
    // marker to the tub's tap. So the row that uses this has no uses of its own.
    const Prepare handsWashed = [](ReferenceManager& h) {  // the diaper in the bin, the hand wash at its end
        h.isThrownToBasket = h.isWashingHand = true;
        h.progress = 1;
        h.showHandwashProgress();
    };
    // The order is that of the bath: run the water, fetch the swim tube, lay it in the tub, lift
    // the baby, set him in. TubInside stands there twice because the tub takes first the tube and
    // then the baby.
    const std::vector<std::string> babyInTub = {"TubTap", "Swim tube", "TubInside", "FaceCollider", "TubInside"};
    struct Case {
        int type;
        Prepare prepare;
        std::vector<std::string> uses;
        std::string next;  // the object the next step names; empty: a glow shows it
    };
    // Rows of one type mostly lengthen the same chain by a use. Feeding the baby goes from the
    // baby to the chair, then the napkin, the chair again, the bowl and the plate. Each row is
    // staged and played from the start, so rows can be added, moved or removed freely.
    const std::vector<Case> cases = {
        {VC::LEVEL_Watch_TV, none, {}, "Blanket"},
        {VC::LEVEL_Watch_TV, none, {"Blanket"}, "Baby"},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, none, {}, "KidTargetHall"},  // where Jack walks in with his bag
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, none, {"Kid"}, "StudyTable"},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, none, {"Kid", "StudyTable"}, "KidClothes"},
        {VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES, none, {"Kid", "StudyTable", "KidClothes"},
         "KidTargetHall"},  // where Jack waits in his school clothes
        {VC::LEVEL_CHICKEN_OVEN, none, {}, "Chicken"},
        {VC::LEVEL_CHICKEN_OVEN, none, {"Chicken"}, "Microwave"},
        {VC::LEVEL_CHICKEN_OVEN, [](ReferenceManager& h) { h.isChickenRoasted = true; }, {"OvenInside"},
         "ChickenTable"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, none, {"DiapperCrib"}, "TrashBin"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, handsWashed, {}, "TubTap"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, bathReady, {"TubTap"}, "Swim tube"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, bathReady, {"TubTap", "Swim tube"}, "TubInside"},
        {VC::LEVEL_DIAPER_AND_WASH_BABY, bathReady, babyInTub, "SoapDish"},  // this bath's soap is the dish's
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, none, {}, "Powder"},
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, none, {"Powder"}, "Baby"},
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, powdered, {"Diapper"}, "Baby"},
        {VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, powdered, {"Diapper", "DiapperCrib"}, "Clothes1"},
        {VC::LEVEL_PRAM_BABY, none, {}, "Baby"},
        {VC::LEVEL_PRAM_BABY, none, {"FaceCollider"}, "Pram"},
        {VC::LEVEL_PRAM_BABY, none, {"FaceCollider", "Pram", "Pram"}, "PramStreetTrigger"},  // pushed to the street
        {VC::LEVEL_MAKE_COFEE_SIMPLE, none, {}, "Cup2"},  // at hand: no trail
        {VC::LEVEL_MAKE_COFEE_SIMPLE, none, {"Cup2"}, "Sink"},
        {VC::LEVEL_EXTINGUISH_FIRE, none, {}, "FireExtinguisher"},
        {VC::LEVEL_EXTINGUISH_FIRE, none, {"FireExtinguisher"}, "Fire_0"},
        {VC::LEVEL_MAKE_CERILAC_SIMPLE, none, {}, "kitchen_Cerelac"},
        {VC::LEVEL_MAKE_CERILAC_SIMPLE, [](ReferenceManager& h) { h.isCerilacReady = true; }, {"kitchen_Bowl"},
         "FridgeShelf"},
        {VC::LEVEL_FEED_CERILAC, none, {}, "Baby"},
        {VC::LEVEL_FEED_CERILAC, none, {"FaceCollider"}, "BabyChair"},
        {VC::LEVEL_FEED_CERILAC, none, {"FaceCollider", "BabyChair"}, "room_napkin"},
        {VC::LEVEL_FEED_CERILAC, none, {"FaceCollider", "BabyChair", "room_napkin"}, "BabyChair"},
        {VC::LEVEL_FEED_CERILAC, none, {"FaceCollider", "BabyChair", "room_napkin", "BabyInChair"}, "fridge_Bowl"},
        {VC::LEVEL_FEED_CERILAC, none, {"FaceCollider", "BabyChair", "room_napkin", "BabyInChair", "FridgeShelf"},
         "kitchen_PlateAndSpoon"},
        {VC::LEVEL_FEED_CERILAC, [](ReferenceManager& h) { h.hasPouredCerilacInPlate = true; },
         {"FaceCollider", "BabyChair", "room_napkin", "BabyInChair", "FridgeShelf", "kitchen_PlateAndSpoon"},
         "BabyChair"},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, none, {}, "RoomCloth_0"},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, none, {"RoomCloth_0"}, "basket"},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, none, {"RoomCloth_0", "basket"}, "RoomCloth_1"},
        {VC::LEVEL_WASH_CLOTHES_SIMPLE, [](ReferenceManager& h) { h.hasAllclothesInBasket = true; }, {"basket"},
         "WMDoor"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, none, {}, "BabyWashroom2"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, bathedAndBack, {"CribDoor"}, "DustTray"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, bathedAndBack, {"CribDoor", "DustTray"}, "Poop_0"},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, none, {}, "WMDoor"},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, none, {"SwitchWM", "WMDoor", "WMDoor"}, "Baby"},
        {VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE, none, {"SwitchWM", "WMDoor", "WMDoor", "CradleMattress"},
         "CribDoor"},
        {VC::LEVEL_WASH_PLATES, none, {"sponge"}, ""},  // the plates at the sink
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, none, {}, "Baby"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, tubReady, {"SwimtubeTub"}, "TubePlace"},  // back on the machine
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, tubReady, {"SwimtubeTub"}, "TubePlace"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, bathedAndBack, {"CribDoor"}, "FloorCleaner"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, bathedAndBack, {"CribDoor", "FloorCleaner"}, "BabyPee"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, none, {}, "Feeder"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, none, {"Feeder"}, "Sink"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV,
         [](ReferenceManager& h) {
             // Puts the feeder in the hand as already washed and filled, so that the row's single
             // use is giving it to the baby, after which the blanket comes next.
             h.HoldItem(h.feederKitchen.get());
             h.isWashed = h.isMilkAdded = true;
         },
         {"FaceCollider"}, "Blanket"},
        {VC::LEVEL_KID_GIVE_TOYS_TO_BABY, none, {"Toy_0"}, "Kid"},
    };
    // Hints glow at this story level, which the dish washing row needs: its next thing is shown by
    // a glow and not by the marker.
    VC::current_level_id = 0;
    auto* marker = house()->mapObject.get();
    ASSERT_NE(marker, nullptr);
    for (const auto& c : cases) {
        std::string row = "type " + std::to_string(c.type);
        for (const auto& use : c.uses) row += ", " + use;
        house()->InitLevel(c.type, true);
        Frames(60);  // the set-up's timed moves: the kid into his place
        // Comes after the staging and its timed moves, so that neither can undo the flags set
        // here.
        c.prepare(*house());
        for (const auto& use : c.uses) Use(use);
        // Without a named object there is no place to measure to, so the row asks for some glow
        // and skips the marker and the trail.
        if (c.next.empty()) {
            EXPECT_FALSE(Glowing().empty()) << row << ": nothing glows";
            continue;
        }
        auto* next = Named(c.next);
        ASSERT_NE(next, nullptr) << row;
        const float off = FloorDistance(marker->transform()->position(), next->transform()->position());
        EXPECT_LT(off, 3.0f) << row << ": the marker is " << off << " m from " << c.next;
        // A step may show no trail, as with the cup that is at hand; the loop then has nothing to
        // check and the marker alone decides.
        for (int id : Paths()) {
            const auto* line = house()->levelPaths[static_cast<size_t>(id)]->GetComponent<wm::LineRenderer>();
            // Guards the read of the last point: with no points, the count minus one would be no
            // valid index.
            ASSERT_TRUE(line && line->positionCount() > 0) << row << ": path " << id << " has no line";
            // The last point of the line is taken as the trail's end, so a path has to be drawn
            // from the player's side towards its goal.
            const float end = FloorDistance(line->GetPosition(line->positionCount() - 1), next->transform()->position());
            EXPECT_LT(end, 3.0f) << row << ": path " << id << " ends " << end << " m from " << c.next;
        }
    }
}

// Each bath's soap, taken by the tub, soaps the baby in the tub, not only the baby room's.
TEST_F(HouseStaging, TheSoapFromTheTubsRimSoapsTheBabyInTheTub) {
    const auto bathReady = [](ReferenceManager& h) { h.isThrownToBasket = h.isHandWashed = true; };
    const auto none = [](ReferenceManager&) {};
    struct Case {
        int type;
        std::function<void(ReferenceManager&)> prepare;
        std::vector<std::string> uses;  // to the baby in the tub
        std::string soap;
    };
    // The three baths begin differently. One needs the diaper and hand wash flags and the swim
    // tube, one finds the baby already in the washroom, and one lifts him from the crib. The first
    // takes its soap from the dish, the other two from the object named Soap.
    const std::vector<Case> cases = {
        {VC::LEVEL_DIAPER_AND_WASH_BABY, bathReady, {"TubTap", "Swim tube", "TubInside", "FaceCollider", "TubInside"},
         "SoapDish"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, none, {"TubTap", "BabyWashroom2", "TubInside"}, "Soap"},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, none, {"FaceCollider", "TubInside"}, "Soap"},
    };
    VC::current_level_id = 0;
    for (const auto& c : cases) {
        house()->InitLevel(c.type, true);
        Frames(60);
        c.prepare(*house());
        for (const auto& use : c.uses) Use(use);
        // Separates a bath that never got the baby into the tub from a soap that does not work;
        // without it both would fail at the soaping.
        ASSERT_TRUE(house()->isBabyInTub) << "type " << c.type;
        Use(c.soap);
        ASSERT_TRUE(house()->HasBabyItem) << "type " << c.type << ": the " << c.soap << " was not taken";
        Use("BabyWashroomTarget");
        EXPECT_TRUE(house()->isSoaping) << "type " << c.type << ": the " << c.soap << " did not soap the baby";
        // Between six and seven seconds, for the soaping to come to its end and set hasSoaped.
        Frames(400);  // the soaping runs out
        EXPECT_TRUE(house()->hasSoaped) << "type " << c.type;
    }
}

// The full basket of the baby room goes into the machine; the basin's tooth brush on the way
// does not end the level.
TEST_F(HouseStaging, TheBabyRoomsBasketLoadsTheMachineAndTheToothBrushEndsNothing) {
    VC::current_level_id = 0;
    house()->InitLevel(VC::LEVEL_WASH_CLOTHES_SIMPLE, true);
    // Stands in for gathering the clothes one by one, so the basket is taken up as full.
    house()->hasAllclothesInBasket = true;
    Use("basket");
    ASSERT_TRUE(house()->hasBasket);
    // Used with the basket in the arms. It must neither complete the level nor cost the player the
    // basket, which the machine's door has to accept next.
    Use("ToothBrush");
    EXPECT_FALSE(house()->is_current_level_completed) << "the tooth brush ended the laundry level";
    Use("WMDoor");
    EXPECT_TRUE(house()->hasclothesinWM) << "the machine did not take the baby room's basket";
}

// What lies about the house for one level takes no use in another: the basin's paste, whose
// animation ends a step, and the baby's own diaper, which stays on it unseen.
TEST_F(HouseStaging, ThePasteAndTheWornDiaperTakeAUseOnlyInTheirOwnLevels) {
    // A row gives a level type, the thing used in it and whether that use may have an effect. Both
    // things have rows of either kind, so a use that is refused everywhere fails as well as one
    // that is accepted everywhere.
    struct Case {
        int type;
        const char* use;
        bool taken;
    };
    // Tells whether the use had an effect by what it leaves: the paste appears in the hand, and a
    // diaper taken off shows either as the baby's bare state or as the diaper in the hand.
    const auto took = [](const std::string& use) {
        return use == "ToothPaste" ? Shown("ToothPasteHand") : house()->isBabyNaked || Shown("DiapperHand");
    };
    const Case cases[] = {
        {VC::LEVEL_KID_TOOTH_BRUSH, "ToothPaste", true},         {VC::LEVEL_WASH_CLOTHES_SIMPLE, "ToothPaste", false},
        {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, "ToothPaste", false}, {VC::LEVEL_FEED_CERILAC, "ToothPaste", false},
        {VC::LEVEL_DIAPER_CHANGE_SIMPLE, "DiapperCrib", true},   {VC::LEVEL_DIAPER_AND_WASH_BABY, "DiapperCrib", true},
        {VC::LEVEL_FEED_CERILAC, "DiapperCrib", false},          {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, "DiapperCrib", false},
        {VC::LEVEL_PRAM_BABY, "DiapperCrib", false},             {VC::LEVEL_KID_TOOTH_BRUSH, "DiapperCrib", false},
    };
    VC::current_level_id = 0;
    for (const Case& c : cases) {
        const std::string row = "type " + std::to_string(c.type) + ", " + c.use;
        house()->InitLevel(c.type, true);
        Frames(2);
        // Read two frames after the staging and before the use, so that the comparison below shows
        // what the use changed and not what the set-up wrote.
        const std::string before = Instruction();
        const int step = LevelManager::current_level_instruction;
        Use(c.use);
        EXPECT_EQ(took(c.use), c.taken) << row;
        // A use that is taken may rightly change the text and the step, so the checks for no
        // change apply to the refused ones.
        if (c.taken) continue;
        // Two seconds of waiting, since a refused use could still do harm later: the level must
        // not move on when an animation ends.
        Frames(120);  // a hands' animation would reach its end event
        EXPECT_EQ(Instruction(), before) << row;
        EXPECT_EQ(LevelManager::current_level_instruction, step) << row;
        EXPECT_FALSE(house()->is_current_level_completed) << row;
    }
}
