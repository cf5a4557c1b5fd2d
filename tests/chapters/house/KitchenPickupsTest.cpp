// The kitchen's pickups on the real house: the kid's breakfast from the toaster to the table,
// what each pickup accepts in hand and what it starts, shows, hides and lights, one table per
// group of pickups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/house/FirePickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "player/IPickable.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

// Drives the kitchen's objects by name on the house scene and reads the outcome back from the
// controller: the held item, the shown and hidden objects, the instruction text and the glowing
// slot. Most tests are tables that Run plays row by row: it starts the row's level, puts the
// controller into the row's state, uses one object and compares. Others walk through a whole chore
// in one go, where each use depends on what the one before it left behind. A level has to be
// started before state is staged, and frames have to pass before results that take time are read.
class KitchenPickups : public wm::test::HouseSceneFixture {
public:
    // Public so that HoldNamed, a free function outside the fixture, can look up scene objects by
    // name too.
    static GameObject* Any(std::string_view name) { return Find(name); }

protected:
    static bool Usable(std::string_view name) {
        auto* collider = Named(name) ? Named(name)->GetComponent<wm::Collider>() : nullptr;
        return collider && collider->enabled();
    }
    // Asks for both the flag and the reference, so a reference that is still set while HasBabyItem
    // is false reads as empty hands, "".
    static std::string Held() { return house()->HasBabyItem && house()->BabyItem ? house()->BabyItem->name() : ""; }
    // Turns the glowing slot's id into the name of the object in that slot. The id is a static of
    // ReferenceManager, not a field of the house. A negative id, an id at or past the end of the
    // list and an empty slot all give "": with 10 slots, ids 0 to 9 are looked up, while -1 and 10
    // are not.
    static std::string Glowing() {
        const int id = ReferenceManager::previous_glow_id;
        const auto& slots = house()->highlightedObjects;
        return id >= 0 && id < static_cast<int>(slots.size()) && slots[static_cast<size_t>(id)]
                   ? slots[static_cast<size_t>(id)]->name()
                   : "";
    }
    // Starts a level and answers its opening message, in that order because the click belongs to
    // the message that InitLevel brings up. The two frames let the level settle before a test
    // reads its instruction or uses anything.
    void Play(int type) {
        house()->InitLevel(type, true);
        house()->OnMsgPositiveBtnClick();
        Frames(2);
    }
    // Each case on a fresh start of its level, its object shown and usable whatever the
    // level's own set-up stages.
    template <typename Cases>
    void Run(const Cases& cases) {
        // The rows can be of any type that has the fields read here. The row's what goes into the
        // trace, so a failed expectation names its row.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Play(c.level);
            // Read after the level has started and before anything is staged or used, because a
            // row with step -1 is compared with this text.
            const std::string opening = Instruction();
            if (GameObject* o = Named(c.object)) {
                o->SetActive(true);
                if (auto* collider = o->GetComponent<wm::Collider>()) collider->SetEnabled(true);
            }
            // Runs after the object has been shown and its collider enabled, so a row's staging
            // has the last word over both the level's set-up and the lines above. A null function
            // means the level's own starting state is what the row needs.
            if (c.before) c.before(*house());
            Use(c.object);
            Frames(2);
            EXPECT_EQ(Held(), c.held);
            for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << name;
            for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << name;
            // Three meanings in one number: -2 skips the comparison, -1 expects the opening text
            // unchanged, and 0 or more expects that step's text. Step 0 is therefore a real step,
            // as in the row that takes the baby food pack.
            if (c.step > -2) EXPECT_EQ(Instruction(), c.step < 0 ? opening : Step(c.step));
            // Looks at the first character, so an empty string means the glow is not compared; it
            // does not mean that nothing glows. The pointer itself must not be null.
            if (*c.glowing) EXPECT_EQ(Glowing(), c.glowing);
            if (c.also) EXPECT_TRUE(c.also(*house()));
        }
    }
};

// ---- the kid's breakfast ----------------------------------------------------------------------------

