// The house controller's pouring, coffee, cerelac, spoon-feeding, powder and drops chores, on a
// bare controller with the props the chores touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "player/HandAnimEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;
using RM = ReferenceManager;

// Where the player stands before each chore. The chores move him, so the tests compare with this
// point to see that he was put back.
constexpr glm::vec3 kStandsAt{1, 1.3f, 2};

// Makes a controller with the named parameters and a single Idle state. It has no clips, so no
// animation event arrives by itself, and no transitions, so a trigger that was set stays set until
// a test resets it.
std::shared_ptr<const wm::AnimatorController> Controller(std::vector<const char*> bools,
                                                         std::vector<const char*> triggers) {
    wm::Json params = wm::Json::array();
    for (const char* b : bools) params.push_back({{"name", b}, {"type", "bool"}});
    for (const char* t : triggers) params.push_back({{"name", t}, {"type", "trigger"}});
    return wm::AnimatorController::Parse({{"name", "Test"},
                                          {"parameters", params},
                                          {"layers", wm::Json::parse(R"([{"name": "Base", "states": [{"name": "Idle"}]}])")}});
}

// Holds a controller with hand-made props in place of the scene. Tests call the chores directly,
// let frames pass and read the flags, and where a clip would send an event they call its handler
// themselves.
class FeedingChores : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        house = GameObject::Create("ReferenceManager")->AddComponent<RM>();
        house->CFCanvas = Hidden("Cover");
        // The panel needs a parent with a RectTransform, because the feeding chore moves that
        // parent on the screen.
        auto* holder = GameObject::Create("ProgressHolder");
        holder->AddComponent<wm::RectTransform>();
        house->ProgressPanel = GameObject::Create("ProgressPanel", holder->transform());
        house->ProgressPanel->SetActive(false);
        house->progressText = GameObject::Create("Label")->AddComponent<wm::Text>();
        house->currentTaskMsg = GameObject::Create("Task")->AddComponent<wm::Text>();
        house->fpsPlayer = GameObject::Create("FPS Player");
        house->fpsPlayer->transform()->SetPosition(kStandsAt);
        house->prevFpsPosition = GameObject::Create("PrevFpsPosition");
        house->handsAnim = GameObject::Create("Hands")->AddComponent<wm::Animator>();
        house->handsAnim->SetController(Controller(
            {"isMilkPouring", "isShampoo", "isMixing", "isPouring", "isBabyPicking", "isDroping"}, {"isFeeding", "isPowdering"}));
        // Path 35 is the highest one the tests read, so forty entries cover it.
        for (int i = 0; i < 40; ++i) house->levelPaths.push_back(Hidden("Path"));
        // The highest glow id expected here is 60, so the list needs 61 entries. They stay empty,
        // since the tests read the id and not the object.
        house->highlightedObjects.resize(61);
        Props();
        texts = GameObject::Create("MsgArray")->AddComponent<MsgArray>();
        Frames(1);
        // Step n of every level type reads "step n".
        texts->taskMsgList.assign(33, {});
        for (auto& row : texts->taskMsgList)
            for (int n = 0; n < 8; ++n) row.push_back("step " + std::to_string(n));
    }
    // The props start in the state opposite to the one a chore should leave. The pack of cerelac
    // starts usable because stirring turns it off, and the diapers start unusable because
    // powdering turns them on.
    void Props() {
        house->milkHand = Shown("milkHand");
        house->milkKitchen = Usable("milk_pickup", false);
        house->teaMaker = Shown("CoffeeMachine");
        // The running lamp must be child 0, as FirstChildShown looks at that index. The same holds
        // for the coffee under the mug.
        GameObject::Create("Running", house->teaMaker->transform())->SetActive(false);
        house->mugHand = Shown("coffeeMug");
        GameObject::Create("Pouring", house->mugHand->transform())->SetActive(false);
        house->cofeeSprite = Hidden("CoffeeInCup");
        house->bowl = Usable("Bowl", true);
        house->spoon = Usable("kitchen_Spatula", false);
        house->cerilacPack = Usable("kitchen_Cerelac", true);
        house->waterBowl = Hidden("WaterBowl");
        house->cerilacMat = Hidden("CerilacMat");
        house->cerilacMatComplete = Hidden("CerilacMixed");
        house->cerilacMatComplete->AddComponent<wm::Animator>()->SetController(Controller({"isOpen"}, {}));
        // Both fields name the same object, so a layer change made through one is seen through the
        // other.
        house->bowl_gun_layer = house->bowl;
        house->spoonHand = Shown("SpatulaHand");
        house->cerlacMatPlate = Hidden("PlateFood");
        // Each spoonful takes 6 off every axis, so a scale of 20 gives 14, 8 and 2 and still
        // leaves food after the third.
        house->cerlacMatPlate->transform()->SetLocalScale({20, 20, 20});
        house->cerlacMatPlateChair = Shown("ChairPlateFood");
        house->cerlacMatPlateHand = Hidden("PlateFoodHand");
        house->cerilacMatHand = Shown("BowlFoodHand");
        house->cerlacMatSpoon = Hidden("SpoonFood");
        house->kitchenItemDrop = Usable("KitchenItemDrop", false);
        house->babyChairAnim = GameObject::Create("BabyChair")->AddComponent<wm::Animator>();
        house->babyChairAnim->SetController(Controller({"isSitHappy"}, {"isSitEating"}));
        house->powderHands = Shown("PowderHand");
        house->powderHands->transform()->SetPosition({3, 1, 4});
        house->powderEffect = GameObject::Create("PowderEffect")->AddComponent<wm::ParticleSystem>();
        house->drop_particles = GameObject::Create("Drops")->AddComponent<wm::ParticleSystem>();
        // Stopped here so that isPlaying can be true later just because a chore started the
        // effect.
        for (auto* p : {house->powderEffect.get(), house->drop_particles.get()}) p->Stop();
        for (auto* d : {&house->diapper1, &house->diapper2, &house->diapper3}) *d = Usable("Diapper", false);
    }
    static GameObject* Hidden(const char* name) {
        auto* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    static GameObject* Shown(const char* name) { return GameObject::Create(name); }
    // An enabled collider is what makes a prop usable, so the second argument chooses the starting
    // state and IsUsable reads it back.
    static GameObject* Usable(const char* name, bool on) {
        auto* o = GameObject::Create(name);
        o->AddComponent<wm::BoxCollider>()->SetEnabled(on);
        return o;
    }
    static bool IsUsable(const wm::Ref<GameObject>& o) { return o->GetComponent<wm::Collider>()->enabled(); }
    // The object must have at least one child.
    static bool FirstChildShown(const wm::Ref<GameObject>& o) {
        return o->transform()->GetChild(0)->gameObject()->activeSelf();
    }
    // The held object is bare, so its name is all that tells the chores which item it is. A second
    // call replaces the item.
    void Hold(const char* name) {
        house->BabyItem = GameObject::Create(name);
        house->HasBabyItem = true;
    }
    // Turns seconds into frames at 60 a second and drops any fraction, so 1.5 becomes 90 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    // A fresh house for the next case of a table.
    void Restart() {
        // TearDown has to come first, or the props of the last case would still be there beside
        // the new ones. Pointers taken before the call are stale afterwards.
        TearDown();
        SetUp();
    }
    std::string Step() const { return house->currentTaskMsg->text; }
    bool Covered() const { return house->CFCanvas->activeSelf(); }
    glm::vec3 PlayerAt() const { return house->fpsPlayer->transform()->position(); }
    RM* house = nullptr;
    MsgArray* texts = nullptr;
};

