// The diaper race's rules on small hand-built fields: the carrying stack and its pile loop,
// the fly-on, the drop-off's pacing, slots and end rule, the rival's choices, the camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/nav/NavMeshAgent.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/MGUIController.h"
#include "minigames/arcade/stacking/AIController.h"
#include "minigames/arcade/stacking/CameraFollowScript.h"
#include "minigames/arcade/stacking/CarrierMover.h"
#include "minigames/arcade/stacking/Effect.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ReferenceManager.h"
#include "minigames/arcade/stacking/Slerper.h"
#include "minigames/arcade/stacking/StackInput.h"
#include "minigames/arcade/stacking/Target.h"
#include "support/PrefsFixture.h"

namespace {

using namespace DiaperGame;
using VC = VariableConstants;

// Sets up carriers, piles and drop-offs and calls the race's methods directly, with frames run
// between calls to let timers and flights pass. An item goes from a pile to a carrier's back,
// where its pickup tag becomes the carried tag, and from there to a slot of a drop-off that wants
// its kind. The drop-off step also decides the end of the race, from the empty back, the static
// count of items left and the carriers' counters. Since such state is static, tests that loop over
// cases reset the world with Fresh(), and they set counters only after the first frames.
struct Item {
    std::string name, tag;
};

// The builders leave optional parts out: most tests have no shell, store or race manager, and add
// them only where the rule needs them.
class DiaperRace : public wm::test::PrefsFixture {
protected:
    // A carrier whose back holds `items`, bottom first.
    PlayerManager* Carrier(const std::string& tag, const std::vector<Item>& items, int limit = 10) {
        auto* object = wm::GameObject::Create(tag + "Carrier");
        object->SetTag(tag);
        auto* back = wm::GameObject::Create("Back", object->transform());
        // The marker is a child of the back like the items, yet Carried() and Items() leave it
        // out: a back given five diapers reports five.
        auto* marker = wm::GameObject::Create("Marker", back->transform());
        auto* carrier = object->AddComponent<PlayerManager>();
        carrier->barrelParentInPlayer = back;
        carrier->obj2 = marker;
        carrier->currentPlayerStackLimit = limit;
        // Two cells side by side make one layer of the stack, so every second item begins a new
        // layer.
        carrier->placementPositions = {{-0.25f, 0, 0}, {0.25f, 0, 0}};
        for (const Item& i : items) wm::GameObject::Create(i.name, back->transform())->SetTag(i.tag);
        return carrier;
    }
    // A drop-off taking `kind`, with `slots` slot markers one metre apart along x.
    StackInput* DropOff(const std::string& kind, int slots, const std::string& serves = "Player") {
        auto* object = wm::GameObject::Create("DropOff" + kind);
        auto* area = wm::GameObject::Create("Area", object->transform());
        // Ten metres away from the origin, so slot s lies at x = 10 + s and a landed item cannot
        // be confused with one still on the back.
        area->transform()->SetPosition({10, 0, 0});
        for (int s = 0; s < slots; ++s)
            wm::GameObject::Create("Slot", area->transform())->transform()->SetLocalPosition({float(s), 0, 0});
        auto* input = object->AddComponent<StackInput>();
        input->inputArea = area;
        input->maxStackableCount = slots;
        input->inputProductTag = kind;
        input->interactionTag = serves;
        return input;
    }
    // A pile of `count` items of one kind.
    ProductGroundPos* Pile(const std::string& fragment, const std::string& pileTag, int count) {
        auto* object = wm::GameObject::Create("Pile");
        // Items in a pile carry the pickup tag, such as "DiaperPickup", which differs from the tag
        // they have on a back.
        for (int i = 0; i < count; ++i) wm::GameObject::Create(fragment + std::to_string(i), object->transform())->SetTag(pileTag);
        return object->AddComponent<ProductGroundPos>();
    }
    // A clean world for the next case of a table.
    void Fresh() {
        wm::Runtime::ResetAll();
        Reopen();
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static std::vector<Item> Diapers(int n) {
        std::vector<Item> items;
        for (int i = 0; i < n; ++i) items.push_back({"Diaper_" + std::to_string(i), "Diaper"});
        return items;
    }
};

TEST_F(DiaperRace, TheDropOffTakesOneItemASecondIntoItsSlotsThenTheAreaThenNoMore) {
    auto* carrier = Carrier("Player", Diapers(5));
    auto* drop = DropOff("Diaper", 2);
    Frames(3);
    Wait(1.1f);
    struct Step {
        float waitBefore;
        int carriedAfter, entriesAfter, slot;  // slot of the newest entry
    };
    // Time adds up over the rows: 0.4 s is too soon after the first item, and the following 0.7 s
    // makes 1.1 s, so the second one goes. The last row waits long enough but finds the slots and
    // the area used, and two diapers stay on the back.
    const Step steps[] = {
        {0, 4, 1, 0},     // the first step once a second has passed
        {0.4f, 4, 1, 0},  // a loop tick in between only lays the stack again
        {0.7f, 3, 2, 1},
        {1.05f, 2, 3, -1},  // every slot taken: it lands at the area itself
        {1.05f, 2, 3, -1},  // and the one after is refused
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        Wait(steps[i].waitBefore);
        drop->GiveInpuToMachineFromUserOrMachine(*carrier);
        EXPECT_EQ(carrier->Carried(), steps[i].carriedAfter);
        ASSERT_EQ(drop->inputAreaInfo.size(), static_cast<size_t>(steps[i].entriesAfter));
        // A row that hands nothing over sees the previous entry again, so its slot is that of the
        // row before. A slot of -1 means the area itself.
        EXPECT_EQ(drop->inputAreaInfo.back().occupiedPosition, steps[i].slot);
    }
    // An item is registered when it leaves the back, but it reaches its slot only at the end of
    // its flight.
    Wait(0.7f);
    // The third diaper has no slot and lands at the area's own height, without the 0.23 lift.
    const glm::vec3 landed[] = {{10, 0.23f, 0}, {11, 0.23f, 0}, {10, 0, 0}};  // a diaper sits 0.23 above its slot
    for (size_t i = 0; i < std::size(landed); ++i) {
        wm::Transform* item = drop->inputAreaInfo[i].product.get();
        ASSERT_NE(item, nullptr);
        // The item now hangs under the area and not under the slot marker it landed on.
        EXPECT_EQ(item->parent(), drop->inputArea->transform());
        EXPECT_EQ(item->GetComponent<Slerper>(), nullptr) << "the arc is removed once it has landed";
        EXPECT_NEAR(glm::distance(item->position(), landed[i]), 0, 1e-3f) << i;
    }
}

// Two separate checks are at work: the tag decides whether the drop-off registers the item, and
// the name decides whether it then flies off.
TEST_F(DiaperRace, TheItemsNameDecidesWhetherItLeavesTheBack) {
    struct Case {
        Item item;
        std::string kind;
        bool leaves;
        float lift;
    };
    const Case cases[] = {
        {{"Cotton_0", "Cotton"}, "Cotton", true, 0},      // cotton lands on the slot itself
        {{"Diaper_0", "Diaper"}, "Diaper", true, 0.23f},  // a diaper above it
        {{"Cotton_0", "Diaper"}, "Diaper", false, 0},     // tagged one kind, named another: registered, kept
        {{"Bottle", "Diaper"}, "Diaper", false, 0},       // named no kind: kept
        {{"Diaper_0", "Diaper"}, "Cotton", false, 0},     // not this drop-off's kind: not even registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.name + " at a " + c.kind + " drop-off");
        Fresh();
        auto* carrier = Carrier("Player", {c.item});
        auto* drop = DropOff(c.kind, 1);
        Frames(2);
        Wait(1.1f);
        drop->GiveInpuToMachineFromUserOrMachine(*carrier);
        Wait(0.7f);
        EXPECT_EQ(carrier->Carried(), c.leaves ? 0 : 1);
        // A registered item may still be on the back: "Cotton_0" tagged "Diaper" gives one entry
        // and one carried item.
        EXPECT_EQ(drop->inputAreaInfo.size(), c.item.tag == c.kind ? 1u : 0u);
        if (c.leaves) EXPECT_NEAR(drop->inputAreaInfo[0].product->position().y, c.lift, 1e-3f);
    }
}

TEST_F(DiaperRace, TheRaceEndsAtADropOffWithAnEmptyBackAndTiesGoToThePlayer) {
    struct Case {
        int player, rival, leftInPiles;
        bool ends, won;
        std::string firstRow;
    };
    const Case cases[] = {
        {5, 5, 0, true, true, "YOU"},
        {3, 6, 0, true, false, "OPPONENT"},
        {6, 3, 0, true, true, "YOU"},
        {5, 2, 1, false, false, ""},  // an item still lies in a pile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + "-" + std::to_string(c.rival));
        Fresh();
        auto* store = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        wm::GameObject::Create("Shell")->AddComponent<MGUIController>();
        auto* manager = wm::GameObject::Create("Race")->AddComponent<GameManager>();
        auto* player = Carrier("Player", {});
        auto* rival = Carrier("Player1", {});
        // The end rule compares the counters of the carriers listed here.
        manager->allPlayers = {player, rival};
        auto* drop = DropOff("Diaper", 1);
        Frames(2);
        // Set after the first frames so that start code cannot overwrite the scores or the count
        // of items left.
        player->playerCounter = c.player;
        rival->playerCounter = c.rival;
        GameManager::numberOfDiapers = c.leftInPiles;
        Wait(1.1f);
        // The player has nothing to hand over; arriving with an empty back is what makes the
        // drop-off check for the end.
        drop->GiveInpuToMachineFromUserOrMachine(*player);
        EXPECT_EQ(StackInput::isGameComplete, c.ends);
        if (!c.ends) continue;
        EXPECT_EQ(MGUIController::IS_PLAYER_WIN, c.won);
        // This race sets the house's flag as well as the shell's, unlike the cots game, which
        // leaves the house's flag alone.
        EXPECT_EQ(VC::IS_MOTHER_WIN_IN_MINIGAME, c.won);
        // Stops the test before the read at index 1 if the result rows were not written.
        ASSERT_GE(store->diaperCollectGameKeyValues.size(), 2u);
        EXPECT_EQ(store->diaperCollectGameKeyValues[1].pKey, c.firstRow);
        const float ended = drop->lastSpawn1;
        Wait(1.1f);
        drop->GiveInpuToMachineFromUserOrMachine(*player);  // an ended race takes no more steps
        // `lastSpawn1` keeps the time of the last step. More than a second has passed, so only the
        // ended race can explain why it stands still.
        EXPECT_EQ(drop->lastSpawn1, ended);
    }
}

TEST_F(DiaperRace, ThePileLoopTakesOneAtEntryThenOneEachIntervalAndCountsThem) {
    auto* carrier = Carrier("Player", {});
    auto* pile = Pile("Diaper_", "DiaperPickup", 4);
    GameManager::numberOfDiapers = 4;
    Frames(2);
    carrier->StartTriggerEnterCoroutine(pile->transform());
    Frames(1);
    EXPECT_EQ(carrier->playerCounter, 1) << "stepping in takes one at once";
    EXPECT_EQ(pile->transform()->childCount(), 3);
    // 19 frames, just long enough for one more interval and too short for two.
    Wait(0.32f);
    EXPECT_EQ(carrier->playerCounter, 2);
    EXPECT_EQ(GameManager::numberOfDiapers, 2);
    carrier->StopTriggerEnterCoroutine(pile->transform());
    // Two items remain in the pile, so a loop still running would raise the counter within this
    // second; the wait also lets both flights finish.
    Wait(1);
    EXPECT_EQ(carrier->playerCounter, 2) << "leaving stops the loop";
    EXPECT_EQ(carrier->Carried(), 2) << "both flew on and attached";
    // Taking an item changed its tag from the pile's "DiaperPickup" to "Diaper", the tag a
    // drop-off looks for.
    for (wm::Transform* item : carrier->Items()) EXPECT_EQ(item->gameObject()->tag(), "Diaper");
}

TEST_F(DiaperRace, TheStackLaysItemsInColumnsAndRowsOfThePilesHeight) {
    auto* carrier = Carrier("Player", Diapers(5));
    // The layer height comes from the kind of item taken and is set by hand here, because no pile
    // is involved.
    carrier->currnetItemHeight = 0.35f;
    // Item i goes to column i % 2 and layer i / 2: the fifth, i = 4, gets column 0 and layer 2, so
    // y = 2 × 0.35 = 0.7.
    const glm::vec3 cells[] = {{-0.25f, 0, 0}, {0.25f, 0, 0}, {-0.25f, 0.35f, 0}, {0.25f, 0.35f, 0}, {-0.25f, 0.7f, 0}};
    carrier->ReArrangeStack();
    const auto items = carrier->Items();
    ASSERT_EQ(items.size(), std::size(cells));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(glm::distance(items[i]->localPosition(), cells[i]), 0, 1e-5f) << i;
    // This is the next free cell and not the last item's: the sixth place, column 1 of layer 2.
    EXPECT_NEAR(glm::distance(carrier->GetLastStackObjectPosition()->localPosition(), glm::vec3(0.25f, 0.7f, 0)), 0, 1e-5f);
}

TEST_F(DiaperRace, AFullCarrierShowsTheAlertForASecondAndAHalfAndTakesNothing) {
    auto* refs = wm::GameObject::Create("Refs")->AddComponent<ReferenceManager>();
    refs->maximumAlert = wm::GameObject::Create("Max");
    refs->maximumAlert->SetActive(false);
    auto* carrier = Carrier("Player", Diapers(2), 2);
    auto* pile = Pile("Diaper_", "DiaperPickup", 1);
    Frames(2);
    // The flag is worked out from the two items and the limit of 2 while the frames run; the alert
    // below depends on it.
    ASSERT_TRUE(carrier->isPlayerStackFull);
    carrier->ManagePlayerStack(pile->Top(), 1);
    EXPECT_TRUE(refs->maximumAlert->activeSelf());
    EXPECT_EQ(pile->transform()->childCount(), 1);
    // The two waits enclose the 1.5 s: still shown at 1.4 s, gone at 1.6 s.
    Wait(1.4f);
    EXPECT_TRUE(refs->maximumAlert->activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(refs->maximumAlert->activeSelf());
}

TEST_F(DiaperRace, TheFlyOnAttachesDiapersAndCottonButNeverAToy) {
    struct Case {
        std::string fragment, pileTag;
        bool attaches;
    };
    const Case cases[] = {{"Diaper_", "DiaperPickup", true}, {"Cotton_", "CottonPickUp", true}, {"Lego_", "LegoPickUp", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        Fresh();
        auto* carrier = Carrier("Player", {});
        auto* pile = Pile(c.fragment, c.pileTag, 1);
        Frames(2);
        wm::Transform* item = pile->Top();
        carrier->ManagePlayerStack(item, 1);
        EXPECT_EQ(carrier->playerCounter, 1) << "counted when taken";
        // Longer than a flight takes, so an item not on the back by now will not get there.
        Wait(2);
        EXPECT_EQ(carrier->Carried(), c.attaches ? 1 : 0);
        // The component that moves the item is removed when it attaches; a toy still has it after
        // two seconds, although it was counted as taken.
        EXPECT_EQ(item->GetComponent<Effect>() == nullptr, c.attaches);
    }
}

TEST_F(DiaperRace, LooseItemsAndUnknownTagsAreNeverTaken) {
    auto* carrier = Carrier("Player", {});
    auto* pile = Pile("Diaper_", "DiaperPickup", 1);
    auto* odd = Pile("Bottle_", "BottlePickUp", 1);
    Frames(2);
    // The second argument is 0 for a loose item and 1 for one that lies in a pile. The other two
    // calls pass 1, so there the unknown tag and the null item are what gets refused.
    carrier->ManagePlayerStack(pile->Top(), 0);
    carrier->ManagePlayerStack(odd->Top(), 1);
    carrier->ManagePlayerStack(nullptr, 1);
    EXPECT_EQ(carrier->playerCounter, 0);
    // The refusal comes before any change to the item, so its tag is still the pile's.
    EXPECT_EQ(pile->Top()->gameObject()->tag(), "DiaperPickup");
}

TEST_F(DiaperRace, TheRivalFallsBackToItsDropOffAndHasNotArrivedWithoutAPath) {
    auto* object = wm::GameObject::Create("Rival");
    object->SetTag("Player1");
    object->AddComponent<wm::NavMeshAgent>();
    auto* ai = object->AddComponent<AIController>();
    ai->dropOffTarget = wm::GameObject::Create("Drop")->transform();
    ai->targets = {Pile("Diaper_", "DiaperPickup", 1)};
    ai->targets[0]->target = ai->targets[0]->gameObject()->AddComponent<Target>();
    Frames(2);
    EXPECT_FALSE(ai->Arrived()) << "no navigation surface, so no path";
    // With its only pile checked out, the rival has no candidate left and both target methods have
    // to return the drop-off.
    ai->targets[0]->target->hasCheckedOut = true;
    ai->SetupUncheckedTarget();
    EXPECT_TRUE(ai->uncheckTartgets.empty());
    // An index outside the one-element list, to show that the fallback resets it to 0.
    ai->currentTarget = 3;
    EXPECT_EQ(ai->GetRandomTarget(), ai->dropOffTarget.get());
    EXPECT_EQ(ai->currentTarget, 0);
    EXPECT_EQ(ai->GetNextTarget(), ai->dropOffTarget.get());
}

TEST_F(DiaperRace, TheFollowCameraTurnsTheShorterWayByItsDamping) {
    struct Case {
        float camera, target, damping, dt, expected;
    };
    // The step is the shorter difference times damping × step, held to at most 1: 25 × 0.02 = 0.5
    // of 90 gives 45, and 60 × 0.02 = 1.2 counts as 1. The result is not wrapped, so going from
    // 350 to 10 gives 370 and the camera keeps turning the same way. A target of -540 is half a
    // turn away and gives +180.
    const Case cases[] = {
        {0, 270, 1, 1, -90},     // the shorter way round
        {10, 50, 0, 0.02f, 10},  // no damping keeps the yaw
        {0, 90, 60, 0.02f, 90},  // damping × step ≥ 1 takes it at once
        {0, 90, 25, 0.02f, 45},
        {350, 10, 1, 1, 370},
        {0, -540, 1, 1, 180},  // half a turn either way goes the positive way
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CameraFollowScript::NextYaw(c.camera, c.target, c.damping, c.dt), c.expected, 1e-3f)
            << c.camera << " to " << c.target;
}

TEST_F(DiaperRace, TheStickMovesRelativeToTheCamerasHeading) {
    struct Case {
        glm::vec2 stick;
        float yaw;
        glm::vec3 way;
    };
    // At a yaw of 90 degrees, pushing forward leads along +x. A stick of length 2 gives a
    // direction of length 1, and a centred stick gives zero, where plain normalising would divide
    // by zero.
    const Case cases[] = {{{0, 1}, 0, {0, 0, 1}}, {{1, 0}, 0, {1, 0, 0}}, {{0, 1}, 90, {1, 0, 0}},
                          {{0, 2}, 0, {0, 0, 1}}, {{0, 0}, 30, {0, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_NEAR(glm::distance(CarrierMover::WorldDirection(c.stick, c.yaw), c.way), 0, 1e-4f) << c.yaw;
}

TEST_F(DiaperRace, ADropOffForAKindNoItemIsLogsOneError) {
    DropOff("Barrel", 1);
    Frames(2);
    // Counts the lines that name the kind over both frames, so an error repeated each frame would
    // fail, and unrelated lines do not matter.
    const auto named = std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("Barrel") != std::string::npos; });
    EXPECT_EQ(named, 1);
}

}  // namespace
