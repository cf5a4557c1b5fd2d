// The night's level scripts 6 to 10: the plates soaped and rinsed one by one with however many
// the sink holds, the plate moments heard only at the soap step, the basin's tap by the item
// used, the brushing's moments, and the door's lock bringing the mother back where she stood.

#include <string>
#include <vector>

#include "chapters/night/Level10.h"
#include "chapters/night/Level6.h"
#include "chapters/night/Level7.h"
#include "chapters/night/Level8.h"
#include "chapters/night/NC_Commons.h"
#include "chapters/night/NightFixture.h"
#include "core/ProgressUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace wm::test {
namespace {

// Each shape gets a material of its own, so a blend or texture set on one plate does not show on
// the others. It is hidden last, when it is complete and in its group.
GameObject* Shape(const std::string& name, Transform* parent = nullptr, bool shown = true) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<MeshRenderer>()->SetMaterial(std::make_shared<Material>());
    if (parent) o->transform()->SetParent(parent);
    o->SetActive(shown);
    return o;
}

// The index counts hidden children too, so plate i is found in a group whether or not it is shown.
GameObject* Child(const Ref<GameObject>& group, int i) { return group->transform()->GetChild(i)->gameObject(); }

// The plate level's own steps: sponge, soap, rinse, stand.
class NightLevel6Script : public NightFixture {
protected:
    // Runs the fixture's SetUp itself, so one test can build a sink of one plate and then, from a
    // fresh start, a sink of three.
    void Make(int plates) {
        NightFixture::SetUp();
        Build(1, 4);
        GameObject::Create("bar")->AddComponent<ProgressUtils>();
        GameObject* object = manager->levels->transform()->GetChild(0)->gameObject();
        object->SetActive(false);  // first shown once its plates are in place
        level = object->AddComponent<Level6>();
        level->plates_for_soap = GameObject::Create("soap");
        level->plates_for_wash = GameObject::Create("wash");
        level->plates_for_stand = GameObject::Create("stand");
        for (int i = 0; i < plates; ++i) {
            // One plate is three shapes with the same index, dirty, soapy and clean, and its
            // progress is told by which of them is shown. At first only the dirty one is.
            Shape("dirty" + std::to_string(i), level->plates_for_soap->transform());
            Shape("soapy" + std::to_string(i), level->plates_for_wash->transform(), false);
            Shape("clean" + std::to_string(i), level->plates_for_stand->transform(), false);
        }
        // Each hand has two looks: index 0 for the first plate and index 1 for those after it.
        for (int j = 0; j < 2; ++j) {
            level->plate_left_hand.push_back(Shape("left" + std::to_string(j), nullptr, false));
            level->plate_right_hand.push_back(Shape("right" + std::to_string(j), nullptr, false));
        }
        level->sponge = Shape("sponge", nullptr, false);
        level->sponge->AddComponent<BoxCollider>();
        level->sponge_hand = Shape("sponge in hand");
        level->plate_dirty_texture = {"plate_first_dirty", "plate_dirty"};
        Level6::current_plate_id = 3;  // left over from an earlier visit
        object->SetActive(true);
        manager->InitLevel(0, false);
        // Set after InitLevel, which starts the level at step 0; the tests begin with the sponge
        // already in hand, at the soap step.
        NC_LevelManager::current_level_instruction = 1;
    }
    // One plate's round in the order the game sends it: the pick first, which settles the plate's
    // look, then animation moments 0 and 1. After the last of them the counter is on the next
    // plate.
    void SoapOnePlate() {
        level->OndirtyPlatePicked();
        level->OnAnimationEvent(0);
        level->OnAnimationEvent(1);
    }
    Level6* level = nullptr;
};