// Compares by distance, with a tolerance that absorbs the rounding from moving the player away and
// back.
void ExpectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
    EXPECT_NEAR(glm::distance(got, want), 0, 1e-4) << what;
}

// One start method serves all of these pours. The level type and the flags set beforehand decide
// what is poured, and the pour then sets its own flag, step and props.
TEST_F(FeedingChores, EachPourFillsAtItsRateEndsInItsStepAndGivesThePlayerBackHisPlace) {
    struct Case {
        const char* pour;
        int levelType;
        std::function<void(RM&)> before;  // what the interactable sets before the start
        const char* step;
        // A pointer to the flag that this pour must set, so that one loop can check a different
        // field in each row.
        bool RM::*done;
        std::function<bool(RM&)> after;
    };
    // The rows come in pairs that differ in one thing. With isAddingCoffee set the machine gets
    // cocoa and without it milk, and with isPouringCerilac set the bowl gets cerelac and without
    // it water.
    const Case cases[] = {
        {"milk into the feeder", VC::LEVEL_FEEDER_SIMPLE, [](RM&) {}, "step 4", &RM::isMilkAdded,
         [](RM& h) { return h.levelPaths[9]->activeSelf(); }},
        {"milk into the feeder by the TV", VC::LEVEL_FEEDER_AND_BLANKET_TV, [](RM&) {}, "step 4", &RM::isMilkAdded,
         [](RM& h) { return !h.levelPaths[9]->activeSelf(); }},
        {"cocoa into the machine", VC::LEVEL_MAKE_COFEE_SIMPLE, [](RM& h) { h.isAddingCoffee = true; }, "step 4",
         &RM::isCoffeeAdded,
         [](RM& h) { return !h.isAddingCoffee && !h.isMilkAdded && IsUsable(h.milkKitchen) && RM::previous_glow_id == 8; }},
        {"milk into the machine", VC::LEVEL_MAKE_COFEE_SIMPLE, [](RM&) {}, "step 5", &RM::isMilkAdded,
         [](RM& h) { return h.isMakingCoffee && FirstChildShown(h.teaMaker) && !h.milkHand->activeSelf(); }},
        {"cerelac into the bowl", VC::LEVEL_MAKE_CERILAC_SIMPLE,
         [](RM& h) { h.isPouringCerilac = h.isAddingMilk = true; }, "step 1", &RM::isCerilacPoured,
         [](RM& h) { return !h.isPouringCerilac && h.cerilacMat->activeSelf() && RM::previous_glow_id == 8; }},
        {"water into the bowl", VC::LEVEL_MAKE_CERILAC_SIMPLE, [](RM&) {}, "step 2", &RM::iswaterAdded,
         [](RM& h) {
             // Water also counts as the milk being in. The bowl is locked and the spoon freed, so
             // stirring is the next thing the player can do.
             return h.isMilkAdded && h.waterBowl->activeSelf() && !IsUsable(h.bowl) && IsUsable(h.spoon) &&
                    RM::previous_glow_id == 60;
         }},
    };
    for (const auto& c : cases) {
        Restart();
        house->currentLevel = c.levelType;
        c.before(*house);
        house->StartMilkAnim();
        EXPECT_TRUE(house->isAddingMilk) << c.pour;
        EXPECT_TRUE(Covered()) << c.pour;
        EXPECT_NE(PlayerAt(), kStandsAt) << c.pour << " takes the pouring pose";
        // The two waits bracket the end of the pour: after 138 frames it must still run, and after
        // 24 more, 2.7 seconds in all, it must be over.
        Seconds(2.3f);
        EXPECT_FALSE(house->*c.done) << c.pour << " before its 2.5 s";
        Seconds(0.4f);
        EXPECT_TRUE(house->*c.done) << c.pour;
        EXPECT_FALSE(house->isAddingMilk) << c.pour;
        EXPECT_EQ(Step(), c.step) << c.pour;
        EXPECT_TRUE(c.after(*house)) << c.pour;
        ExpectNear(PlayerAt(), kStandsAt, std::string(c.pour) + ": the player is back where he stood");
    }
}

