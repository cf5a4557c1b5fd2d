// The feeder's chore from the dirty bottle to the ready one, the instruction-list feeder and
// the blanket, on a bare house controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chapters/house/BlanketPickup.h"
#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/FeederPickup.h"
#include "chapters/house/FeederPickupUT.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/OpenWardrobe.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "engine/anim/Animator.h"
#include "core/VariableConstants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using Obj = wm::GameObject*;

// Each call makes a material of its own, so a blend written to one part cannot show up on another
// through a shared material.
Obj Drawn(const std::string& name, Obj parent = nullptr) {
    Obj o = wm::GameObject::Create(name);
    o->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(std::make_shared<wm::Material>());
    if (parent) o->transform()->SetParent(parent->transform());
    return o;
}

// Reads how clean a part is drawn: the tests expect 0 on a dirty part and 1 on a washed one.
float Blend(Obj o) { return o->GetComponent<wm::MeshRenderer>()->material()->GetFloat("_Blend"); }

// Builds the controller by hand, with no scene, so each test starts from a dirty feeder, empty
// hands and the simple feeder level. The derived fixtures call this SetUp first and then add their
// own props.
class Kitchen : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);  // the house texts
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        texts = wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
        house->currentTaskMsg = wm::GameObject::Create("Task")->AddComponent<wm::Text>();
        // Thirty entries, because the tests expect path ids as high as 20 and the list is indexed
        // by id.
        for (int i = 0; i < 30; ++i) house->levelPaths.push_back(Hidden("Path"));
        for (int i = 0; i < 12; ++i) house->highlightedObjects.push_back(wm::GameObject::Create("Slot"));
        auto* levels = wm::GameObject::Create("Levels")->AddComponent<LevelManager>();
        // Position k lies at x = k, so the place of the map target tells which entry was chosen: a
        // target at x = 8 came from entry 8, and Map() returns 8.
        for (int k = 0; k < 10; ++k) levels->mapPositions.push_back({"", glm::vec3(k, 0, 0)});
        house->levelManager = levels->gameObject();
        house->mapObject = Hidden("MapTarget");
        house->currentLevel = VC::LEVEL_FEEDER_SIMPLE;
        house->feederHands = Hidden("FeederHand");
        // The tests reach these two parts by child index, Body as 0 and Cap as 1, so the order of
        // creation matters.
        Drawn("Body", house->feederHands.get());
        Drawn("Cap", house->feederHands.get());
        // The shelf pack starts hidden, so seeing it later proves that the milk was put back. It
        // shares its name with the held pack below but is a separate object.
        house->milkKitchen = Hidden("milk_pickup");
        house->milkHand = wm::GameObject::Create("MilkHand");
        milk = wm::GameObject::Create("milk_pickup");  // the pack as the held item
        feederObj = Drawn("Feeder");
        feederObj->SetTag("Usable");
        feederObj->AddComponent<wm::BoxCollider>();
        feeder = feederObj->AddComponent<FeederPickup>();
        feeder->cover1 = Drawn("Cover1", feederObj);
        feeder->cover2 = Drawn("Cover2", feederObj);
        feeder->botle = Drawn("Bottle", feederObj);
        // The first frame runs before the rows are filled, so nothing the components do in it can
        // replace the texts written below.
        Frames(1);
        // Every row gets the same ten texts, so Step() tells which step was chosen whatever the
        // level, for example "step 4" for index 4.
        texts->taskMsgList.assign(33, {});
        for (auto& row : texts->taskMsgList)
            for (int n = 0; n < 10; ++n) row.push_back("step " + std::to_string(n));
    }
    static Obj Hidden(const std::string& name) {
        Obj o = wm::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // The item and its flag are set together, as the pickups leave them. The hand model is not
    // touched here.
    void HoldMilk() {
        house->BabyItem = milk;
        house->HasBabyItem = true;
    }
    // The tap has washed the held feeder and the player has put it down and taken the milk.
    void WashedWithMilkInHand() {
        // The order matters. The first use hides the feeder and makes it the held item, the wash
        // is then set directly in place of the tap, and switching the feeder on makes it redraw
        // itself from that flag. The milk comes last, or the pick-up would meet it in the hand.
        feeder->PickUpItem();
        house->isWashed = true;
        feederObj->SetActive(true);
        HoldMilk();
    }
    std::string Step() const { return house->currentTaskMsg->text; }
    int Path() const { return house->previousLevelPathId; }
    // The cast drops the fraction, which is harmless because the map positions have whole x
    // values.
    int Map() const { return static_cast<int>(house->mapObject->transform()->localPosition().x); }
    bool Shown(const wm::Ref<wm::GameObject>& o) const { return o->activeSelf(); }

    ReferenceManager* house = nullptr;
    MsgArray* texts = nullptr;
    Obj milk = nullptr;
    Obj feederObj = nullptr;
    FeederPickup* feeder = nullptr;
};