TEST_F(KitchenPickups, TheBreakfastGoesFromTheToasterThroughBothSpreadsToTheKidAtTheTable) {
    // One continuous run without restarts. Every use needs the hand, the glow and the flags as the
    // previous use left them, so the rows below cannot be reordered or run alone.
    Play(VC::LEVEL_MAKE_BREAKFAST_FOR_KID);
    EXPECT_TRUE(Shown("JamTable")) << "the jam stands on the table, not behind the fridge's locked door";
    EXPECT_FALSE(Shown("Jam"));
    EXPECT_EQ(Glowing(), "Toaster");
    // Unlike Case further down, this has no staging function: the state a use meets comes from the
    // rows above it.
    struct Use_ {
        const char* object;
        int frames;            // to let its chore run
        const char* held;      // what the hand holds after it
        int step;              // the step text shown after it, -1 the opening one
        const char* glowing;   // what lights the next use
        std::vector<const char*> shown, hidden;
    };
    // The glowing column of a row names the object of the next row: the toaster lights toast1,
    // toast1 lights ButterJar, and so on to DiningTableTop. Rows that set off a timed chore get
    // 200 frames, plain pickups get 2. Both jars leave toast1 in hand, since the toast is held
    // while the spoon does the spreading.
    const Use_ road[] = {
        {"Toaster", 200, "", -1, "toast1", {"toast1", "toast2"}, {}},
        {"toast1", 2, "toast1", 1, "ButterJar", {"Toast1Hand"}, {"toast1"}},
        {"ButterJar", 200, "toast1", 2, "JellyJar", {"ButterSpread", "ButterSpoon"}, {"ButterSpoonHand"}},
        {"JellyJar", 200, "toast1", 3, "toast2", {"JellySpread", "JellySpoon"}, {"JellySpoonHand"}},
        {"toast2", 2, "toast2", 4, "DiningTableTop", {"Toast1Hand", "Toast2Hand"}, {"toast2"}},
        {"DiningTableTop", 2, "", 5, "", {"BreadPlate", "ToastSliceKidsHand"}, {"Toast1Hand"}},
    };
    for (const Use_& u : road) {
        SCOPED_TRACE(u.object);
        Use(u.object);
        Frames(u.frames);
        EXPECT_EQ(Held(), u.held);
        // The toaster's row has step -1 and is passed over here; the text is compared from toast1
        // on.
        if (u.step >= 0) EXPECT_EQ(Instruction(), Step(u.step));
        if (*u.glowing) EXPECT_EQ(Glowing(), u.glowing);
        for (const char* name : u.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : u.hidden) EXPECT_FALSE(Shown(name)) << name;
    }
    // The use of the table only begins the meal. Eaten and completed are read after the frames
    // below, as they follow from the eating and not from the use itself.
    EXPECT_TRUE(house()->is_kid_eating);
    Frames(400);  // five seconds of eating
    EXPECT_TRUE(house()->has_kid_eated);
    EXPECT_TRUE(house()->is_current_level_completed);
}


// The pack gets its look when the level is set up, so the texture is read straight after the
// start, without a use.
TEST_F(KitchenPickups, TheFeederLevelSetsTheMilkPackOutWithItsMilkLook) {
    Play(VC::LEVEL_FEEDER_SIMPLE);
    ASSERT_TRUE(Shown("milk_pickup"));
    auto* renderer = Named("milk_pickup")->GetComponent<wm::Renderer>();
    // These two stop the test when a pointer is null, because the lines after them dereference it.
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->material()->mainTexture(), nullptr);
    // Compared by name, since milkTextures holds texture names; the level must pick the first of
    // them.
    EXPECT_EQ(renderer->material()->mainTexture()->name(), house()->milkTextures.at(0));
}

// ---- the chicken, coffee, school bag, laundry basket and fire pickups ------------------------------

namespace pickups {

// Rows fill this by position, so the order of the fields is the order of the values in every
// table. A new field belongs at the end with a default, as also has, or the values of existing
// rows would shift into the wrong fields. Empty shown and hidden lists compare nothing.
struct Case {
    const char* what;
    int level;
    std::function<void(ReferenceManager&)> before;  // the chore's state when the use comes
    const char* object;                              // what is used
    const char* held;                                // the held item after it ("" empty hands)
    std::vector<const char*> shown, hidden;
    int step;  // the step text after it; -1 the level's opening text, -2 the next instruction's
    const char* glowing;     // what lights up after it, "" when nothing new
    std::function<bool(ReferenceManager&)> also = nullptr;  // what else the chore must show
};

// A missing object, an object without a collider and a disabled collider all answer false, so
// callers can pass a controller reference without checking it first.
bool ColliderOn(GameObject* o) {
    auto* collider = o ? o->GetComponent<wm::Collider>() : nullptr;
    return collider && collider->enabled();
}

// Puts an object in hand through the controller's HoldItem instead of a real pickup. Flags that go
// with a particular item, such as hasChicken or hasBabyInHands, are set by the row itself next to
// this call.
void HoldNamed(ReferenceManager& h, const char* name) { h.HoldItem(KitchenPickups::Any(name)); }

}  // namespace pickups