// Each row puts the house in a state where the start must be refused, then checks that the
// controls stay uncovered, the bar stays hidden and the player stays put.
TEST_F(FeedingChores, AStartThatIsNotDueChangesNothing) {
    struct Case {
        const char* refusal;
        std::function<void(RM&)> state;
        std::function<void(RM&)> start;
    };
    const Case cases[] = {
        {"a second pour of milk", [](RM& h) { h.isMilkAdded = true; }, [](RM& h) { h.StartMilkAnim(); }},
        {"a pour without the hands' animator", [](RM& h) { h.handsAnim = nullptr; }, [](RM& h) { h.StartMilkAnim(); }},
        {"coffee into a full cup", [](RM& h) { h.isCoffeeAddedToCup = true; }, [](RM& h) { h.StartPouringCoffeeAnim(); }},
        {"coffee without the hands' animator", [](RM& h) { h.handsAnim = nullptr; },
         [](RM& h) { h.StartPouringCoffeeAnim(); }},
        {"stirring a stirred bowl", [](RM& h) { h.hasShaken = true; }, [](RM& h) { h.StartShakeAnim(true); }},
        {"stirring while stirring", [](RM& h) { h.isShaking = true; }, [](RM& h) { h.StartShakeAnim(true); }},
        {"filling a filled plate", [](RM& h) { h.hasPouredCerilacInPlate = true; },
         [](RM& h) { h.StartBowlCerilacAnim(); }},
        {"a spoonful on its way", [](RM& h) { h.isFeeding = true; }, [](RM& h) { h.PlayFeedingAnim(); }},
        {"drops while the drops' bar fills",
         [](RM& h) {
             // A bar counts as running when it has been started and is not yet completed, so both
             // flags are needed to set up this case.
             h.is_starting_progress = true;
             h.is_progress_completed = false;
         },
         [](RM& h) { h.StartDropsAnim(); }},
    };
    for (const auto& c : cases) {
        Restart();
        c.state(*house);
        c.start(*house);
        EXPECT_FALSE(Covered()) << c.refusal;
        EXPECT_FALSE(house->ProgressPanel->activeSelf()) << c.refusal;
        ExpectNear(PlayerAt(), kStandsAt, c.refusal);
        // The coffee starts to flow 1 second after its start, so a check made at once would miss a
        // pour that was wrongly begun.
        Seconds(1.5f);
        EXPECT_FALSE(house->isPouringCoffee) << c.refusal;
    }
}