// ---- FeederPickup ---------------------------------------------------------------------------------

TEST_F(Kitchen, TheDirtyFeederGoesIntoTheHandAndTheTapIsNext) {
    feeder->PickUpItem();
    EXPECT_FALSE(feederObj->activeSelf());
    EXPECT_TRUE(Shown(house->feederHands));
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(Blend(house->feederHands->transform()->GetChild(i)->gameObject()), 0) << "dirty";
    EXPECT_EQ(house->BabyItem.get(), feederObj);
    EXPECT_TRUE(house->isWashable);
    EXPECT_EQ(Step(), "step 1");
    EXPECT_EQ(Path(), 1);
    EXPECT_EQ(Map(), 8);
    EXPECT_EQ(ReferenceManager::previous_glow_id, 1);
    EXPECT_EQ(VC::pendingEvents.back(), "L4_DirtyFeederPicked");
}

TEST_F(Kitchen, AFeederThatStaysInTheRoomOnlyBecomesTheHeldItem) {
    // With this off, a use skips the hand model, the washing and the step text, and just the held
    // item changes.
    feeder->removeOnUse = false;
    feeder->PickUpItem();
    EXPECT_TRUE(feederObj->activeSelf());
    EXPECT_FALSE(Shown(house->feederHands));
    EXPECT_EQ(house->BabyItem.get(), feederObj);
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_FALSE(house->isWashable);
    EXPECT_EQ(Step(), "");
}

// One use does two things here: it turns the milk away with an error and still takes the feeder.
// The held item must therefore end as the feeder and not stay the milk.
TEST_F(Kitchen, TheMilkPackOnTheDirtyFeederIsRefusedAndShelvedWhileTheFeederComesToHand) {
    HoldMilk();
    feeder->PickUpItem();
    EXPECT_TRUE(house->wasError) << "the error dialog";
    EXPECT_TRUE(Shown(house->milkKitchen)) << "the milk goes back to its shelf";
    EXPECT_FALSE(Shown(house->milkHand));
    EXPECT_TRUE(Shown(house->feederHands));
    EXPECT_FALSE(feederObj->activeSelf());
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_EQ(house->BabyItem.get(), feederObj) << "the hand shows the feeder, so it is what is held";
    EXPECT_TRUE(house->isWashable);
    EXPECT_FALSE(house->isFeederCoverOffed);
}

TEST_F(Kitchen, OnlyTheMilkPackWorksOnTheFeederInHand) {
    house->BabyItem = wm::GameObject::Create("CoffeePack");
    house->HasBabyItem = true;
    // The feeder is already washed, so the refusal below can come from the wrong item alone and
    // not from the dirt.
    house->isWashed = true;
    feeder->PickUpItem();
    EXPECT_TRUE(feederObj->activeSelf());
    EXPECT_FALSE(house->isFeederCoverOffed);
    // This refusal is silent, unlike the one for milk on a dirty feeder.
    EXPECT_FALSE(house->wasError);
}

