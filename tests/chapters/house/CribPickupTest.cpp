// The baby as a use target on a bare house controller: one table of what the mother holds, the
// level type and the chore flags against what the use does, then the rows whose effects reach
// further (the toys, the crawl, the blanket, the outfits, the lifts).

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "chapters/house/CribPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/LevelManager.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "player/Baby.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using Ob = wm::Ref<wm::GameObject>;

constexpr float kTubX = 99;  // where the swimming tube sits: a map point "at the tub"
// Sentinel put in the task text at the end of SetUp. A row that names no step passes only if the
// use left this text untouched.
constexpr const char* kBefore = "before";

// The samples are constant filler. Heard() tells clips apart by comparing the shared pointer with
// the one stored on the SoundsManager, so one Tone must serve as one sound.
std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(100, 0.1f));
}

// Only tests that read animator flags add this. The table rows run with no animator on the cradle
// baby, so the use has to cope with its absence.
wm::Animator* BabyAnimator(wm::GameObject* o) {
    auto* animator = o->AddComponent<wm::Animator>();
    animator->SetController(wm::AnimatorController::Load("baby"));
    return animator;
}

// Builds the part of the house a use can touch, wired by hand instead of loaded from a scene.
// Objects start in the state opposite to the effect under test (inactive, collider off, marker off
// the map), so a changed value can only come from the use.
class CribUse : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // Uses dir from the base fixture, so the base SetUp has to run first.
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        // With 1 the pacifier leaves the tutorial counter alone, which keeps the tutorial out of
        // the rows. The tutorial test sets 0 where it wants the other behaviour.
        house->has_to_show_tutorial = 1;
        texts = wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
        Dialogs();
        Sounds();
        Guidance();
        Props();
        baby = Usable("Baby")->AddComponent<CribPickup>();
        baby->cribChoosni = Hidden("CribChoosni");
        baby->cribFeeder = Hidden("CribFeeder");
        // One frame runs with everything wired, and the sentinel is written after it. In the other
        // order, text set by a component during that first frame could be mistaken for an effect
        // of the use.
        Frames(1);
        house->currentTaskMsg->text = kBefore;
    }

    void Dialogs() {
        house->MsgCanvas = wm::GameObject::Create("Dialogs");
        house->mgsDialog = wm::GameObject::Create("Message", house->MsgCanvas->transform());
        // Starts closed, so an active dialog after the use means that the use opened it.
        house->mgsDialog->SetActive(false);
        house->dialogTitleTxt = wm::GameObject::Create("Title")->AddComponent<wm::Text>();
        house->msgTxt = wm::GameObject::Create("Text")->AddComponent<wm::Text>();
        house->currentTaskMsg = wm::GameObject::Create("Task")->AddComponent<wm::Text>();
    }
    // Sets up two separate channels: clips held by the SoundsManager, which show up as one-shot
    // objects in the world, and the interface source, whose plays are counted. Heard() reads both.
    void Sounds() {
        sounds = wm::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
        sounds->pickup_clip = Tone("pickup");
        sounds->errorSound = Tone("error");
        auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        click = manager->gameObject()->AddComponent<wm::AudioSource>();
        // Keeps the source from playing by itself, so its activity comes from explicit requests.
        click->playOnAwake = false;
        manager->audio_source = click;
    }
    // Map point k sits at x = k; paths and glow slots enough for every row.
    void Guidance() {
        house->levelManager = wm::GameObject::Create("Levels");
        auto* levels = house->levelManager->AddComponent<LevelManager>();
        // The highest map point in the table is 26, so 30 points cover it. A row that uses a
        // higher one needs this bound raised.
        for (int k = 0; k < 30; ++k)
            levels->mapPositions.push_back({"", {static_cast<float>(k), 0, 0}});
        house->miniMap = Hidden("MiniMap");
        house->mapObject = Hidden("Marker");
        // -1 lies below the lowest map point, 0, and equals the default of Case::map. A row
        // without a map value therefore checks that the marker never moved.
        house->mapObject->transform()->SetPosition({-1, 0, 0});
        // The table goes up to path 54 and glow 52, so 60 slots hold both. The glow slots stay
        // empty references, since the rows compare only the remembered id.
        for (int i = 0; i < 60; ++i) house->levelPaths.emplace_back(Hidden("Path"));
        house->highlightedObjects.resize(60);
        house->swimtube_tub = Usable("SwimTubeTub");
        // 99 is outside the 0 to 29 range of the map points, so a marker sent to the tub can't be
        // confused with one sent to a numbered point.
        house->swimtube_tub->transform()->SetPosition({kTubX, 0, 0});
    }
    void Props() {
        // The in-hand models start inactive. Naming an item with Hold() doesn't show its model, so
        // a row that depends on the model must switch it on through its state function.
        for (Ob* o : {&house->feederHands, &house->choosniHands, &house->powderHands,
                      &house->catleHand, &house->spoonPlateHand, &house->napkinHand,
                      &house->handBlanket, &house->babyHand, &house->babyHandDiaper,
                      &house->soapHand, &house->tubeBabyHand, &house->baby_bad_hair_hand})
            *o = Hidden("InHand");
        for (Ob* o : {&house->catleChair, &house->cerlacMatPlateChair, &house->napkinBabyChair,
                      &house->babyBlanket, &house->babyDressObject, &house->babyDressObject2})
            *o = Hidden("AtBaby");
        // These colliders start disabled, so ColliderOn() returning true later proves that the use
        // made the object reachable.
        for (Ob* o : {&house->roomBlanket, &house->fridgeObject, &house->remote_tv_room,
                      &house->tub, &house->babyMatrix, &house->shampooWashroom})
            *o = Usable("Collider", false);
        // After the plate is set down, the held item is expected under this name. It is also the
        // name the spoon rows hold, so the feeding chore continues from one row's result to the
        // next row's start.
        house->spoonPlateHand->SetName("handSpoon");
        house->spoonPlate = wm::GameObject::Create("SpoonPlate");
        house->baby_body = wm::GameObject::Create("BabyBody");
        house->baby =
            wm::GameObject::Create("Baby");  // the cradle baby; the use target is apart from it
        house->babyWashRooom = wm::GameObject::Create("BabyWashroom");
        house->babyWashRooom2 = wm::GameObject::Create("BabyWashroom2");
        // The diapers need a renderer because the tests check that the use switches off the
        // renderer, and for one of them the object as well.
        for (Ob* o : {&house->diapperCrib, &house->diapperCrib2}) {
            *o = wm::GameObject::Create("Diaper");
            (*o)->AddComponent<wm::SkinnedMeshRenderer>();
        }
        // Three toys give the ids 0 to 2. The toy test uses all of them: 0 as the toy given
        // before, 1 as the wrong one and 2 as the wanted one.
        for (int i = 0; i < 3; ++i) {
            house->handToys.emplace_back(Hidden("HandToy"));
            house->babyToys.emplace_back(Hidden("BabyToy"));
        }
    }

    static wm::GameObject* Hidden(const char* name) {
        wm::GameObject* o = wm::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // Passing false keeps the object active and turns off only its collider, which is how
    // something visible but not yet usable is set up.
    static wm::GameObject* Usable(const char* name, bool enabled = true) {
        wm::GameObject* o = wm::GameObject::Create(name);
        o->SetTag("Usable");
        o->AddComponent<wm::BoxCollider>()->SetEnabled(enabled);
        return o;
    }
    // Only for objects made by Usable(). The Hidden() ones have no box collider, and the lookup
    // would be dereferenced without a check.
    static bool ColliderOn(const Ob& o) { return o->GetComponent<wm::BoxCollider>()->enabled(); }

    // Sets the item and the flag together, because the use and the checks read both. The item is a
    // bare object, so its name is all that tells one held thing from another.
    void Hold(const char* name) {
        house->BabyItem = wm::GameObject::Create(name);
        house->HasBabyItem = true;
    }
    // What the use sounded: "pickup" and "error clip" at the baby, "error click" on the interface.
    std::string Heard() const {
        // Parts are joined with a plus sign, so two pickups give "pickup+pickup". Clips come first
        // and the click last, whatever order they were played in. Several clicks count as one, and
        // a one-shot clip other than the pickup is reported as "error clip". Call it before
        // running frames, while the one-shot objects still exist.
        std::string heard;
        auto add = [&heard](const char* what) {
            heard += (heard.empty() ? "" : "+") + std::string(what);
        };
        for (auto* s : wm::World::FindObjectsOfType<wm::AudioSource>())
            if (s->gameObject()->name() == "One shot audio")
                add(s->clip == sounds->pickup_clip ? "pickup" : "error clip");
        if (click->oneShotCount() > 0) add("error click");
        return heard;
    }
    // Looks up the expected text in the same message table the house uses, so rewording a message
    // doesn't break the rows. A negative step would turn into a huge index, so callers must rule
    // out -1 first.
    std::string Step(int level, int step) const {
        return texts->taskMsgList[static_cast<size_t>(level)][static_cast<size_t>(step)];
    }
    float MapPoint() const { return house->mapObject->transform()->position().x; }

    ReferenceManager* house = nullptr;
    MsgArray* texts = nullptr;
    SoundsManager* sounds = nullptr;
    wm::AudioSource* click = nullptr;
    // The component being tested, on its own use target. It is not house->baby, which is the
    // cradle baby that the effects show on.
    CribPickup* baby = nullptr;
};