// Follows the chore without setting flags in between, so each stage depends on what the one before
// it left behind.
TEST_F(FeedingChores, TheCoffeeLevelRunsFromCocoaToTheCupAndTheControlsStayCoveredWhileTheMachineRuns) {
    house->currentLevel = VC::LEVEL_MAKE_COFEE_SIMPLE;
    house->isAddingCoffee = true;
    house->StartMilkAnim();
    Seconds(2.7f);
    ASSERT_TRUE(house->isCoffeeAdded);
    // The same call now pours milk, because the end of the cocoa pour has cleared isAddingCoffee.
    house->StartMilkAnim();
    Seconds(2.7f);
    ASSERT_TRUE(house->isMakingCoffee);
    EXPECT_TRUE(Covered());
    // The machine started when the pour ended, about 0.2 seconds before the last wait was over.
    // This wait brings it to about 4.7 seconds, and the next one to about 5.4, past its 5.
    Seconds(4.5f);
    EXPECT_TRUE(Covered()) << "the machine's 5 s are not over";
    EXPECT_FALSE(house->isCofeeReady);
    Seconds(0.7f);
    EXPECT_TRUE(house->isCofeeReady);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(FirstChildShown(house->teaMaker));
    EXPECT_EQ(Step(), "step 6");

    house->StartPouringCoffeeAnim();
    // The waits fall on both sides of the 1 second delay: at 0.9 nothing has been filled, and at
    // 1.1 the coffee is flowing.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(house->progress, 0) << "the cup fills from 1 s on";
    Seconds(0.2f);
    EXPECT_TRUE(FirstChildShown(house->mugHand));
    // Brings the total to 3.7 seconds, enough for the delay and the filling of the cup.
    Seconds(2.6f);
    EXPECT_TRUE(house->isCoffeeAddedToCup);
    EXPECT_TRUE(house->cofeeSprite->activeSelf());
    EXPECT_FALSE(FirstChildShown(house->mugHand));
    EXPECT_TRUE(house->is_current_level_completed);
    ExpectNear(PlayerAt(), kStandsAt, "back from the cup");
}

TEST_F(FeedingChores, StirringDrawsTheBowlWithTheHandsUntilItIsReady) {
    house->currentLevel = VC::LEVEL_MAKE_CERILAC_SIMPLE;
    // The water is shown first, so that its disappearance at the end is a real change.
    house->waterBowl->SetActive(true);
    house->StartShakeAnim(true);
    // The bowl changes layer at the start and must return to the default one at the end, or it
    // would go on being drawn with the hands.
    EXPECT_EQ(house->bowl->layer(), VC::GUN_LAYER);
    EXPECT_TRUE(house->handsAnim->GetBool("isMixing"));
    Seconds(1.1f);
    EXPECT_TRUE(house->cerilacMatComplete->activeSelf());
    EXPECT_TRUE(house->cerilacMatComplete->GetComponent<wm::Animator>()->GetBool("isOpen"));
    // The wait makes 5.2 seconds in all, by which time the stirring is over and everything it
    // borrowed has to be given back.
    Seconds(4.1f);
    EXPECT_TRUE(house->hasShaken);
    EXPECT_TRUE(house->isCerilacReady);
    EXPECT_EQ(house->bowl->layer(), VC::Default_LAYER);
    EXPECT_EQ(house->cerilacMatComplete->layer(), VC::Default_LAYER);
    EXPECT_FALSE(house->handsAnim->GetBool("isMixing"));
    EXPECT_FALSE(house->cerilacMatComplete->GetComponent<wm::Animator>()->GetBool("isOpen"));
    EXPECT_FALSE(house->waterBowl->activeSelf());
    EXPECT_TRUE(IsUsable(house->bowl));
    EXPECT_FALSE(IsUsable(house->cerilacPack));
    EXPECT_TRUE(house->spoon->activeSelf());
    EXPECT_FALSE(house->spoonHand->activeSelf());
    EXPECT_EQ(Step(), "step 4");
}