TEST_F(NightLevel6Script, EveryPlateIsSoapedThenRinsedAndStoodWhateverTheSinkHolds) {
    // One plate makes the first also the last, so the step must end after a single round; three
    // give a middle plate that is neither.
    for (int plates : {1, 3}) {
        SCOPED_TRACE(std::to_string(plates) + " plates");
        Make(plates);
        EXPECT_EQ(Level6::current_plate_id, 0) << "the first show starts with the first plate";
        for (int p = 0; p < plates; ++p) {
            // The step stays at 1 between plates and moves on only after the last: with three
            // plates it reads 1, 1, 1 and then 2.
            EXPECT_EQ(NC_LevelManager::current_level_instruction, 1) << "the soap step, plate " << p;
            SoapOnePlate();
            // Plates 0, 1 and 2 give the looks 0, 1 and 1, so this is an index into the two hand
            // shapes and not the number of the plate.
            EXPECT_EQ(level->plate_id, p == 0 ? 0 : 1) << "the first plate has its own look";
            EXPECT_TRUE(Child(level->plates_for_wash, p)->activeSelf());
            EXPECT_FALSE(Child(level->plates_for_soap, p)->activeSelf());
        }
        EXPECT_EQ(NC_LevelManager::current_level_instruction, 2) << "on to the rinse";
        // The counter goes back to 0 because the rinse and the stand count through the same plates
        // again.
        EXPECT_EQ(Level6::current_plate_id, 0);
        EXPECT_TRUE(level->sponge->activeSelf()) << "the sponge is put down";
        // The sponge is in sight but its collider is off, so it cannot be picked up a second time.
        EXPECT_FALSE(level->sponge->GetComponent<Collider>()->enabled());
        EXPECT_FALSE(level->sponge_hand->activeSelf());

        level->OnPlateWashStart();
        EXPECT_FALSE(Child(level->plates_for_wash, 0)->activeSelf()) << "the plate is in the right hand";
        EXPECT_TRUE(level->plate_right_hand[0]->activeSelf());
        // The rinse is over 0.5 + 2 = 2.5 s after its start, and the 270 frames of these two waits
        // are 4.5 s.
        Frames(60 + 30);  // the rinse starts 0.5 s later and lasts 2 s
        Frames(3 * 60);
        EXPECT_EQ(NC_LevelManager::current_level_instruction, 3) << "the rinse is not the last step";
        // A blend of 1 is the clean end here, the reverse of the diaper in level 1, where 1 is
        // dirty.
        EXPECT_NEAR(level->plate_right_hand[0]->GetComponent<MeshRenderer>()->material()->GetFloat("_Blend"), 1, 0.02f)
            << "rinsed";
        // The placings come one after another with no frame between, so each must be counted in
        // the call itself.
        for (int p = 0; p < plates; ++p) level->OnPlatePlacedOnStand();
        EXPECT_TRUE(Child(level->plates_for_stand, 0)->activeSelf());
        EXPECT_FALSE(manager->is_current_level_completed) << "the stand completes 0.4 s later";
        // The delay of 0.4 s is 24 frames, so 30 are enough.
        Frames(30);
        EXPECT_TRUE(manager->is_current_level_completed);
        level->OnPlatePlacedOnStand();
        // With three plates the counter stays at 3. Were it to go on to 4, it would point past the
        // plates the stand holds.
        EXPECT_EQ(Level6::current_plate_id, plates) << "a placing after the last plate does nothing";
    }
}

TEST_F(NightLevel6Script, PlateMomentsOutsideTheSoapStepChangeNothing) {
    Make(2);
    // The pick is made while the step is still 1, so in the loop a plate is in hand and only the
    // step keeps the moments from acting.
    level->OndirtyPlatePicked();
    for (int step : {0, 2, 3}) {
        NC_LevelManager::current_level_instruction = step;
        level->OnAnimationEvent(0);
        level->OnAnimationEvent(1);
        EXPECT_EQ(Level6::current_plate_id, 0) << step;
        EXPECT_TRUE(Child(level->plates_for_soap, 0)->activeSelf()) << step;
        EXPECT_EQ(NC_LevelManager::current_level_instruction, step);
    }
}

TEST_F(NightLevel6Script, OnlyTheFirstPlateWearsTheFirstLook) {
    Make(3);
    auto look = [&](int p) {
        auto tex = Child(level->plates_for_soap, p)->GetComponent<MeshRenderer>()->material()->mainTexture();
        // A plate without a texture gives an empty name, so it fails the comparison instead of
        // stopping the test on a null.
        return tex ? tex->name() : std::string();
    };
    EXPECT_EQ(look(0), "plate_first_dirty");
    EXPECT_EQ(look(1), "plate_dirty");
    EXPECT_EQ(look(2), "plate_dirty");
}

using NightLevel7 = EngineFixture;

TEST_F(NightLevel7, TheBasinUsedPicksItsTap) {
    GameObject* a = GameObject::Create("hose1");
    GameObject* b = GameObject::Create("hose2");
    Level7* level = GameObject::Create("level")->AddComponent<Level7>();
    level->hose1 = a;
    level->hose2 = b;
    const struct {
        int id;
        GameObject* tap;
    } cases[] = {{1, a}, {0, b}, {7, b}, {-1, b}};
    for (const auto& c : cases) EXPECT_EQ(level->TapOf(c.id), c.tap) << c.id;
}

class NightLevel8Script : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(1, 2);
        level = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<Level8>();
        level->toothpaste_glass = Shape("tube in glass", nullptr, false);
        level->toothpaste_hand = Shape("tube in hand");
        level->brush_hand = Shape("brush in hand");
        // The paste hangs on the brush, so hiding the brush takes it out of sight as well. The
        // tests read its own flag, which changes only when the paste itself is hidden.
        level->paste_on_brush = Shape("paste", level->brush_hand->transform(), false);
        manager->InitLevel(0, false);
        // The level has two steps and this is the last, so completing it completes the level.
        NC_LevelManager::current_level_instruction = 1;
    }
    Level8* level = nullptr;
};