// Many rows come in pairs that use the same object in two states, so that the refusal and the
// acceptance are both pinned down. With isHandWashed false the chicken stays in place, the hand
// stays empty and the text stays the opening one; with it true, ChickenHand appears, the text
// moves to step 1 and ChickenTable lights up.
TEST_F(KitchenPickups, EachPickupTakesWhatItsChoreAllowsAndMovesTheChoreOn) {
    using pickups::Case;
    const Case cases[] = {
        // the level starts with clean hands; dirty ones are refused
        {"the chicken needs washed hands", VC::LEVEL_CHICKEN_OVEN, [](ReferenceManager& h) { h.isHandWashed = false; },
         "Chicken", "", {"Chicken"}, {"ChickenHand"}, -1, ""},
        {"the chicken with washed hands", VC::LEVEL_CHICKEN_OVEN, [](ReferenceManager& h) { h.isHandWashed = true; },
         "Chicken", "Chicken", {"ChickenHand"}, {"Chicken"}, 1, "ChickenTable"},
        {"a raw chicken into the oven", VC::LEVEL_CHICKEN_OVEN,
         [](ReferenceManager& h) {
             // Starts the row with the raw chicken already in hand, the item and its flag
             // together, so the oven is tested without going through the fridge first.
             pickups::HoldNamed(h, "Chicken");
             h.hasChicken = true;
         },
         "OvenInside", "", {"ChickenOven"}, {"ChickenHand"}, -1, ""},
        {"the roast out of the oven", VC::LEVEL_CHICKEN_OVEN, [](ReferenceManager& h) { h.isChickenRoasted = true; },
         "OvenInside", "OvenInside", {"ChickenHand"}, {"ChickenOven"}, 2, "DiningTableTop"},
        {"a dirty cup to the tap", VC::LEVEL_MAKE_COFEE_SIMPLE, nullptr, "Cup2", "Cup2", {"Cup2Hand"}, {"Cup2"}, 1, ""},
        {"no cup once one is clean", VC::LEVEL_MAKE_COFEE_SIMPLE, [](ReferenceManager& h) { h.isCup1Cleen = true; },
         "Cup2", "", {}, {"Cup2Hand"}, -1, ""},
        {"the coffee pack waits for a clean cup", VC::LEVEL_MAKE_COFEE_SIMPLE, nullptr, "CoffeePack", "", {},
         {"CoffeePackHand"}, -1, ""},
        {"the coffee pack once the cup is clean", VC::LEVEL_MAKE_COFEE_SIMPLE,
         [](ReferenceManager& h) { h.isWashed = true; }, "CoffeePack", "CoffeePack", {"CoffeePackHand"},
         {"CoffeePack"}, 3, "CoffeeMachine"},
        {"the school bag", VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, nullptr, "SmallBag", "SmallBag", {"BagHand"},
         {"SmallBag"}, 1, ""},
        {"the extinguisher", VC::LEVEL_EXTINGUISH_FIRE, nullptr, "FireExtinguisher", "FireExtinguisher",
         {"ExtinguisherHand"}, {"FireExtinguisher"}, 1, ""},
        {"a jar with empty hands", VC::LEVEL_MAKE_BREAKFAST_FOR_KID, nullptr, "ButterJar", "", {"ButterSpoon"},
         {"ButterSpoonHand"}, -1, "Toaster"},
        {"a jar takes any held item as the toast", VC::LEVEL_MAKE_BREAKFAST_FOR_KID,
         [](ReferenceManager& h) { pickups::HoldNamed(h, "sponge"); }, "ButterJar", "sponge", {"ButterSpoonHand"},
         {"ButterSpoon"}, -1, ""},
    };
    Run(cases);
}