// ---- the table ----------------------------------------------------------------------------------

struct Case {
    // Also becomes the test's name in the suite, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* held;  // nullptr: empty hands
    int level;
    // Plain function pointer, run after the level and the held item are set. Null means that the
    // house keeps the flags from SetUp.
    void (*state)(ReferenceManager&) = nullptr;
    // What the use does.
    const char* sound = "";
    bool completed = false;
    bool dialog = false;
    // Otherwise the name of the item held after the use, which may differ from the one held
    // before: the lifts put a baby object in empty hands.
    const char* heldAfter = nullptr;  // nullptr: the hands are free
    // -1 stands for untouched. For the step it means the sentinel text is still there; for the
    // path and glow it is compared directly with the remembered ids, so a row that leaves them out
    // still checks that nothing was drawn or lit.
    int step = -1, path = -1, glow = -1;
    float map = -1;
};

void Washed(ReferenceManager& h) {
    h.isWashed = true;
}
// A feeder counts as ready only with both flags. With Washed alone the use opens the dialog and
// leaves the feeder in hand.
void WashedAndFull(ReferenceManager& h) {
    h.isWashed = h.isMilkAdded = true;
}
// Complements Hold("Blanket"), which sets only the name and the flag and leaves the blanket's
// model hidden.
void BlanketInHand(ReferenceManager& h) {
    h.handBlanket->SetActive(true);
}
// In the feeder level the milk flag is what separates the two blanket rows: with it the level
// completes, without it the use does nothing and makes no sound.
void MilkGivenBlanketInHand(ReferenceManager& h) {
    h.hasGivenMilk = true;
    BlanketInHand(h);
}
void Dressing(ReferenceManager& h) {
    h.hasBabyClothes = true;
}
// Meets the conditions for carrying the baby to the tub in the full bath level. The lifts test
// starts from the same state.
void BathReady(ReferenceManager& h) {
    h.isThrownToBasket = h.isHandWashed = h.hasSwimTube = true;
}
void BathedInTub(ReferenceManager& h) {
    h.hasBabyBathed = h.isBabyInTub = true;
}
// Turns the poop level's refusal into a lift: with empty hands the use gives an error click before
// the tub fills and a pickup afterwards.
void TubFilling(ReferenceManager& h) {
    h.startTubFilling = true;
}
// Both powder rows hold an item named Powder. This model being visible is the only difference
// between starting the powdering and getting the error clip.
void PowderInHand(ReferenceManager& h) {
    h.powderHands->SetActive(true);
}
void MusicPlayed(ReferenceManager& h) {
    h.isFavSoundPlayed = true;
}
// Separates the two spoon rows: the same spoon gets the error clip until the food is on the plate.
void FoodOnPlate(ReferenceManager& h) {
    h.hasPouredCerilacInPlate = true;
}
void Fed(ReferenceManager& h) {
    h.hasFeeded = true;
}
void InPram(ReferenceManager& h) {
    h.has_baby_in_pram = true;
}

