// The night's level scripts 1 to 5: the diaper throw (one per throw moment, dirty or clean as
// the change has come), its launch velocity, the hand wash stopping the water it started,
// the four toys put away in any order with the marker on a toy still lying about, and the
// level props loaded by path only for a level id that has them.

#include <functional>

#include "chapters/night/Level1.h"
#include "chapters/night/Level5.h"
#include "chapters/night/NightFixture.h"
#include "core/ProgressUtils.h"
#include "engine/core/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace wm::test {
namespace {

// For a diaper 1 is dirty and 0 is clean.
float Blend(GameObject* o) { return o->GetComponent<MeshRenderer>()->material()->GetFloat("_Blend"); }

// A material for each shape, so a blend set on one thrown diaper does not change another.
GameObject* Shape(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>());
    return o;
}

TEST(NightLevel1, TheLaunchVelocityLandsOnTheTargetAfterTheGivenTime) {
    // Gravity is read from the physics and not written as a number, so the expected speeds follow
    // its setting.
    const float g = std::abs(Physics::gravity().y);
    struct Case {
        const char* what;
        glm::vec3 target, origin;
        float time;
        glm::vec3 velocity;
    };
    const Case cases[] = {
        {"level ground, one second", {3, 0, 4}, {0, 0, 0}, 1, {3, 0.5f * g, 4}},
        {"twice the height difference", {0, 1, 2}, {0, -1, 0}, 2, {0, 2 + g, 1}},
        {"straight up has no heading", {0, 2, 0}, {0, 0, 0}, 1, {0, 4 + 0.5f * g, 0}},
    };
    // Along the ground the speed is the offset over the time: (3, 4) in one second gives 3 and 4,
    // and 2 in two seconds gives 1. Straight up the ground offset has no length, so the sideways
    // speeds must come out as 0 and not as the result of a division by zero.
    for (const Case& c : cases) {
        const glm::vec3 v = Level1::CalculateVelocity(c.target, c.origin, c.time);
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-4f) << c.what;
    }
}

class NightLevel1Script : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(1, 4);
        level = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<Level1>();
        GameObject* thrown = Shape("diaper template");
        // The template stays hidden; what is thrown is a copy of it, found later by a name of its
        // own.
        thrown->SetActive(false);
        level->diapperPrefab = thrown;
        level->basketTarget = GameObject::Create("basket")->transform();
        level->basketTarget->SetPosition({0, 0, 3});
        level->diaper_hand = Shape("diaper in hand");
        level->diaper_baby = Shape("worn diaper");
        level->diaper_drawer = GameObject::Create("drawer diapers");
        manager->InitLevel(0, false);
        // The throw's step, second of four, so both a first and a second throw have a step to
        // complete before the level ends.
        NC_LevelManager::current_level_instruction = 1;
    }
    // The diaper thrown last, renamed so the next one is told apart.
    GameObject* TakeThrown(const std::string& as) {
        // Null when no diaper has been thrown since the last call, which the tests use to show
        // that no second one came.
        GameObject* d = GameObject::Find("DiapperWithRb");
        if (d) d->SetName(as);
        return d;
    }
    Level1* level = nullptr;
};

TEST_F(NightLevel1Script, EachThrowMomentThrowsOneDiaperDirtyUntilTheChangeThenClean) {
    level->OnThrowObject();
    // A few frames are left for the diaper to appear, as the throw need not be finished when the
    // call returns.
    Frames(3);
    GameObject* first = TakeThrown("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Blend(first), 1) << "dirty before the new diaper";
    EXPECT_NE(first->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 2) << "the step completed once";
    EXPECT_FALSE(level->diaper_hand->activeSelf());
    // Half a second more, so a second diaper coming late from the same moment would be caught; the
    // first has been renamed and cannot be taken for it.
    Frames(30);
    EXPECT_EQ(TakeThrown("none"), nullptr) << "one throw moment, one diaper";

    // This call is the only thing that differs between the two throws, so it alone turns the blend
    // from 1 to 0.
    level->OnNewDiaperPicked();
    level->OnThrowObject();
    Frames(2);
    GameObject* second = TakeThrown("second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Blend(second), 0) << "clean after the new diaper";
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 3);
}

TEST_F(NightLevel1Script, WithoutADiaperToThrowTheStepStaysOpen) {
    level->diapperPrefab = nullptr;
    level->OnThrowObject();
    Frames(5);
    // Completing the step here would count a throw that never took place.
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 1);
}

TEST_F(NightLevel1Script, TheHandWashStopsTheWaterItStarted) {
    GameObject::Create("bar")->AddComponent<ProgressUtils>();
    ParticleSystem* hoses[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* hose = GameObject::Create("hose" + std::to_string(i + 1));
        hoses[i] = hose->AddComponent<ParticleSystem>();
        // Kept from playing by themselves and stopped, so a hose found running has been started by
        // the hand wash.
        hoses[i]->main.playOnAwake = false;
        hoses[i]->Stop();
    }
    level->hose1 = hoses[0]->gameObject();
    level->hose2 = hoses[1]->gameObject();
    level->hose3 = hoses[2]->gameObject();
    level->hand_wash = GameObject::Create("tap");
    // The hand wash at this step uses the second hose; the other two are there to show if the
    // wrong one is started or stopped.
    NC_LevelManager::current_level_instruction = 2;
    level->OnWashHandStart();
    Frames(1);
    EXPECT_TRUE(hoses[1]->isPlaying());
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 2);
    // The bar's 2.9 s are about 174 frames, and 240 leave room to spare.
    Frames(4 * 60);  // the bar fills in about 2.9 s
    EXPECT_FALSE(hoses[1]->isPlaying()) << "the tap that ran is the tap that stops";
    EXPECT_FALSE(hoses[0]->isPlaying());
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 3);
}

