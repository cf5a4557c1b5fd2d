// The low-memory house's guidance: a hint glows on the first four levels of the cycle only,
// a forced glow always, one glow at a time; one footstep path at a time; the marker at a map
// point. The shipped scene puts each glow slot, map point and path the chores use on its thing,
// and gives the use button a picture for each kind of use.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/OutlineAnimation2.h"
#include "support/PrefsFixture.h"
#include "LiteHouse.h"

namespace {

using led::ReferenceManagerLED;
using VC = VariableConstants;

// Matches by material name, not by pointer, so any material named DecayMaterial counts as the
// glow. Null entries in the list are skipped, and the object must carry a MeshRenderer.
bool Lit(const wm::Ref<wm::GameObject>& o) {
    const auto& list = o->GetComponent<wm::MeshRenderer>()->sharedMaterials();
    return std::ranges::any_of(list, [](const auto& m) { return m && m->name == "DecayMaterial"; });
}

// Builds a small house by hand with three glow slots and three paths, so ids 0 to 2 are valid and
// 3, 7, 9 and -1 fall outside.
class LowMemGuidance : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The level id is static and outlives a test, so it is put back to the first level before
        // the house is made.
        VC::current_level_id = 0;
        wm::GameObject* pivot = wm::GameObject::Create("Pivot");
        // The glow material hangs on a component below the pivot that the house gets as its
        // fpsCamera. Its name must stay the same as the one Lit looks for, or every slot would
        // read as dark.
        auto* pulse = wm::GameObject::Create("Main Camera", pivot->transform())->AddComponent<OutlineAnimation2>();
        pulse->GlowMaterial = std::make_shared<wm::Material>();
        pulse->GlowMaterial->name = "DecayMaterial";
        house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<ReferenceManagerLED>();
        house->fpsCamera = pivot;
        for (int i = 0; i < 3; ++i) {
            wm::GameObject* o = wm::GameObject::Create("Thing");
            auto* renderer = o->AddComponent<wm::MeshRenderer>();
            // The setting lists the thing's own renderer, which is the same one Lit reads
            // afterwards.
            o->AddComponent<GlowingMaterial_Setting>()->all_Renders = {renderer};
            house->highlightedObjects.emplace_back(o);
            house->levelPaths.emplace_back(wm::GameObject::Create("Path"));
            // Paths start hidden, so one that is active later was shown by the call under test.
            house->levelPaths.back()->SetActive(false);
        }
        Frames(1);
    }
    // Gives one flag per slot in slot order. Comparing the whole list also catches a glow left
    // burning on another slot, which a check of the lit slot alone would miss.
    std::vector<bool> Glows() const {
        std::vector<bool> out;
        for (const auto& o : house->highlightedObjects) out.push_back(Lit(o));
        return out;
    }
    ReferenceManagerLED* house = nullptr;
};