// clang-format off
const Case kCases[] = {
    // With something in hand.
    {.name = "PlateGoesOnTheChairAndTheSpoonStaysInHand", .held = "kitchen_PlateAndSpoon",
     .level = VC::LEVEL_FEED_CERILAC, .sound = "pickup", .heldAfter = "handSpoon", .step = 6, .glow = 43},
    {.name = "CleanFullFeederCompletesTheFeederLevel", .held = "Feeder", .level = VC::LEVEL_FEEDER_SIMPLE,
     .state = WashedAndFull, .sound = "pickup", .completed = true},
    {.name = "CleanFullFeederLeadsToTheBlanket", .held = "Feeder", .level = VC::LEVEL_FEEDER_AND_BLANKET_TV,
     .state = WashedAndFull, .sound = "pickup", .step = 7, .path = 21, .map = 6},
    {.name = "CleanFullFeederElsewhereOnlyFeeds", .held = "Feeder", .level = VC::LEVEL_CHOOSNI_SIMPLE,
     .state = WashedAndFull, .sound = "pickup"},
    {.name = "CleanEmptyFeederIsIncomplete", .held = "Feeder", .level = VC::LEVEL_FEEDER_SIMPLE,
     .state = Washed, .sound = "error click", .dialog = true, .heldAfter = "Feeder"},
    {.name = "DirtyFeederIsRefused", .held = "Feeder", .level = VC::LEVEL_FEEDER_SIMPLE,
     .sound = "error click", .dialog = true, .heldAfter = "Feeder"},
    {.name = "WashedPacifierCompletes", .held = "Choosni", .level = VC::LEVEL_CHOOSNI_SIMPLE,
     .state = Washed, .sound = "pickup", .completed = true},
    {.name = "UnwashedPacifierOpensTheDialogSilently", .held = "Choosni",
     .level = VC::LEVEL_CHOOSNI_SIMPLE, .dialog = true, .heldAfter = "Choosni"},
    {.name = "PowderInHandStartsThePowdering", .held = "Powder", .level = VC::LEVEL_DIAPER_AND_POWDER,
     .state = PowderInHand, .sound = "pickup", .heldAfter = "Powder"},
    {.name = "PowderNotInHandGetsTheErrorClip", .held = "Powder", .level = VC::LEVEL_DIAPER_AND_POWDER,
     .sound = "error clip", .heldAfter = "Powder"},
    {.name = "DropsStartTheDrops", .held = "drops", .level = VC::LEVEL_BABY_VITAMIN_DROPS,
     .sound = "pickup", .heldAfter = "drops"},
    {.name = "SoapStartsTheSoaping", .held = "Soap", .level = VC::LEVEL_DIAPER_AND_WASH_BABY,
     .sound = "pickup", .heldAfter = "Soap"},
    {.name = "MusicIsLeftToItsChore", .held = "MusicPhone", .level = VC::LEVEL_PLAY_MUSIC_DEVICE,
     .heldAfter = "MusicPhone"},
    {.name = "MusicAlreadyPlayedDoesNothing", .held = "MusicPhone", .level = VC::LEVEL_PLAY_MUSIC_DEVICE,
     .state = MusicPlayed, .heldAfter = "MusicPhone"},
    {.name = "ShampooStartsTheShampooing", .held = "shampoo", .level = VC::LEVEL_DIAPER_AND_WASH_BABY,
     .sound = "pickup", .heldAfter = "shampoo"},
    {.name = "ShowerStartsTheShower", .held = "Shower", .level = VC::LEVEL_DIAPER_AND_WASH_BABY,
     .sound = "pickup", .heldAfter = "Shower"},
    {.name = "BibGoesOnAndTheFridgeIsNext", .held = "room_napkin", .level = VC::LEVEL_FEED_CERILAC,
     .sound = "pickup", .step = 3, .path = 27, .glow = 27, .map = 9},
    {.name = "SpoonFeedsOnceThePlateIsReady", .held = "handSpoon", .level = VC::LEVEL_FEED_CERILAC,
     .state = FoodOnPlate, .sound = "pickup", .heldAfter = "handSpoon"},
    {.name = "SpoonBeforeTheFoodGetsTheErrorClip", .held = "handSpoon", .level = VC::LEVEL_FEED_CERILAC,
     .sound = "error clip", .heldAfter = "handSpoon"},
    {.name = "BlanketAfterTheMilkCompletes", .held = "Blanket", .level = VC::LEVEL_FEEDER_AND_BLANKET_TV,
     .state = MilkGivenBlanketInHand, .sound = "pickup", .completed = true, .heldAfter = "Blanket"},
    {.name = "BlanketBeforeTheMilkIsSilentlyRefused", .held = "Blanket",
     .level = VC::LEVEL_FEEDER_AND_BLANKET_TV, .state = BlanketInHand, .heldAfter = "Blanket"},
    {.name = "BlanketInTheTvLevelFreesTheHandsForTheRemote", .held = "Blanket", .level = VC::LEVEL_Watch_TV,
     .state = MilkGivenBlanketInHand, .sound = "pickup", .step = 2, .path = 45, .glow = 10, .map = 14},
    {.name = "BlanketInAnotherLevelDoesNothing", .held = "Blanket", .level = VC::LEVEL_CHOOSNI_SIMPLE,
     .state = MilkGivenBlanketInHand, .heldAfter = "Blanket"},
    {.name = "FirstOutfitDressesTheBaby", .held = "Clothes1", .level = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES,
     .state = Dressing, .sound = "pickup", .completed = true, .heldAfter = "Clothes1"},
    {.name = "SecondOutfitDressesTheBaby", .held = "Clothes2", .level = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES,
     .state = Dressing, .sound = "pickup", .completed = true, .heldAfter = "Clothes2"},
    {.name = "ThirdOutfitIsRefused", .held = "Clothes3", .level = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES,
     .state = Dressing, .sound = "error clip", .heldAfter = "Clothes3"},
    // With empty hands.
    {.name = "BathReadyLiftsTheBabyToTheTub", .held = nullptr, .level = VC::LEVEL_DIAPER_AND_WASH_BABY,
     .state = BathReady, .sound = "pickup", .heldAfter = "Baby", .path = 23, .glow = 52, .map = kTubX},
    {.name = "BathedBabyComesOutOfTheTub", .held = nullptr, .level = VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
     .state = BathedInTub, .sound = "pickup", .heldAfter = "BabyWashroom", .step = 5, .path = 19, .map = 1},
    {.name = "BathedBabyOfTheFullBathComesOut", .held = nullptr, .level = VC::LEVEL_DIAPER_AND_WASH_BABY,
     .state = BathedInTub, .sound = "pickup", .heldAfter = "BabyWashroom", .step = 11, .path = 19, .map = 1},
    {.name = "HungryBabyGoesToTheChair", .held = nullptr, .level = VC::LEVEL_FEED_CERILAC,
     .sound = "pickup", .heldAfter = "Baby", .path = 18, .glow = 42, .map = 5},
    {.name = "FedBabyStays", .held = nullptr, .level = VC::LEVEL_FEED_CERILAC, .state = Fed,
     .sound = "error click"},
    {.name = "PoopLevelLiftWaitsForTheTub", .held = nullptr, .level = VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
     .sound = "error click"},
    {.name = "PoopLevelLiftOnceTheTubFills", .held = nullptr, .level = VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
     .state = TubFilling, .sound = "pickup", .heldAfter = "BabyWashroom2", .step = 1, .path = 29, .glow = 52,
     .map = kTubX},
    {.name = "PeeLevelLiftsTheBabyToTheTub", .held = nullptr, .level = VC::LEVEL_WASH_BABY_AND_CLEAN_PEE,
     .sound = "pickup", .heldAfter = "Baby", .step = 2, .path = 23, .glow = 52, .map = kTubX},
    {.name = "PramLevelLiftsTheBaby", .held = nullptr, .level = VC::LEVEL_PRAM_BABY, .sound = "pickup",
     .heldAfter = "Baby", .step = 1, .path = 54, .map = 26},
    {.name = "BabyAlreadyInThePramStays", .held = nullptr, .level = VC::LEVEL_PRAM_BABY, .state = InPram,
     .sound = "error click"},
    {.name = "NoRowForTheLevelGetsTheErrorClick", .held = nullptr, .level = VC::LEVEL_CHOOSNI_SIMPLE,
     .sound = "error click"},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture with the row parameter. Each row gets its own fixture and SetUp, so no row
// starts from the house another one left behind.
class CribUseTable : public CribUse, public ::testing::WithParamInterface<Case> {};

// Checks every effect for every row, including those the row leaves out. For
// CleanFullFeederLeadsToTheBlanket that means one pickup, free hands, the text of step 7, path 21,
// the marker at x = 6 and a glow still at -1.
TEST_P(CribUseTable, TheFirstMatchingRowDecides) {
    const Case& c = GetParam();
    house->currentLevel = c.level;
    // A null name skips Hold(), which leaves the hands empty and leads to the lift rows.
    if (c.held) Hold(c.held);
    if (c.state) c.state(*house);
    baby->PickUpItem();

    EXPECT_EQ(Heard(), c.sound);
    EXPECT_EQ(house->is_current_level_completed, c.completed);
    EXPECT_EQ(house->mgsDialog->activeSelf(), c.dialog);
    EXPECT_EQ(house->HasBabyItem, c.heldAfter != nullptr);
    // With free hands only the flag is checked, because BabyItem may still refer to the item just
    // given. The assertion stops the test before a null item is dereferenced.
    if (c.heldAfter) {
        ASSERT_TRUE(house->BabyItem);
        EXPECT_EQ(house->BabyItem->name(), c.heldAfter);
    }
    // Completing rows state no step, so their task text is left open. Their path, glow and map are
    // still checked below.
    if (!c.completed) {
        EXPECT_EQ(house->currentTaskMsg->text, c.step < 0 ? kBefore : Step(c.level, c.step));
    }
    EXPECT_EQ(house->previousLevelPathId, c.path);
    // A static member, so it outlives a single house. Rows that expect -1 also depend on no
    // earlier value being left in it.
    EXPECT_EQ(ReferenceManager::previous_glow_id, c.glow);
    EXPECT_FLOAT_EQ(MapPoint(), c.map);
}

INSTANTIATE_TEST_SUITE_P(Rows, CribUseTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The test library accepts only unique names without spaces or
                             // punctuation, which is why the row names are written as one word.
                             return std::string(info.param.name);
                         });