// Plays the whole roast in one level, because the points of interest lie between the uses: an oven
// that is loaded but not done, and a roast already in hand.
TEST_F(KitchenPickups, TheChickenNeedsWashedHandsAndARawOneInTheOvenRoastsOnce) {
    Play(VC::LEVEL_CHICKEN_OVEN);
    EXPECT_TRUE(house()->isHandWashed) << "the level starts with clean hands";
    EXPECT_TRUE(Shown("Chicken")) << "the chicken waits in the fridge";
    // Dirtied by hand, since the level starts with clean ones and the refusal could not be reached
    // otherwise.
    house()->isHandWashed = false;
    Use("Chicken");
    ASSERT_NE(house()->mgsDialog, nullptr);
    EXPECT_TRUE(house()->mgsDialog->activeInHierarchy()) << "the error dialog";
    EXPECT_EQ(house()->msgTxt->text, "Wash Hands first.");
    house()->HideAllDialogs();
    house()->isHandWashed = true;
    Use("Chicken");
    ASSERT_EQ(Held(), "Chicken");
    Use("OvenInside");
    EXPECT_TRUE(house()->isChickenInOven);
    Use("OvenInside");  // empty-handed before the roast: nothing to take
    EXPECT_EQ(Held(), "");
    // Six seconds at 60 frames a second. A bar running from 0 to 1 at 0.3 a second needs about 3.3
    // s, which with the 1.3 s before it makes roughly 4.6 s, so there is slack for the roast to
    // finish.
    Frames(60 * 6);  // 1.3 s before the bar, then 0.3 a second
    EXPECT_TRUE(house()->isChickenRoasted);
    Use("OvenInside");
    // The held item is the object that was used, so the roast goes by the oven's name here and not
    // by Chicken, although the model in the hand is ChickenHand in both cases.
    EXPECT_EQ(Held(), "OvenInside");
    EXPECT_TRUE(house()->chickenSteam->isPlaying()) << "the roast steams as it comes out";
    Use("OvenInside");  // the roasted chicken in hand does not go back in
    EXPECT_EQ(Held(), "OvenInside");
    Use("DiningTableTop");
    EXPECT_TRUE(Shown("ChickenTable"));
    EXPECT_TRUE(house()->is_current_level_completed);
}

// Covers two levels with one table: the first rows make the food and put it in the fridge, the
// later ones take it out and feed the baby. Since Run starts the level afresh for each row, what
// an earlier row achieved is staged again by flags such as isCerilacReady.
TEST_F(KitchenPickups, TheBabyFoodGoesFromPackToBowlToFridgeAndOutToTheBabyInItsChair) {
    using pickups::Case;
    using pickups::ColliderOn;
    // Builds a staging function for rows that need nothing but an item in hand. The name is
    // captured as a pointer, which holds because the callers pass string literals.
    auto holding = [](const char* name) { return [name](ReferenceManager& h) { pickups::HoldNamed(h, name); }; };
    const Case cases[] = {
        {"the pack", VC::LEVEL_MAKE_CERILAC_SIMPLE, nullptr, "kitchen_Cerelac", "kitchen_Cerelac",
         {"CerilacPackHand"}, {"kitchen_Cerelac"}, 0, "kitchen_Bowl"},
        {"the pack into the bowl", VC::LEVEL_MAKE_CERILAC_SIMPLE, holding("kitchen_Cerelac"), "kitchen_Bowl",
         "kitchen_Cerelac", {}, {}, -1, "",
         [](ReferenceManager& h) { return h.isPouringCerilac && !ColliderOn(h.bowl.get()); }},
        {"the bowl waits for the food to be mixed", VC::LEVEL_MAKE_CERILAC_SIMPLE, nullptr, "kitchen_Bowl", "",
         {"kitchen_Bowl"}, {"BowlHand"}, -1, ""},
        {"the mixed food in its bowl", VC::LEVEL_MAKE_CERILAC_SIMPLE,
         [](ReferenceManager& h) { h.isCerilacReady = true; }, "kitchen_Bowl", "kitchen_Bowl", {"BowlHand"},
         {"kitchen_Bowl"}, 5, "FridgeDoorLower"},
        {"the bowl into the fridge ends the level", VC::LEVEL_MAKE_CERILAC_SIMPLE,
         [](ReferenceManager& h) {
             h.isCerilacReady = true;
             pickups::HoldNamed(h, "kitchen_Bowl");
         },
         "FridgeShelf", "", {"fridge_Bowl"}, {"BowlHand"}, -2, "",
         [](ReferenceManager& h) { return h.is_current_level_completed; }},
        {"the fridge keeps the bowl until the baby sits with its bib", VC::LEVEL_FEED_CERILAC, nullptr,
         "FridgeShelf", "", {}, {"BowlHand"}, -1, ""},
        {"the bowl out for the seated baby, to pour into the counter's plate", VC::LEVEL_FEED_CERILAC,
         [](ReferenceManager& h) { h.isBabyInChair = h.hasBabyNapkin = true; }, "FridgeShelf", "fridge_Bowl",
         {"BowlHand"}, {}, 4, "kitchen_PlateAndSpoon"},
        {"the chair takes only the baby", VC::LEVEL_FEED_CERILAC, holding("sponge"), "BabyChair", "sponge", {},
         {"BabyInChair"}, -1, ""},
        {"the baby into its chair", VC::LEVEL_FEED_CERILAC,
         [](ReferenceManager& h) {
             // Item and flag are set together. The row before it shows the contrast: with the
             // sponge in hand the chair takes nothing and the sponge stays held.
             pickups::HoldNamed(h, "BabyHand");
             h.hasBabyInHands = true;
         },
         "BabyChair", "", {"BabyInChair"}, {"BabyHand"}, 1, "room_napkin",
         [](ReferenceManager& h) { return h.isBabyInChair; }},
        {"the bib once the baby sits", VC::LEVEL_FEED_CERILAC, [](ReferenceManager& h) { h.isBabyInChair = true; },
         "room_napkin", "room_napkin", {}, {"room_napkin"}, 2, ""},
        {"the spoon needs the plate on the chair", VC::LEVEL_FEED_CERILAC,
         [](ReferenceManager& h) {
             // The spoon is in hand and the food is poured, while hasBabyCatle is false; using the
             // plate must then leave isFeeding unset and the spoon where it is.
             pickups::HoldNamed(h, "handSpoon");
             h.hasPouredCerilacInPlate = true;
             h.hasBabyCatle = false;
         },
         "BabyChairPlate", "handSpoon", {}, {}, -1, "", [](ReferenceManager& h) { return !h.isFeeding; }},
    };
    Run(cases);
}