// The food reaches the plate at both levels, but the done flag, the usable drop place and the next
// step belong to the feeding level alone.
TEST_F(FeedingChores, ThePlateFillsInTwoAndAHalfSecondsAndOnlyTheFeedingLevelMovesOn) {
    for (int type : {VC::LEVEL_FEED_CERILAC, VC::LEVEL_MAKE_CERILAC_SIMPLE}) {
        Restart();
        house->currentLevel = type;
        house->StartBowlCerilacAnim();
        Seconds(2.7f);
        EXPECT_FALSE(house->isPouringCerilacInPlate) << type;
        EXPECT_TRUE(house->cerlacMatPlate->activeSelf()) << type;
        EXPECT_FALSE(house->cerilacMatHand->activeSelf()) << type;
        const bool feeding = type == VC::LEVEL_FEED_CERILAC;
        EXPECT_EQ(house->hasPouredCerilacInPlate, feeding) << type;
        EXPECT_EQ(IsUsable(house->kitchenItemDrop), feeding) << type;
        EXPECT_EQ(Step(), feeding ? "step 5" : "") << type;
    }
}

TEST_F(FeedingChores, ThreeSpoonfulsFeedTheBabyAndTheChairPlateEmpties) {
    // The labels and sizes follow from the steps: each spoonful adds 35 to the bar and takes 6 off
    // the food, which starts at 20.
    house->currentLevel = VC::LEVEL_FEED_CERILAC;
    Hold("handSpoon");
    const char* labels[] = {"35%", "70%", "100%"};
    const float foodLeft[] = {14, 8, 2};
    for (int spoonful = 0; spoonful < 3; ++spoonful) {
        house->PlayFeedingAnim();
        EXPECT_TRUE(house->handsAnim->GetBool("isFeeding")) << spoonful;
        // Nothing in the test controller uses up the trigger. Without this reset, the check in the
        // next round would pass on the old value.
        house->handsAnim->ResetTrigger("isFeeding");
        // The two handlers stand in for the events of the clip and keep its order: the food first
        // goes onto the spoon and then into the mouth.
        house->OnCerilacPickup();
        EXPECT_TRUE(house->cerlacMatSpoon->activeSelf()) << spoonful;
        EXPECT_TRUE(house->babyChairAnim->GetBool("isSitEating")) << spoonful;
        house->OnCerilacFeed();
        EXPECT_FALSE(house->cerlacMatSpoon->activeSelf()) << spoonful;
        // The third spoonful brings the sum to 105, and the label is held at 100%.
        EXPECT_EQ(house->progressText->text, labels[spoonful]);
        EXPECT_FLOAT_EQ(house->cerlacMatPlateChair->transform()->localScale().x, foodLeft[spoonful]) << spoonful;
        EXPECT_EQ(house->is_current_level_completed, spoonful == 2) << spoonful;
    }
    EXPECT_TRUE(house->hasFeeded);
    EXPECT_TRUE(house->babyChairAnim->GetBool("isSitHappy"));
    EXPECT_FALSE(house->cerlacMatPlateChair->activeSelf());
    EXPECT_FALSE(house->HasBabyItem);
    auto* holder = house->ProgressPanel->transform()->parent()->gameObject()->GetComponent<wm::RectTransform>();
    // The bar moves for this chore, and the move is made on the parent of the panel.
    EXPECT_EQ(holder->anchoredPosition(), glm::vec2(280, 140));
}

TEST_F(FeedingChores, ASpoonfulNeedsTheSpoonInHandAndTheFoodNeverShrinksBelowNothing) {
    house->currentLevel = VC::LEVEL_FEED_CERILAC;
    // The start does not look at the item, but the feed event does. With the powder in hand the
    // fill stays at 0 and the spoonful stays open.
    Hold("Powder");
    house->PlayFeedingAnim();
    house->OnCerilacFeed();
    EXPECT_FLOAT_EQ(house->powderLevel, 0);
    EXPECT_TRUE(house->isFeeding) << "the event was not the spoon's";

    Hold("handSpoon");
    // Makes the food too small for two spoonfuls. The x size goes from 8 to 2 and then to 0
    // instead of -4, and the y size of 1 must also end at 0.
    house->cerlacMatPlate->transform()->SetLocalScale({8, 1, 8});
    // Ends the spoonful left open above, now that the spoon is in hand.
    house->OnCerilacFeed();
    house->PlayFeedingAnim();
    house->OnCerilacFeed();
    const glm::vec3 left = house->cerlacMatPlateChair->transform()->localScale();
    EXPECT_EQ(left, glm::vec3(0, 0, 0));
    EXPECT_EQ(RM::previous_glow_id, 43) << "the next spoonful is a new use of the chair";
}