// ---- rows whose effects reach further -----------------------------------------------------------

TEST_F(CribUse, AWrongToyNamesTheWantedOneAndTheRightOneMakesTheBabyHappy) {
    house->currentLevel = VC::LEVEL_FIND_TOY_SIMPLE;
    house->RequiredToyId = 2;
    house->previousSelectedToyId = 0;
    // Shows the toy given earlier, so its disappearance after the right toy is a real change.
    house->babyToys[0]->SetActive(true);
    auto* happy = house->baby->AddComponent<Baby>();
    happy->babyAnimator = BabyAnimator(house->baby.get());
    Hold("Toy");
    // Hold() knows nothing about toys, so the toy flag and the selected id are set next to it.
    house->isToy = true;
    house->selectedToyId = 1;
    baby->PickUpItem();
    EXPECT_EQ(Heard(), "error click");
    EXPECT_EQ(house->dialogTitleTxt->text, "Wrong Toy");
    // The wanted toy is id 2, whose name fills the placeholder in the text of step 0. The toy in
    // hand, id 1, must not be the one named.
    EXPECT_EQ(house->currentTaskMsg->text,
              MsgArray::Format(Step(house->currentLevel, 0), "yellow ball"));
    EXPECT_TRUE(house->isToy) << "the wrong toy stays in hand";

    // There is no second Hold() because the refused toy is still in hand. Only the id and the
    // visible model change before the next use.
    house->selectedToyId = 2;
    house->handToys[2]->SetActive(true);
    baby->PickUpItem();
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_FALSE(house->isToy);
    EXPECT_FALSE(house->handToys[2]->activeSelf());
    EXPECT_TRUE(house->babyToys[2]->activeSelf());
    EXPECT_FALSE(house->babyToys[0]->activeSelf()) << "the toy given before goes";
    EXPECT_EQ(house->previousSelectedToyId, 2);
    EXPECT_TRUE(happy->babyAnimator->GetBool("isHappy"));
}