TEST_F(NightLevel8Script, ThePasteShowsAndGoesAndTheBrushingEndsTheStep) {
    level->OnAnimationEvent(0);
    EXPECT_TRUE(level->paste_on_brush->activeSelf());
    EXPECT_TRUE(level->toothpaste_hand->activeSelf()) << "the paste moment only shows the paste";
    level->OnAnimationEvent(1);
    EXPECT_FALSE(level->toothpaste_hand->activeSelf());
    EXPECT_TRUE(level->toothpaste_glass->activeSelf()) << "the tube is back in its glass";
    // Read after moment 1, which also moves the brush to its place for the brushing.
    const glm::vec3 held = level->brush_hand->transform()->localPosition();
    EXPECT_NEAR(held.x, 0.074f, 1e-5f);
    EXPECT_NEAR(held.y, -0.017f, 1e-5f);
    EXPECT_NEAR(held.z, 0.098f, 1e-5f);
    // Moment 3 comes before moment 2 here: the paste goes first, with the step still open, and
    // then the brushing ends it.
    level->OnAnimationEvent(3);
    EXPECT_FALSE(level->paste_on_brush->activeSelf());
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 1);
    level->OnAnimationEvent(2);
    EXPECT_FALSE(level->brush_hand->activeSelf());
    EXPECT_TRUE(manager->is_current_level_completed);
}

TEST_F(NightLevel8Script, TheBrushingMomentAloneStillFinishesTheStep) {
    // Moments 0, 1 and 3 have not come, and the step must still end, or a missed moment would
    // leave the player stuck.
    level->OnAnimationEvent(2);
    EXPECT_TRUE(manager->is_current_level_completed);
}

class NightLevel10Script : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(1, 5);
        refs->fpsPlayer = GameObject::Create("FPS Player");
        refs->fpsCamera = GameObject::Create("camera");
        refs->fpsCamera->transform()->SetParent(refs->fpsPlayer->transform());
        // An empty object that keeps the player's place during a scripted move; both the level and
        // the common helpers reach it through the references.
        refs->prevFpsPosition = GameObject::Create("holder")->transform();
        level = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<Level10>();
        level->key_hand = Shape("key in hand");
        level->mother_bed_point = Shape("bed point", nullptr, false);
        level->book_hand = Shape("book in hand");
        level->book_hand_open = Shape("open book", nullptr, false);
        manager->InitLevel(0, false);
        // The door's step. The level has five, so after the lock one more is left, the bed at step
        // 4.
        NC_LevelManager::current_level_instruction = 3;
    }
    glm::vec3 At() const { return refs->fpsPlayer->transform()->position(); }
    Level10* level = nullptr;
};

TEST_F(NightLevel10Script, TheLockBringsHerBackAndLaterMovesStillReturn) {
    Transform* holder = refs->prevFpsPosition.get();
    refs->fpsPlayer->transform()->SetPosition({8, 1.3f, 2});
    level->OnDoorClicked();
    EXPECT_NEAR(At().x, 3.224f, 1e-4f) << "at the lock";
    EXPECT_NEAR(At().z, -6.803f, 1e-4f);
    level->OnAnimationEvent(0);
    EXPECT_EQ(level->key_hand->layer(), 0) << "the key in the lock is drawn by the world camera";
    level->OnAnimationEvent(1);
    // If the holder were the player, the kept place would follow her wherever she went, and a
    // later return would lead nowhere.
    EXPECT_EQ(refs->prevFpsPosition.get(), holder) << "the holder is never the player";
    EXPECT_EQ(At(), glm::vec3(8, 1.3f, 2)) << "back where she stood";
    EXPECT_FALSE(level->key_hand->activeSelf());
    EXPECT_TRUE(level->mother_bed_point->activeSelf());
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 4) << "on to the bed";

    // This place differs from the first one, so a holder still keeping (8, 1.3, 2) would bring her
    // back to the wrong spot and fail.
    refs->fpsPlayer->transform()->SetPosition({1, 1.3f, -3});
    NC_Commons::MoveFor({5, 1.3f, 5}, glm::vec3(0), glm::vec3(0));
    NC_Commons::MoveBack();
    EXPECT_EQ(At(), glm::vec3(1, 1.3f, -3)) << "a later move returns too";

    level->OnTriggerEnterEvent(1);
    EXPECT_FALSE(manager->is_current_level_completed) << "only the first entry counts";
    // Step 4 is the last of the five, so the entry that counts ends the whole level.
    level->OnTriggerEnterEvent(0);
    EXPECT_TRUE(manager->is_current_level_completed);
}

TEST_F(NightLevel10Script, TheSkipHidesTheThingsInHandOnly) {
    // Shown first, so that the last check can tell it was left alone; hidden from the start, it
    // would prove nothing.
    level->mother_bed_point->SetActive(true);
    level->OnLevelSkip();
    EXPECT_FALSE(level->book_hand->activeSelf());
    EXPECT_FALSE(level->book_hand_open->activeSelf());
    EXPECT_FALSE(level->key_hand->activeSelf());
    EXPECT_TRUE(level->mother_bed_point->activeSelf());
}

}  // namespace
}  // namespace wm::test