TEST_F(Kitchen, ThePourNeedsTheOpenCoverThenTheCoverClosesThenTheReadyFeederIsTaken) {
    // The pour does not start without the hands' animator, and the fixture does not set one.
    house->handsAnim = wm::GameObject::Create("Hands")->AddComponent<wm::Animator>();
    WashedWithMilkInHand();
    // Clears the "step 1" left by the first pick-up, so the empty checks below prove that opening
    // the cover and pouring set no step.
    house->currentTaskMsg->text = "";

    feeder->PickUpItem();  // the cover opens and the pouring starts
    EXPECT_TRUE(house->isFeederCoverOffed);
    EXPECT_TRUE(house->isAddingMilk);
    EXPECT_FALSE(Shown(feeder->cover1));
    EXPECT_TRUE(Shown(feeder->cover2));
    EXPECT_TRUE(Shown(feeder->botle));
    EXPECT_EQ(ReferenceManager::previous_glow_id, 9);
    EXPECT_TRUE(feederObj->activeSelf()) << "the feeder stays on the counter";
    EXPECT_EQ(Step(), "");

    // Half a second at 60 frames a second, well short of a whole pour, so the second use falls in
    // the middle of it.
    Frames(30);
    const float poured = house->progress;
    EXPECT_GT(poured, 0);
    feeder->PickUpItem();  // while the milk pours a use starts nothing again
    EXPECT_GE(house->progress, poured) << "the pour goes on";
    EXPECT_EQ(Step(), "");

    // Runs frame by frame and stops as soon as the milk is in. The limit of 1200 frames, 20
    // seconds, keeps a pour that never ends from hanging the test.
    for (int i = 0; i < 1200 && !house->isMilkAdded; ++i) Frames(1);
    ASSERT_TRUE(house->isMilkAdded) << "the pouring completes";
    EXPECT_EQ(Step(), "step 4");
    feeder->PickUpItem();
    EXPECT_FALSE(house->isFeederCoverOffed);
    EXPECT_TRUE(Shown(feeder->cover1));
    EXPECT_FALSE(Shown(feeder->cover2));
    EXPECT_TRUE(Shown(house->milkKitchen));
    EXPECT_FALSE(Shown(house->milkHand));
    EXPECT_EQ(Step(), "step 5");
    EXPECT_EQ(ReferenceManager::previous_glow_id, 7);
    EXPECT_EQ(VC::pendingEvents.back(), "L4_FeederReady");
    EXPECT_TRUE(feederObj->activeSelf()) << "closing the cover does not take it yet";
    // The milk is back on its shelf and gone from the hand model, yet it stays the held item until
    // the next use replaces it with the feeder.
    EXPECT_EQ(house->BabyItem.get(), milk);

    feeder->PickUpItem();
    EXPECT_FALSE(feederObj->activeSelf());
    EXPECT_TRUE(Shown(house->feederHands));
    EXPECT_FLOAT_EQ(Blend(house->feederHands->transform()->GetChild(0)->gameObject()), 1) << "clean";
    EXPECT_EQ(house->BabyItem.get(), feederObj);
    EXPECT_EQ(Step(), "step 6");
    EXPECT_EQ(Path(), 2);
    EXPECT_EQ(Map(), 1);
    EXPECT_EQ(ReferenceManager::previous_glow_id, 2);
}

// The parts are drawn from the wash flag whenever the object becomes active, so the flag has to be
// set before the feeder is shown.
TEST_F(Kitchen, TheFeederShowsItsWashEachTimeItAppears) {
    struct Case {
        bool washed;
        float blend;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.washed);
        // The parts start out wrong on purpose. A dirty feeder has to bring back cover1, a washed
        // one has to bring back the bottle, and both have to hide cover2.
        feeder->cover1->SetActive(false);
        feeder->cover2->SetActive(true);
        feeder->botle->SetActive(false);
        house->isWashed = c.washed;
        // The feeder is already active, so it must go off first for the next line to count as an
        // appearance.
        feederObj->SetActive(false);
        feederObj->SetActive(true);
        for (Obj part : {feeder->cover1.get(), feeder->cover2.get(), feeder->botle.get()})
            EXPECT_FLOAT_EQ(Blend(part), c.blend) << part->name();
        EXPECT_EQ(Shown(feeder->cover1), !c.washed) << "a dirty feeder shows its closed cover";
        EXPECT_FALSE(Shown(feeder->cover2));
        EXPECT_EQ(Shown(feeder->botle), c.washed);
    }
}

TEST_F(Kitchen, AFeederWithoutCoversStillPoursAndCloses) {
    feeder->cover1 = nullptr;
    feeder->cover2 = nullptr;
    feeder->botle = nullptr;
    // Runs the redraw once with the three parts unset, so a null part is covered there as well as
    // in the uses below.
    feederObj->SetActive(false);
    feederObj->SetActive(true);
    WashedWithMilkInHand();
    feeder->PickUpItem();
    EXPECT_TRUE(house->isFeederCoverOffed);
    EXPECT_NE(ReferenceManager::previous_glow_id, 9) << "no cover to point at";
    // The milk is put in directly, so the second use can close the feeder without waiting for a
    // pour.
    house->isMilkAdded = true;
    feeder->PickUpItem();
    EXPECT_FALSE(house->isFeederCoverOffed);
    EXPECT_EQ(Step(), "step 5");
}

// ---- FeederPickupUT -------------------------------------------------------------------------------

class ListFeeder : public Kitchen {
protected:
    void SetUp() override {
        Kitchen::SetUp();
        house->feederKitchen = Hidden("FeederKitchen");
        // A second feeder, apart from the one in Kitchen, which carries the other pickup
        // component.
        simple = Drawn("Feeder");
        simple->AddComponent<FeederPickupUT>();
        level._instructions.resize(3);
        // The house gets a plain pointer to a member of the fixture, so the fixture keeps
        // ownership and must outlive the uses.
        house->current_level_obj = &level;
        // The counter is static and would otherwise carry over from an earlier test in the same
        // process.
        LevelManager::current_level_instruction = 0;
    }
    FeederPickupUT* Simple() const { return simple->GetComponent<FeederPickupUT>(); }
    Obj simple = nullptr;
    Level level;
};