TEST_F(CribUse, TheWashedPacifierAdvancesTheControlTutorialOnlyAtItsGiveStep) {
    // Hides the fixture's Step() inside this test, so the message lookup can't be called by that
    // name here.
    struct Step {
        int tutorialDone, counter, counterAfter;
    };
    auto* tutorial = wm::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    house->currentLevel = VC::LEVEL_CHOOSNI_SIMPLE;
    // The counter moves only with the tutorial still running and standing at 4, giving 5. At 3 it
    // stays 3, and with the tutorial done it stays 4.
    for (const Step& s : {Step{0, 4, 5}, Step{0, 3, 3}, Step{1, 4, 4}}) {
        house->has_to_show_tutorial = s.tutorialDone;
        tutorial->Tutorial_Counter = s.counter;
        // Cleared each round, because a flag left over from the round before would make the
        // completion check pass on its own.
        house->is_current_level_completed = false;
        // Giving the pacifier empties the hands, so each round needs a new one.
        Hold("Choosni");
        house->isWashed = true;
        baby->PickUpItem();
        EXPECT_TRUE(house->is_current_level_completed);
        EXPECT_EQ(tutorial->Tutorial_Counter, s.counterAfter)
            << "done " << s.tutorialDone << " at " << s.counter;
    }
}