TEST_F(KitchenPickups, TheBathLevelsTrayPoopsCleanerAndDropperFollowTheBath) {
    using pickups::Case;
    // Makes a staging function for the time after the bath, with the cradle's rail open or closed.
    // railOpen is captured by value, as the returned function outlives this call.
    auto bathed = [](bool railOpen) {
        return [railOpen](ReferenceManager& h) {
            h.hasBabyBathed = true;
            h.isCradleDoorOpened = railOpen;
        };
    };
    // The first three rows walk through the tray's conditions: no bath refuses it, a bath with the
    // rail open refuses it, and a bath with the rail closed hands it over and moves to step 8.
    const Case cases[] = {
        {"no tray before the bath", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, nullptr, "DustTray", "", {"DustTray"},
         {"DustTrayHand"}, -1, ""},
        {"no tray while the rail is open", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, bathed(true), "DustTray", "",
         {"DustTray"}, {"DustTrayHand"}, -1, ""},
        {"the tray after the bath", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, bathed(false), "DustTray", "DustTray",
         {"DustTrayHand"}, {"DustTray"}, 8, "Poop_0", [](ReferenceManager& h) { return h.hasdusttray; }},
        {"a poop needs the tray", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, bathed(false), "Poop_2", "", {}, {}, -1, "",
         [](ReferenceManager& h) { return h.poopId == 0; }},
        {"a poop scooped with the tray", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [](ReferenceManager& h) {
             // The rows use Poop_2 because poopId is 0 in the refused row above. A use that is
             // taken shows as a change to 2, which an object with id 0 could not show.
             h.hasBabyBathed = h.hasdusttray = true;
             pickups::HoldNamed(h, "DustTray");
         },
         "Poop_2", "DustTray", {}, {}, -1, "",
         [](ReferenceManager& h) { return h.poopId == 2 && h.handsAnim->GetBool("isPickingPoop"); }},
        {"no second poop while a scoop is under way", VC::LEVEL_WASH_BABY_AND_CLEAN_POOP,
         [](ReferenceManager& h) {
             // The same state as the row above plus a scoop already running on poop 1. The use of
             // Poop_2 must leave poopId at 1; a change to 2 would move the running scoop to
             // another poop.
             h.hasBabyBathed = h.hasdusttray = true;
             pickups::HoldNamed(h, "DustTray");
             h.poopId = 1;
             h.handsAnim->SetBool("isPickingPoop", true);
         },
         "Poop_2", "DustTray", {}, {}, -1, "", [](ReferenceManager& h) { return h.poopId == 1; }},
        {"the cleaner for the pee", VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, bathed(false), "FloorCleaner", "FloorCleaner",
         {"CleanerHand"}, {"FloorCleaner"}, 9, ""},
        {"the cleaner of the cleaning level is no held item", VC::LEVEL_CLEAN_HOME, nullptr, "FloorCleaner", "",
         {"CleanerHand"}, {"FloorCleaner"}, -2, "", [](ReferenceManager& h) { return h.home_clean_counter == 1; }},
        {"the dropper whatever the hands hold", VC::LEVEL_BABY_VITAMIN_DROPS,
         [](ReferenceManager& h) { pickups::HoldNamed(h, "sponge"); }, "drops", "drops", {"DropsHand"}, {"drops"},
         -2, ""},
        {"no dropper outside its level", VC::LEVEL_DIAPER_AND_POWDER, nullptr, "drops", "", {"drops"}, {"DropsHand"},
         -1, ""},
    };
    Run(cases);
}