TEST_F(NightLevel1Script, LevelPropsLoadOnlyForALevelIdThatHasThem) {
    Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    struct Case {
        int id;
        bool loaded;
    };
    for (const Case c : {Case{0, true}, Case{-3, false}, Case{57, false}}) {
        manager->CurrentLevel()->_id = c.id;
        // Drops what the case before has loaded; otherwise the props of id 0 would still be there
        // and look like a load for -3.
        level->levelProbs = nullptr;
        level->LoadLevelData();
        // The load waits a second: after 30 frames nothing may be there yet, and after 30 + 40 =
        // 70 it must be, if the id has props at all.
        Frames(30);
        EXPECT_EQ(level->levelProbs.get(), nullptr) << "a second later, not at once";
        Frames(40);
        EXPECT_EQ(level->levelProbs.get() != nullptr, c.loaded) << c.id;
        if (level->levelProbs) EXPECT_EQ(level->levelProbs->transform()->parent(), level->transform());
    }
}

// Level 5 with four toys; the steps are a pick and a place.
class NightLevel5Script : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(1, 2);
        refs->mapObject = GameObject::Create("marker");
        refs->miniMap = GameObject::Create("mini-map");
        level = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<Level5>();
        for (auto* group : {&level->toys_room, &level->toys_hand, &level->toys_highlighted, &level->toys_scatterd})
            *group = GameObject::Create("group");
        for (int i = 0; i < 4; ++i)
            for (auto* group : {&level->toys_room, &level->toys_hand, &level->toys_highlighted,
                                &level->toys_scatterd}) {
                GameObject* toy = GameObject::Create("toy" + std::to_string(i));
                toy->AddComponent<BoxCollider>();
                toy->transform()->SetParent((*group)->transform());
                // A toy's x is its own index, so the marker's x tells which toy it is on. The toys
                // on the floor lie at z = 0 and the other groups at z = 5.
                toy->transform()->SetPosition({static_cast<float>(i), 0, group == &level->toys_scatterd ? 0.f : 5.f});
                // At the start only the toys on the floor are shown; those in the hand, in the
                // room and highlighted wait hidden.
                toy->SetActive(group == &level->toys_scatterd);
            }
        manager->InitLevel(0, false);
    }
    // The player picks toy `id` from the floor and puts it in its place.
    void PutAway(int id) {
        NC_LevelManager::current_interacted_object_id = id;
        // Hidden before the level hears of the pick, as a used toy is, so the search for one still
        // lying about cannot settle on it.
        level->toys_scatterd->transform()->GetChild(id)->gameObject()->SetActive(false);
        level->OnToyPicked();
        level->OnToyPlaced();
    }
    glm::vec3 Marker() const { return refs->mapObject->transform()->position(); }
    Level5* level = nullptr;
};

TEST_F(NightLevel5Script, FourPlacingsInAnyOrderCompleteTheLevelAndTheMarkerFindsAToyStillAbout) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {3, 1, 0, 2}, {2, 0, 3, 1}};
    for (const auto& order : orders) {
        // Each order needs its toys back on the floor and the count at 0, so the level is built
        // afresh.
        SetUp();
        for (size_t n = 0; n < order.size(); ++n) {
            PutAway(order[n]);
            // After the last placing no toy is left for the marker, so it is not checked.
            if (n + 1 == order.size()) break;
            const int marked = static_cast<int>(Marker().x);
            // The test does not ask for a certain toy, only for one still on the floor: after 3
            // and 1 are put away, both 0 and 2 are right.
            EXPECT_TRUE(level->toys_scatterd->transform()->GetChild(marked)->gameObject()->activeSelf())
                << "after placing " << n + 1 << ", the marker is on toy " << marked;
            // The two steps serve all four toys, so each placing but the last goes back to step 0
            // and does not end the level.
            EXPECT_EQ(NC_LevelManager::current_level_instruction, 0) << "back to the pick";
            EXPECT_FALSE(manager->is_current_level_completed);
        }
        EXPECT_TRUE(manager->is_current_level_completed);
        EXPECT_EQ(level->toys_counter, 4);
    }
}

TEST_F(NightLevel5Script, AnIdThatIsNoToyLeavesTheMarkerWhereItIs) {
    // No toy lies at (9, 9, 9), so the marker can be there at the end only if it was not moved.
    refs->mapObject->transform()->SetPosition({9, 9, 9});
    // The toys are 0 to 3: -1 is just below them, 4 just past them and 12 far off. None may be
    // used as an index into the groups.
    for (int id : {-1, 4, 12}) {
        NC_LevelManager::current_interacted_object_id = id;
        level->OnLevelInit();
        EXPECT_EQ(Marker(), glm::vec3(9, 9, 9)) << id;
    }
}

}  // namespace
}  // namespace wm::test