TEST_F(CribUse, TheRightToyStopsTheCrawlForGood) {
    house->currentLevel = VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
    auto* agent = house->baby->AddComponent<wm::NavMeshAgent>();
    auto* crawler = house->baby->AddComponent<Baby>();
    crawler->babyAnimator = BabyAnimator(house->baby.get());
    crawler->targets = {wm::GameObject::Create("Corner")->transform()};
    crawler->StartCrawling();
    // Queues another crawl on top of the running one, so the test can show that the use cancels
    // the pending call as well as the current movement.
    crawler->Invoke("StartCrawling", Baby::kRecrawlDelay);
    // Guards the checks below: if the crawl had never started, finding it stopped would prove
    // nothing.
    ASSERT_TRUE(ReferenceManager::is_baby_crawling);
    Hold("Toy");
    house->isToy = true;
    baby->PickUpItem();

    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_FALSE(ReferenceManager::is_baby_crawling);
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(crawler->IsInvoking("StartCrawling"));
    EXPECT_TRUE(crawler->has_to_change_baby_direction);
    EXPECT_TRUE(crawler->babyAnimator->GetBool("isSitHappy"));
    EXPECT_FALSE(crawler->babyAnimator->GetBool("isCrawling"));
    // Runs past the moment the queued crawl was due. At 60 frames a second a delay of 5 seconds
    // would give 300 frames, plus 60 to spare.
    Frames(static_cast<int>(Baby::kRecrawlDelay * 60) + 60);
    EXPECT_FALSE(ReferenceManager::is_baby_crawling) << "no crawl starts again";
}