TEST_F(ListFeeder, EachUseTakesOrPutsBackTheFeederAndCompletesTheInstruction) {
    Simple()->PickUpItem();
    EXPECT_FALSE(simple->activeSelf());
    EXPECT_TRUE(Shown(house->feederHands));
    EXPECT_FLOAT_EQ(Blend(house->feederHands->transform()->GetChild(1)->gameObject()), 0);
    EXPECT_EQ(house->BabyItem.get(), simple);
    EXPECT_TRUE(level._instructions[0].is_completed);

    // The method is called directly on the component, so it runs although the first use has hidden
    // its object.
    Simple()->PickUpItem();  // the feeder in hand goes onto the counter
    EXPECT_FALSE(Shown(house->feederHands));
    EXPECT_TRUE(Shown(house->feederKitchen));
    EXPECT_TRUE(house->isFeederCoverOffed);
    EXPECT_TRUE(level._instructions[1].is_completed);
}

TEST_F(ListFeeder, AnotherItemInHandIsAnErrorAndCompletesNothing) {
    HoldMilk();
    Simple()->PickUpItem();
    EXPECT_TRUE(house->wasError);
    EXPECT_TRUE(simple->activeSelf());
    EXPECT_FALSE(level._instructions[0].is_completed);
    // The counter stays on the first instruction, so the same step is still due after the error.
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
}

// ---- BlanketPickup --------------------------------------------------------------------------------

class Wardrobe : public Kitchen {
protected:
    void SetUp() override {
        Kitchen::SetUp();
        auto* env = wm::GameObject::Create("Environment")->AddComponent<EnvironmentManager>();
        env->wardrobe_dr = wm::GameObject::Create("wardrobe_dr");
        doors = env->wardrobe_dr->AddComponent<OpenWardrobe>();
        // This object stands for what the doors switch off when they close, which is how the test
        // sees them shut.
        doors->objectToOnOff = {wm::GameObject::Create("Clothes")};
        blanketObj = wm::GameObject::Create("Blanket");
        house->handBlanket = Hidden("BlanketHand");
        blanket = blanketObj->AddComponent<BlanketPickup>();
    }
    OpenWardrobe* doors = nullptr;
    Obj blanketObj = nullptr;
    BlanketPickup* blanket = nullptr;
};

// An item in the hand refuses the blanket at any level in the table. With empty hands the TV level
// gives it at once, while the feeder and blanket level gives it after the milk.
TEST_F(Wardrobe, TheBlanketIsTakenOnceTheMilkIsGivenOrAtOnceInTheTvLevel) {
    struct Case {
        int level;
        bool milkGiven, holding;
        const char* step;  // "" refused
    };
    const Case cases[] = {
        {VC::LEVEL_Watch_TV, false, false, "step 1"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, true, false, "step 8"},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, false, false, ""},
        {VC::LEVEL_FEEDER_SIMPLE, true, false, "step 9"},
        {VC::LEVEL_Watch_TV, false, true, ""},
        {VC::LEVEL_FEEDER_AND_BLANKET_TV, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " milk " << c.milkGiven << " holding " << c.holding);
        // GoogleTest runs SetUp once per test, so each row clears the world and builds it again.
        // The pointers of the fixture are renewed by SetUp and must not be kept across rows.
        wm::Runtime::ResetAll();
        SetUp();
        house->currentLevel = c.level;
        house->hasGivenMilk = c.milkGiven;
        if (c.holding) HoldMilk();
        blanket->PickUpItem();
        const bool taken = *c.step != '\0';
        EXPECT_EQ(blanketObj->activeSelf(), !taken);
        EXPECT_EQ(Step(), c.step);
        // A little over a second, because the doors take time to close and the clothes go off with
        // them.
        Frames(70);
        EXPECT_EQ(doors->objectToOnOff[0]->activeSelf(), !taken) << "taking it closes the wardrobe";
        if (!taken) continue;
        EXPECT_EQ(house->BabyItem.get(), blanketObj);
        EXPECT_TRUE(Shown(house->handBlanket));
        // The pick-up sets this flag itself: the first row starts with it false and must end with
        // it true.
        EXPECT_TRUE(house->hasGivenMilk);
        EXPECT_EQ(Path(), 20);
        EXPECT_EQ(Map(), 1);
    }
}

}  // namespace