TEST_F(LowMemGuidance, HintsGlowOnTheFirstFourLevelsForcedGlowsAlwaysOneAtATime) {
    struct Case {
        int level, id;
        bool forced;
        std::vector<bool> lit;
    };
    // Levels count from 0, so 3 is the fourth level and 4 the fifth. Glow 1 on level 4 is tried
    // both ways: dark as a hint, lit when forced. Ids 3 and -1 lie just past either end of the
    // slots and stay dark even when forced.
    const Case cases[] = {
        {0, 1, false, {false, true, false}},
        {3, 2, false, {false, false, true}},
        {4, 1, false, {false, false, false}},  // the fifth level: hints stay dark
        {4, 1, true, {false, true, false}},
        {9, 2, true, {false, false, true}},
        {0, 3, true, {false, false, false}},   // outside the slots
        {0, -1, true, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Puts out what the case before lit and forgets the last glow id, so no case depends on
        // the order of the table.
        for (int i = 0; i < 3; ++i) house->DisableGlow(i);
        house->previous_glow_id = -1;
        VC::current_level_id = c.level;
        house->EnableGlow(c.id, c.forced);
        EXPECT_EQ(Glows(), c.lit) << "level " << c.level << ", glow " << c.id << (c.forced ? " forced" : "");
    }
    // Hints are allowed on level 0, so the two unforced calls below both light. No DisableGlow
    // stands between them: the second call itself has to put out slot 0.
    VC::current_level_id = 0;
    house->EnableGlow(0, false);
    house->EnableGlow(2, false);
    EXPECT_EQ(Glows(), (std::vector<bool>{false, false, true})) << "the glow moves on";
    // Id 7 is past the three slots. The refusal must come before the old glow is put out, or slot
    // 2 would go dark here.
    house->EnableGlow(7, true);
    EXPECT_EQ(Glows(), (std::vector<bool>{false, false, true})) << "a refused glow keeps the one lit";
}

TEST_F(LowMemGuidance, OnePathShowsAtATimeAndTheLevelResetTakesGlowAndPathAway) {
    // Nothing hides path 0 between the two calls, so activatePath has to do it before it shows
    // path 2.
    house->activatePath(0);
    house->activatePath(2);
    EXPECT_FALSE(house->levelPaths[0]->activeSelf());
    EXPECT_TRUE(house->levelPaths[2]->activeSelf());
    // Unlike a refused glow, which leaves the old one lit, an unknown path still hides the path
    // shown before it.
    house->activatePath(9);
    EXPECT_FALSE(house->levelPaths[2]->activeSelf()) << "an unknown path shows nothing";
    // Gives the reset one path and one glow to clear. The glow is forced so that it does not hinge
    // on the level id.
    house->activatePath(1);
    house->EnableGlow(1, true);
    house->ResetAllObjects();
    EXPECT_FALSE(house->levelPaths[1]->activeSelf());
    EXPECT_EQ(Glows(), (std::vector<bool>{false, false, false}));
}

TEST_F(LowMemGuidance, TheMarkerGoesToAMapPointOrAWorldPoint) {
    auto* levels = wm::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // Points are picked by their place in this list, so id 1 is the entry at (-3, 0, 4) and id 5
    // is past the end.
    levels->mapPositions = {{"a", {1, 0, 2}}, {"b", {-3, 0, 4}}};
    house->levelManager = levels->gameObject();
    house->mapObject = wm::GameObject::Create("Marker");
    // The marker starts hidden, so SetMapPoint has to show it as well as move it.
    house->mapObject->SetActive(false);
    house->SetMapPoint(1);
    EXPECT_TRUE(house->mapObject->activeSelf());
    EXPECT_EQ(house->mapObject->transform()->position(), glm::vec3(-3, 0, 4));
    house->SetMapPoint(5);
    EXPECT_EQ(house->mapObject->transform()->position(), glm::vec3(-3, 0, 4)) << "an unknown point moves nothing";
    // The vector overload takes a place directly and needs no entry in the map list.
    house->SetMapPoint(glm::vec3(7, 1, 7));
    EXPECT_EQ(house->mapObject->transform()->position(), glm::vec3(7, 1, 7));
}

// The shipped house: what each chore lights or points at is the thing it means.
using LowMemHouseScene = wm::test::PrefsFixture;

TEST_F(LowMemHouseScene, GlowsMapPointsAndPathsStandOnTheirThings) {
    wm::test::LoadLiteHouse(dir);
    auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
    auto* levels = wm::World::FindObjectOfType<LevelManager>();
    ASSERT_TRUE(house && levels);
    ASSERT_TRUE(house->fpsPlayer && house->fpsCamera && house->mapObject);
    // Pairs a slot number with the name of the object it must hold. Two things fill two slots
    // each: Toilet is in 6 and 63, FireExtinguisher in 7 and 68. Reordering the scene's list
    // breaks these numbers even if every object is still there.
    const std::pair<int, const char*> glows[] = {{0, "Choosni"}, {1, "Tap"}, {2, "Crib"}, {4, "Diapper"},
                                                 {5, "DiapperCrib"}, {6, "Toilet"}, {7, "FireExtinguisher"},
                                                 {8, "MusicPhone"}, {13, "basket"}, {16, "Toy2"}, {63, "Toilet"},
                                                 {68, "FireExtinguisher"}};
    // The highest slot looked up is 68, so fewer than 69 entries must stop the test before the
    // loop indexes past the end.
    ASSERT_GE(house->highlightedObjects.size(), 69u);
    for (const auto& [id, name] : glows) {
        const auto& slot = house->highlightedObjects[static_cast<size_t>(id)];
        ASSERT_TRUE(slot) << id;
        EXPECT_EQ(slot->name(), name) << id;
        EXPECT_TRUE(slot->GetComponent<GlowingMaterial_Setting>()) << name;
    }
    // Positions are floats that need not match to the last bit, so two points closer than 0.01
    // count as the same place.
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 0.01f; };
    const std::pair<int, const char*> points[] = {{0, "Choosni"}, {1, "Crib"}, {2, "WashEmptyHand"}, {3, "basket"},
                                                  {7, "Toilet"}, {8, "Tap"}, {19, "Toy2"}, {27, "FireExtinguisher"},
                                                  {32, "Drawer"}};
    // The size is held to exactly 33, so a point added or removed shows up here; the last one
    // checked is 32. The paths only need to reach index 62.
    ASSERT_EQ(levels->mapPositions.size(), 33u);
    ASSERT_GE(house->levelPaths.size(), 63u);
    for (const auto& [id, name] : points) {
        const glm::vec3 thing = wm::World::FindByPath(std::string("Pickups/") + name)->transform()->position();
        EXPECT_TRUE(near(levels->mapPositions[static_cast<size_t>(id)].position, thing)) << "map point " << id;
    }
    const std::pair<int, const char*> paths[] = {{0, "Choosni"}, {1, "Tap"}, {5, "DiapperCrib"}, {22, "Toilet"},
                                                 {33, "Toy2"}, {55, "FireExtinguisher"}, {56, "MusicPhone"},
                                                 {62, "Fire0"}};
    for (const auto& [id, name] : paths) {
        const glm::vec3 thing = wm::World::FindByPath(std::string("Pickups/") + name)->transform()->position();
        EXPECT_TRUE(near(house->levelPaths[static_cast<size_t>(id)]->transform()->position(), thing)) << "path " << id;
    }
}

// The kinds of use the ray picks (plain, wash what is held, bin, toilet, wash hands) each show a
// picture of their own, drawn from a file the game ships.
TEST_F(LowMemHouseScene, EachKindOfUseHasAPictureOfItsOwn) {
    wm::test::LoadLiteHouse(dir);
    auto* house = wm::World::FindObjectOfType<ReferenceManagerLED>();
    ASSERT_TRUE(house);
    // Eleven pictures cover indexes 0 to 10, the same range the use-button test in the tap tests
    // fills. The names carry neither folder nor extension, so both are added before looking for
    // the file.
    ASSERT_EQ(house->images.size(), 11u);
    for (const std::string& icon : house->images)
        EXPECT_TRUE(std::filesystem::exists(std::string(WENDMOOR_SOURCE_DIR) + "/assets/resources/" + icon + ".png"))
            << icon;
    // A set drops repeats, so it holds five names only if the five kinds all differ. With two
    // kinds sharing a picture it would hold four.
    std::set<std::string> kinds;
    for (int kind : {0, 4, 5, 9, 10}) kinds.insert(house->images[static_cast<size_t>(kind)]);
    EXPECT_EQ(kinds.size(), 5u);
}

}  // namespace