TEST_F(CribUse, TheFeederThenTheBlanketPutTheBabyToSleep) {
    house->currentLevel = VC::LEVEL_FEEDER_AND_BLANKET_TV;
    wm::Animator* cradle = BabyAnimator(house->baby.get());
    Hold("Feeder");
    WashedAndFull(*house);
    baby->PickUpItem();
    EXPECT_TRUE(house->hasGivenMilk);
    // The collider started disabled. Enabling it is what lets the player fetch the blanket for the
    // second half of the chore.
    EXPECT_TRUE(ColliderOn(house->roomBlanket));
    EXPECT_FALSE(house->diapperCrib2->activeSelf());
    EXPECT_FALSE(house->diapperCrib2->GetComponent<wm::SkinnedMeshRenderer>()->enabled());
    EXPECT_TRUE(baby->cribFeeder->activeSelf());
    EXPECT_TRUE(cradle->GetBool("isDrinkingMilk"));

    // The milk flag comes from the first use and is not set by hand here, so this checks that
    // feeding really opens the way for the blanket.
    Hold("Blanket");
    BlanketInHand(*house);
    baby->PickUpItem();
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_TRUE(house->babyBlanket->activeSelf());
    EXPECT_FALSE(house->handBlanket->activeSelf());
    EXPECT_TRUE(cradle->GetBool("isSleeping"));
    // Sleeping has to replace drinking. With both flags on, the animator would be asked for two
    // states at once.
    EXPECT_FALSE(cradle->GetBool("isDrinkingMilk"));
}

// Once the baby is covered, using it with the TV remote in hand must not drop the remote.
TEST_F(CribUse, TheCoveredBabyLeavesTheRemoteInHand) {
    house->currentLevel = VC::LEVEL_Watch_TV;
    Hold("Blanket");
    MilkGivenBlanketInHand(*house);
    baby->PickUpItem();
    EXPECT_FALSE(house->HasBabyItem);
    EXPECT_TRUE(ColliderOn(house->remote_tv_room));

    // The milk flag is still set from before, so the second use meets a house where the blanket
    // step has already been done.
    Hold("Remote");
    baby->PickUpItem();
    EXPECT_TRUE(house->HasBabyItem);
    EXPECT_EQ(house->BabyItem->name(), "Remote");
    // No frame runs between the uses, so both would be counted here. A second sound would read
    // "pickup+pickup".
    EXPECT_EQ(Heard(), "pickup") << "only the first use sounded";
}