// The start gives the first quarter at once and each end event gives another, so the baby is done
// after one start and three ends.
TEST_F(FeedingChores, PowderFillsAQuarterPerCycleAndALaterUseFinishesAgainWithoutAClip) {
    struct Case {
        int levelType;
        const char* step;
    };
    for (const Case& c : {Case{VC::LEVEL_DIAPER_AND_POWDER, "step 5"}, Case{VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES, "step 1"}}) {
        Restart();
        house->currentLevel = c.levelType;
        Hold("Powder");
        house->startPowderAnim();
        EXPECT_EQ(house->progressText->text, "25%") << c.levelType;
        EXPECT_TRUE(house->handsAnim->GetBool("isPowdering")) << c.levelType;
        // Stands in for the clip event that releases the powder. The effect must have moved to the
        // hands, which Props placed at (3, 1, 4).
        house->OnBartending();
        EXPECT_TRUE(house->powderEffect->isPlaying());
        ExpectNear(house->powderEffect->transform()->position(), {3, 1, 4}, "the powder comes out of the bottle");
        house->startPowderAnim();
        EXPECT_EQ(house->progressText->text, "25%") << "a cycle runs: a use in between adds nothing";
        // After each of these fills the bar is not yet full, so the chore asks for another clip
        // and the done flag stays off.
        for (const char* label : {"50%", "75%"}) {
            house->OnBartendingEnd();
            EXPECT_EQ(house->progressText->text, label) << c.levelType;
            EXPECT_FALSE(house->isPowderd) << c.levelType;
        }
        // Clears the trigger set by the third fill, so the check after the fourth shows whether a
        // further clip was asked for.
        house->handsAnim->ResetTrigger("isPowdering");
        house->OnBartendingEnd();
        EXPECT_TRUE(house->isPowderd) << c.levelType;
        EXPECT_FALSE(house->handsAnim->GetBool("isPowdering")) << c.levelType << ": the fourth fill needs no clip";
        EXPECT_EQ(Step(), c.step) << c.levelType;
        EXPECT_TRUE(house->levelPaths[35]->activeSelf()) << c.levelType;
        EXPECT_TRUE(IsUsable(house->diapper1)) << c.levelType;
        EXPECT_FALSE(house->HasBabyItem) << c.levelType;
        ExpectNear(PlayerAt(), kStandsAt, "back from the cradle after four cycles");

        // Wipes the text and switches to another path, so the checks after the later use cannot
        // pass on what the first finish left.
        house->currentTaskMsg->text.clear();
        house->activatePath(2);
        house->startPowderAnim();
        EXPECT_EQ(Step(), c.step) << c.levelType << ": the finishing steps again";
        EXPECT_TRUE(house->levelPaths[35]->activeSelf()) << c.levelType;
        EXPECT_FALSE(house->handsAnim->GetBool("isPowdering")) << c.levelType;
        EXPECT_FALSE(Covered()) << c.levelType;
        // The baby is already powdered, so no clip runs that could bring the player back later. He
        // has to be in place as soon as the call returns.
        ExpectNear(PlayerAt(), kStandsAt, "a later use does not leave the player at the cradle");
    }
}

// The hands' own controller: its clips send the chores' events through the relay.
class FeedingClips : public FeedingChores {
protected:
    void SetUp() override {
        // The paths belong to the whole process, so they are kept here and put back in TearDown
        // for the tests that follow.
        previousData_ = wm::Application::persistentDataPath();
        previousContent_ = wm::Application::contentRoot();
        // The content root has to be set before the hands' controller is loaded, since that is
        // read from the content files.
        wm::Application::SetPaths(previousData_, WENDMOOR_SOURCE_DIR);
        FeedingChores::SetUp();
        // Replaces the bare controller from the base fixture, so from here on clips really play
        // and send events.
        house->handsAnim->SetController(wm::AnimatorController::Load("hands"));
        // The relay sits on the same object as the animator and passes the clip events on to the
        // house. Without it the clips would play and no fill would follow.
        house->handsAnim->gameObject()->AddComponent<HandAnimEvents>();
    }
    void TearDown() override {
        // The base fixture is taken down first, while the paths it was built with still hold.
        FeedingChores::TearDown();
        wm::Application::SetPaths(previousData_, previousContent_);
    }
    std::string previousData_, previousContent_;
};