// ---- faults mended ---------------------------------------------------------------------------------

TEST_F(KitchenPickups, AWashOrASpreadCutShortByARetryDoesNotFinishInTheNextLevel) {
    // Declared outside the loop because the wash's callback holds a reference to it and may still
    // be pending in later frames of the test.
    bool finished = false;
    struct Case {
        const char* what;
        int level;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"a butter spread", VC::LEVEL_MAKE_BREAKFAST_FOR_KID,
         [&] {
             // Takes the real road to the spread: the jar needs toast in the hand, and the toast
             // needs the toaster's chore to have run.
             Use("Toaster");
             Frames(200);
             Use("toast1");
             Use("ButterJar");
         }},
        {"a sink wash", VC::LEVEL_FEEDER_SIMPLE,
         [&] {
             // Started on the controller directly, with a callback that does nothing but record
             // that the wash was completed.
             house()->ShowProgressBar(house()->washSpeed);
             house()->ShowWasingProgress(nullptr, [&](float) { finished = true; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finished = false;
        Play(c.level);
        c.start();
        // Far fewer than the 200 frames the breakfast test gives a spread, so the restart comes in
        // the middle of it.
        Frames(20);  // under way
        Play(c.level);  // the retry
        // Text and glow are taken after the retry, so the comparison below is with the new run's
        // own start and not with the one that was cut short.
        const std::string opening = Instruction();
        const int glow = ReferenceManager::previous_glow_id;
        // Longer than the 200 frames given to a whole spread, so a completion left over from the
        // first run would have come by now.
        Frames(300);
        EXPECT_FALSE(finished) << "the old completion stays unheard";
        EXPECT_EQ(Instruction(), opening) << "nor does it jump the step text";
        EXPECT_EQ(ReferenceManager::previous_glow_id, glow);
        EXPECT_FALSE(house()->isApplyButter_bread);
    }
}

TEST_F(KitchenPickups, AnIdTheSceneHandsInOutsideItsListIsRefusedWithOneLogLine) {
    std::vector<std::string> warnings;
    // Collects warnings alone and lets other levels pass, so ordinary log lines do not count
    // towards the single line expected below.
    wm::Log::SetSink([&](wm::Log::Level level, std::string_view m) {
        if (level == wm::Log::Level::Warning) warnings.emplace_back(m);
    });
    struct Case {
        const char* what;
        int level;
        std::function<void(ReferenceManager&)> stage;
        const char* object;
        std::function<bool(ReferenceManager&)> unchanged;
    };
    const Case cases[] = {
        {"a fire beyond the fires", VC::LEVEL_EXTINGUISH_FIRE,
         [](ReferenceManager& h) {
             pickups::HoldNamed(h, "FireExtinguisher");
             // Overwrites the id on the scene's own fire, while the cloth row further down sets
             // clothes_id on the controller: the two places a bad id can come from here.
             KitchenPickups::Any("Fire_2")->GetComponent<FirePickup>()->id = 7;
         },
         "Fire_2", [](ReferenceManager& h) { return h.current_plate_id == 0 && !h.is_finishing_fire; }},
        {"a cloth beyond the clothes", VC::LEVEL_WASH_CLOTHES_SIMPLE,
         [](ReferenceManager& h) {
             pickups::HoldNamed(h, "HandCloth_0");
             h.hasBabyClothes = true;
             h.clothes_id = 9;
         },
         "basket", [](ReferenceManager& h) { return h.hasBabyClothes && h.HasBabyItem && h.clothCount == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.level);
        Named(c.object)->SetActive(true);
        c.stage(*house());
        // Cleared after the start and the staging, so the count covers the use and nothing before
        // it.
        warnings.clear();
        Use(c.object);
        EXPECT_TRUE(c.unchanged(*house()));
        EXPECT_EQ(warnings.size(), 1u);
    }
    // The sink refers to the local warnings list and has to be taken out before the test returns.
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached.
    wm::Log::Reset();
}

}  // namespace