TEST_F(CribUse, AnOutfitDressesTheBabyInItsLookAndIsRemembered) {
    house->currentLevel = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES;
    house->hasBabyClothes = true;
    auto look = std::make_shared<wm::Texture>("look", 4, 4);
    for (int i = 0; i < 2; ++i) {
        house->babyClothes.emplace_back(wm::GameObject::Create("Outfit"));
        auto material = std::make_shared<wm::Material>();
        // Only outfit 1 carries the texture. Dressing the baby from outfit 0 would leave the look
        // empty and fail the checks below.
        if (i == 1) material->SetMainTexture(look);
        house->babyClothes.back()->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(material);
        house->clothesHand.emplace_back(wm::GameObject::Create("OutfitInHand"));
        // The renderer sits on a child of the in-hand outfit, and the check further down reaches
        // it through GetChild(0). Each model has its own material, so a texture set on one can't
        // appear on the other.
        auto* model = wm::GameObject::Create("Model", house->clothesHand.back()->transform());
        model->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<wm::Material>());
    }
    // Two materials per dress, because the look is expected in slot 1. Slot 0 is not checked.
    for (const Ob& dress : {house->babyDressObject, house->babyDressObject2})
        dress->AddComponent<wm::SkinnedMeshRenderer>()->SetSharedMaterials(
            {std::make_shared<wm::Material>(), std::make_shared<wm::Material>()});
    // The id counts from 0 while the item names count from 1, so id 1 goes with Clothes2.
    house->clothes_id = 1;
    Hold("Clothes2");
    baby->PickUpItem();

    EXPECT_TRUE(house->is_current_level_completed);
    for (const Ob& dress : {house->babyDressObject, house->babyDressObject2}) {
        EXPECT_TRUE(dress->activeSelf());
        EXPECT_EQ(
            dress->GetComponent<wm::SkinnedMeshRenderer>()->sharedMaterials()[1]->mainTexture(),
            look);
    }
    auto* inHand = house->clothesHand[1]
                       ->transform()
                       ->GetChild(0)
                       ->gameObject()
                       ->GetComponent<wm::MeshRenderer>();
    EXPECT_EQ(inHand->sharedMaterial()->mainTexture(), look);
    EXPECT_FALSE(house->baby_body->activeSelf());
    EXPECT_FALSE(house->diapperCrib->GetComponent<wm::SkinnedMeshRenderer>()->enabled());
    // Both in-hand outfits were created active, so this shows that all of them are put away,
    // including the one that wasn't worn.
    for (const Ob& hand : house->clothesHand) EXPECT_FALSE(hand->activeSelf());
    // Falls back to 0 when nothing was saved, so reading 1 proves that the choice was written to
    // the preferences.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, 0), 1);
}

TEST_F(CribUse, AnOutfitIdWithoutClothesStillDresses) {
    house->currentLevel = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES;
    house->hasBabyClothes = true;
    // The outfit list is empty in this test, so 7 is out of range. The use must skip the look
    // without indexing the list, and still show the dress and complete the level.
    house->clothes_id = 7;
    Hold("Clothes1");
    baby->PickUpItem();
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_TRUE(house->babyDressObject->activeSelf());
}

TEST_F(CribUse, TheLiftsFreeTheCradleAndTheTub) {
    house->currentLevel = VC::LEVEL_DIAPER_AND_WASH_BABY;
    BathReady(*house);
    baby->PickUpItem();
    EXPECT_TRUE(house->hasBabyInHands);
    EXPECT_TRUE(house->babyHand->activeSelf());
    EXPECT_FALSE(house->baby->activeSelf());
    EXPECT_TRUE(house->baby_bad_hair_hand->activeSelf()) << "the full bath's unwashed hair";
    EXPECT_TRUE(ColliderOn(house->tub));
    EXPECT_TRUE(ColliderOn(house->babyMatrix));
    // Started disabled and has to stay so: lifting the baby opens the way to the tub but not yet
    // to the shampoo.
    EXPECT_FALSE(ColliderOn(house->shampooWashroom));

    // Empties the hands by flag alone, since the second lift is chosen only with free hands.
    // BabyItem still refers to the first lift's baby until the use replaces it.
    house->HasBabyItem = false;
    BathedInTub(*house);
    // Shown so that its disappearance is a real change: the soap must not stay visible in the hand
    // that takes the baby out of the tub.
    house->soapHand->SetActive(true);
    baby->PickUpItem();
    EXPECT_FALSE(house->isBabyInTub);
    EXPECT_FALSE(house->soapHand->activeSelf());
    EXPECT_EQ(house->BabyItem.get(), house->babyWashRooom.get());
}

TEST_F(CribUse, TheErrorClipIsSilentWhileTheHouseIsMuted) {
    // Apart from this flag the setup is that of the ThirdOutfitIsRefused row, which hears "error
    // clip". The empty result therefore comes from the mute and not from another outcome.
    sounds->isMuted = true;
    house->currentLevel = VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES;
    house->hasBabyClothes = true;
    Hold("Clothes3");
    baby->PickUpItem();
    EXPECT_EQ(Heard(), "");
}

}  // namespace