TEST_F(FeedingClips, EachFeedingClipIsOneSpoonfulAndTheThirdCompletesTheLevel) {
    house->currentLevel = VC::LEVEL_FEED_CERILAC;
    Hold("handSpoon");
    // The fill itself is not capped: the third spoonful leaves 1.05, although the label shows
    // 100%.
    for (float fill : {0.35f, 0.7f, 1.05f}) {
        house->PlayFeedingAnim();
        // Long enough for one clip to finish, so isFeeding is off again and the next start is
        // accepted.
        Seconds(2);
        EXPECT_FLOAT_EQ(house->powderLevel, fill);
        EXPECT_FALSE(house->isFeeding) << fill;
    }
    EXPECT_TRUE(house->hasFeeded);
    EXPECT_TRUE(house->is_current_level_completed);
}

TEST_F(FeedingClips, ThePowderClipRepeatsUntilTheBabyIsPowdered) {
    house->currentLevel = VC::LEVEL_DIAPER_AND_POWDER;
    Hold("Powder");
    house->startPowderAnim();
    Seconds(0.8f);
    EXPECT_TRUE(house->powderEffect->isPlaying());
    // Two seconds in, the start has given one quarter and the end of the first clip another, which
    // makes the 0.5 below.
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(house->powderLevel, 0.5f) << "one clip, two fills";
    EXPECT_FALSE(house->isPowderd);
    // No further start is called. Each end event asks for the next clip until the fourth quarter
    // is in.
    Seconds(3);
    EXPECT_TRUE(house->isPowderd);
    EXPECT_EQ(Step(), "step 5");
    EXPECT_FALSE(house->powdering);
    ExpectNear(PlayerAt(), kStandsAt, "back from the cradle");
}

// Sets up a level driven by a list of instructions, so finishing a chore shows as the counter
// moving on instead of a step text.
class FeedingDrops : public FeedingChores {
protected:
    void SetUp() override {
        FeedingChores::SetUp();
        level._instructions.resize(3);
        house->current_level_obj = &level;
        // The counter is static, so each test has to put it back to the first instruction.
        LevelManager::current_level_instruction = 0;
        house->currentLevel = VC::LEVEL_BABY_VITAMIN_DROPS;
        Hold("drops");
    }
    Level level;
};

TEST_F(FeedingDrops, TheDropsBarFillsInAboutThreeSecondsThenTheNextInstruction) {
    house->StartDropsAnim();
    EXPECT_TRUE(house->handsAnim->GetBool("isDroping"));
    house->OnBartending();
    EXPECT_TRUE(house->drop_particles->isPlaying());
    // The waits stand on both sides of the end: at 3.2 seconds the instruction is still open, and
    // at 3.5 it is complete.
    Seconds(3.2f);
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
    Seconds(0.3f);
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
    EXPECT_TRUE(level._instructions[0].is_completed);
    EXPECT_FALSE(house->drop_particles->isPlaying());
    EXPECT_FALSE(house->handsAnim->GetBool("isDroping"));
    EXPECT_FALSE(Covered());
}

TEST_F(FeedingDrops, ThePowderPathOfTheDropsFinishesOnTheSecondFillAndStartsOver) {
    // Each call adds 51%, so one leaves the bar short and two make 102%, which finishes the chore.
    house->OnBartendingEnd2();
    EXPECT_EQ(house->progressText->text, "51%");
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
    house->OnBartendingEnd2();
    EXPECT_EQ(LevelManager::current_level_instruction, 1);
    EXPECT_TRUE(house->isPowderd);
    // The fill goes back to zero at the finish, so a later chore starts with an empty bar.
    EXPECT_FLOAT_EQ(house->powderLevel, 0);
    EXPECT_FALSE(house->HasBabyItem);
}

TEST_F(FeedingDrops, AnotherItemInHandHearsNoPowderEvent) {
    // Replaces the drops that SetUp put in the hand. The handlers look at the held item first, so
    // neither effect starts and nothing is filled.
    Hold("Soap");
    house->OnBartending();
    house->OnBartendingEnd2();
    EXPECT_FALSE(house->drop_particles->isPlaying());
    EXPECT_FALSE(house->powderEffect->isPlaying());
    EXPECT_FLOAT_EQ(house->powderLevel, 0);
    EXPECT_EQ(LevelManager::current_level_instruction, 0);
}

// The house scene: every prop of these chores is wired, and the hands' clips powder the baby there.
class FeedingInTheHouse : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal failure in the base SetUp ends just that function, so this check keeps the next
        // line from using a scene that was not loaded.
        if (HasFatalFailure()) return;
        house = RM::Instance();
    }
    RM* house = nullptr;
};

TEST_F(FeedingInTheHouse, EveryPropIsWiredAndTheChairPlateHoldsThreeSpoonfuls) {
    // Pointers to members let one loop check many fields. The number in a failure message is the
    // place in this list counted from 0, so "object 3" is the bowl.
    const wm::Ref<GameObject> RM::*objects[] = {
        &RM::milkHand, &RM::teaMaker, &RM::waterBowl, &RM::bowl, &RM::spoon, &RM::cerilacMat, &RM::cofeeSprite,
        &RM::bowl_gun_layer, &RM::cerilacMatComplete, &RM::spoonHand, &RM::cerlacMatPlate, &RM::cerlacMatPlateHand,
        &RM::cerilacMatHand, &RM::cerlacMatPlateChair, &RM::cerlacMatSpoon, &RM::kitchenItemDrop, &RM::powderHands,
        &RM::mugHand};
    for (size_t i = 0; i < std::size(objects); ++i) EXPECT_TRUE(house->*objects[i]) << "object " << i;
    const wm::Ref<wm::ParticleSystem> RM::*effects[] = {
        &RM::milkParticles, &RM::cofeeParticles, &RM::cerilacParticls, &RM::waterBotalParticles, &RM::cupSteam,
        &RM::mugSteam, &RM::drop_particles, &RM::powderEffect, &RM::cerilacBowlParticles};
    for (size_t i = 0; i < std::size(effects); ++i) EXPECT_TRUE(house->*effects[i]) << "effect " << i;
    // These two are asserts because the lines below use the hands' animator, and a null there
    // would end the whole run.
    ASSERT_TRUE(house->handsAnim);
    ASSERT_TRUE(house->babyChairAnim);
    auto* hands = house->handsAnim->gameObject();
    EXPECT_EQ(hands->GetComponents<wm::Animator>().size(), 1u);
    EXPECT_EQ(hands->GetComponents<HandAnimEvents>().size(), 1u) << "a second relay sends every clip event twice";
    EXPECT_GT(house->teaMaker->transform()->childCount(), 0) << "the machine's running lamp";
    EXPECT_GT(house->mugHand->transform()->childCount(), 0) << "the coffee the mug pours";
    // Each spoonful takes 6 off every axis of the chair plate's food.
    const glm::vec3 food = house->cerlacMatPlate->transform()->localScale();
    // The size must be strictly above 18. At exactly 18 the third spoonful would leave nothing,
    // while 20 leaves 2.
    EXPECT_GT(std::min({food.x, food.y, food.z}), 3 * 6.0f) << "food is left on the chair plate until the last spoonful";
}

TEST_F(FeedingInTheHouse, ThePowderLevelPowdersTheBabyAtTheCradle) {
    // Loads the level the way the house does, so the props and texts are the scene's own and not
    // set by the test.
    house->InitLevel(VC::LEVEL_DIAPER_AND_POWDER, true);
    house->powderHands->SetActive(true);
    // The item and the flag are both set by hand, in place of the player picking up the powder.
    house->SetBabyItem(house->powder.get());
    house->HasBabyItem = true;
    house->startPowderAnim();
    // Six seconds, more than the four quarters need with the same clips on the bare controller.
    Frames(6 * 60);
    EXPECT_TRUE(house->isPowderd);
    EXPECT_TRUE(house->levelPaths[35]->activeSelf());
    EXPECT_TRUE(house->diapper1->GetComponent<wm::Collider>()->enabled());
    const auto& steps = MsgArray::Instance()->taskMsgList[VC::LEVEL_DIAPER_AND_POWDER];
    // Stops the test before the read of index 5 below if the level has too few texts.
    ASSERT_GT(steps.size(), 5u);
    EXPECT_EQ(house->currentTaskMsg->text, steps[5]);
}

}  // namespace
