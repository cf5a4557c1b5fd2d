// The cots game's rules on small hand-built rooms: which entry a cot asks for, the zone's
// pacing, alert and 4-s rest, serving, the hint's text flag, the piles trimmed to the
// requests, the end, and the scene data the game refuses.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "frontend/ChildCarePopupHandler.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/MGUIController.h"
#include "minigames/arcade/stacking/CotManager.h"
#include "minigames/arcade/stacking/CotsGameManger.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/StackInputCot.h"
#include "support/PrefsFixture.h"

namespace {

using namespace DiaperGame;

// Builds small rooms of cots, a carrier and piles, and plays deliveries by calling a cot's trigger
// methods directly. After the first frames a cot has drawn a request and set it as its zone's
// wanted tag; an entry with that kind on the back sends the item over in an arc, and its arrival
// serves the cot and lowers `remainingCots`. The managers and several flags are static, so a test
// that plays several cases calls Fresh() between them. Cots must be made before Game(), which
// takes over their holder.
const std::vector<std::string> kDiaperFirst = {"Diaper", "Lego"};  // such a cot always asks for a diaper

// Holds the builders for one room. `holder` and `body` are plain pointers into the current world:
// Cot() makes the holder when first needed, and Player() sets the collider that tests hand to the
// zones.
class CotsGame : public wm::test::PrefsFixture {
protected:
    // The player's carrier with a body the zones see, its back holding items named `items`
    // (each tagged with the kind its name begins with).
    PlayerManager* Player(const std::vector<std::string>& items) {
        auto* object = wm::GameObject::Create("Player");
        object->SetTag("Player");
        object->transform()->SetPosition({50, 0, 0});  // clear of the zones: the tests walk it in by hand
        // Kinematic, so physics does not move the carrier and it stays where the test put it.
        object->AddComponent<wm::Rigidbody>()->isKinematic = true;
        body = object->AddComponent<wm::CapsuleCollider>();
        auto* back = wm::GameObject::Create("Back", object->transform());
        auto* carrier = object->AddComponent<PlayerManager>();
        carrier->barrelParentInPlayer = back;
        carrier->placementPositions = {{0, 0, 0}};
        carrier->totalPlacements = 1;
        for (const std::string& name : items) Give(carrier, name);
        return carrier;
    }
    static void Give(PlayerManager* carrier, const std::string& name) {
        auto* item = wm::GameObject::Create(name, carrier->barrelParentInPlayer->transform());
        // The tag is the name up to the underscore: "Diaper_0" is tagged "Diaper". A name without
        // an underscore becomes the tag whole, since find() then returns npos.
        item->SetTag(name.substr(0, name.find('_')));
    }
    // A cot under the room's holder listing `kinds`, with its bubble, its alert and one slot.
    CotManager* Cot(const std::vector<std::string>& kinds) {
        if (!holder) holder = wm::GameObject::Create("Cots");
        // Named by the number of cots already under the holder, so the first is "Cot0" and the
        // second "Cot1".
        auto* object = wm::GameObject::Create("Cot" + std::to_string(holder->transform()->childCount()), holder->transform());
        object->AddComponent<wm::BoxCollider>()->SetIsTrigger(true);
        auto* area = wm::GameObject::Create("Area", object->transform());
        // One slot marker, matching the `maxStackableCount` of 1 set below.
        wm::GameObject::Create("Slot0", area->transform());
        auto* zone = object->AddComponent<StackInputCot>();
        zone->inputArea = area;
        zone->maxStackableCount = 1;
        auto* cot = object->AddComponent<CotManager>();
        cot->itemPop = wm::GameObject::Create("Bubble", object->transform());
        // The bubble, its pictures, the baby's items and the alert begin hidden, so a test that
        // sees one shown knows the game showed it.
        cot->itemPop->SetActive(false);
        for (const std::string& kind : kinds) {
            auto* has = wm::GameObject::Create("Has" + kind, object->transform());
            has->SetActive(false);
            // Each kind needs a picture of its own name in the bubble besides the object that
            // appears with the baby once the cot is served.
            wm::GameObject::Create(kind, cot->itemPop->transform())->SetActive(false);
            cot->totalCotItems.push_back({"", 0, has, kind, kind == "Cotton" ? "Feeder" : kind, true});
        }
        auto* alert = wm::GameObject::Create("Need", object->transform());
        cot->alertTxt = alert->AddComponent<wm::Text>();
        alert->SetActive(false);
        return cot;
    }
    GameManager* Manager(int remaining) {
        auto* manager = wm::GameObject::Create("DiaperGame")->AddComponent<GameManager>();
        // The count has to equal the number of cots only when Game() is used too, since it is that
        // manager which compares them. Tests of a lone cot pass other numbers to see the count
        // fall, such as 3 for one cot.
        manager->remainingCots = remaining;
        return manager;
    }
    // The game's manager over the cots made so far, with a pile per kind of `piles`.
    CotsGameManger* Game(const std::vector<std::pair<std::string, int>>& piles) {
        auto* game = wm::GameObject::Create("Cots game")->AddComponent<CotsGameManger>();
        // Needs at least one Cot() call first: `holder` is null in a fresh room.
        game->cots = holder->transform();
        // One counter more than there are piles, so that the toy entry at the end of a usual list
        // has its own: two piles give three counters, and index 2 must stay 0.
        game->itemtypesCount.assign(piles.size() + 1, 0);
        for (const auto& [kind, count] : piles) {
            auto* pile = wm::GameObject::Create("Pile" + kind);
            for (int i = 0; i < count; ++i)
                wm::GameObject::Create(kind + "_" + std::to_string(i), pile->transform())->SetTag(kind == "Diaper" ? "DiaperPickup" : "CottonPickUp");
            game->items.push_back(pile->AddComponent<ProductGroundPos>());
        }
        return game;
    }
    void Fresh() {
        wm::Runtime::ResetAll();
        Reopen();
        // The reset destroyed the old holder; a pointer kept here would make the next Cot() attach
        // to a dead object. `body` needs no such care because Player() sets it again before it is
        // used.
        holder = nullptr;
    }
    // Adding a half rounds to the nearest frame, so 0.7 s gives 42 frames even if the float
    // product falls just short of 42.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static StackInputCot* Zone(CotManager* cot) { return cot->GetComponent<StackInputCot>(); }
    // Reads the object's own flag and not its parents'; an empty reference counts as hidden.
    static bool Shown(const wm::Ref<wm::GameObject>& o) { return o && o->activeSelf(); }

    wm::GameObject* holder = nullptr;
    wm::Collider* body = nullptr;
};

TEST_F(CotsGame, ACotAsksOnlyAmongTheEntriesBeforeItsListsLast) {
    struct Case {
        int entries;
        std::set<int> asked;  // over many draws
    };
    const Case cases[] = {{1, {0}}, {2, {0}}, {3, {0, 1}}, {4, {0, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries");
        auto* cot = wm::GameObject::Create("Cot")->AddComponent<CotManager>();
        cot->totalCotItems.resize(c.entries);
        std::set<int> asked;
        // With -1 there is no current request to move away, so the list keeps its order during the
        // draws. With 200 even draws, the chance of missing one of three entries is negligible.
        for (int draw = 0; draw < 200; ++draw) asked.insert(cot->GenerateNextCotItem(-1));
        EXPECT_EQ(asked, c.asked);
    }
    auto* cot = wm::GameObject::Create("Cot")->AddComponent<CotManager>();
    for (const char* kind : {"Diaper", "Cotton", "Lego"}) cot->totalCotItems.push_back({"", 0, {}, kind, kind, false});
    // The request trades places with the last entry and the list is not shifted: Diaper, Cotton,
    // Lego becomes Lego, Cotton, Diaper. A shift would have left Cotton in front.
    cot->GenerateNextCotItem(0);  // the current request goes to the end
    EXPECT_EQ(cot->totalCotItems[0].itemTag, "Lego");
    EXPECT_EQ(cot->totalCotItems[2].itemTag, "Diaper");
}

TEST_F(CotsGame, TheZoneTakesOnlyTheAskedKindAndAlertsWithItsName) {
    struct Case {
        std::vector<std::string> back;
        bool delivered;
        std::string alert;  // empty: none shown
    };
    const Case cases[] = {
        {{}, false, ""},                               // nothing carried: no alert
        {{"Cotton_0"}, false, "Need Diaper"},          // only another kind
        {{"Diaper_0", "Cotton_0"}, true, ""},          // the asked kind, under another
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.back.size()) + " carried");
        Fresh();
        Manager(3);
        auto* cot = Cot(kDiaperFirst);
        auto* player = Player(c.back);
        Frames(2);
        EXPECT_EQ(Zone(cot)->inputProductTag, "Diaper");
        EXPECT_TRUE(Shown(cot->itemPop));
        EXPECT_FALSE(Shown(cot->totalCotItems[0].babyItem)) << "hidden while the baby asks";
        // Leaves the zone's pacing time to run out; an entry made right after the start could be
        // ignored for that reason alone.
        Wait(1.1f);
        // Called by hand with the carrier still far away, so the test alone decides when an entry
        // happens.
        Zone(cot)->OnTriggerEnter(body);
        EXPECT_EQ(Shown(cot->alertTxt->gameObject()), !c.alert.empty());
        if (!c.alert.empty()) {
            EXPECT_EQ(cot->alertTxt->text, c.alert);
        }
        Wait(0.7f);  // the arc and the arrival
        EXPECT_EQ(cot->isServed, c.delivered);
        EXPECT_EQ(player->Carried(), static_cast<int>(c.back.size()) - (c.delivered ? 1 : 0));
        EXPECT_EQ(GameManager::Instance()->remainingCots, c.delivered ? 2 : 3);
        // The checks below hold for a served cot only; the other two rows have shown by now that
        // the back and the count are unchanged.
        if (!c.delivered) continue;
        EXPECT_FALSE(Shown(cot->itemPop));
        EXPECT_TRUE(Shown(cot->cotItem.babyItem));
        EXPECT_FALSE(cot->GetComponent<wm::BoxCollider>()->enabled()) << "a served cot stops reacting";
        ASSERT_EQ(Zone(cot)->inputAreaInfo.size(), 1u);
        // The delivered item stays registered in its slot but is hidden, because the cot shows its
        // own `babyItem` in its place.
        EXPECT_FALSE(Zone(cot)->inputAreaInfo[0].product->gameObject()->activeSelf());
        EXPECT_EQ(player->Carried(), 1);
        // The diaper lay below the cotton, so the zone searches the whole back and does not just
        // take the top item.
        EXPECT_EQ(player->Items()[0]->gameObject()->name(), "Cotton_0");
    }
}

TEST_F(CotsGame, AfterAnEntryTheZoneRestsFourSecondsAndTheAlertLeavesWithThePlayer) {
    Manager(3);
    auto* cot = Cot(kDiaperFirst);
    auto* player = Player({"Cotton_0"});
    Frames(2);
    Wait(1.1f);
    StackInputCot* zone = Zone(cot);
    // This entry delivers nothing, yet it starts the rest all the same.
    zone->OnTriggerEnter(body);
    EXPECT_TRUE(Shown(cot->alertTxt->gameObject()));
    zone->OnTriggerExit(body);
    EXPECT_FALSE(Shown(cot->alertTxt->gameObject()));
    // From here the carrier has what the cot wants, so only the rest can explain why the next
    // entry fails.
    Give(player, "Diaper_0");
    Wait(2);
    zone->OnTriggerEnter(body);  // within the rest: nothing
    Wait(0.7f);
    EXPECT_FALSE(cot->isServed);
    EXPECT_FALSE(Shown(cot->alertTxt->gameObject()));
    zone->OnTriggerExit(body);
    // 2 + 0.7 + 1.4 s since the first entry. The ignored entry in between did not start the rest
    // again, or this one would be refused too.
    Wait(1.4f);  // 4.1 s after the first entry
    zone->OnTriggerEnter(body);
    Wait(0.7f);
    EXPECT_TRUE(cot->isServed);
}

TEST_F(CotsGame, TheHintTextChangesOnlyOnceFourOrFewerCotsRemain) {
    struct Case {
        int remainingBefore;
        bool textFlag;
    };
    // The limit applies to the count after the delivery: 6 falls to 5 and leaves the flag unset, 5
    // falls to 4 and sets it, 2 falls to 1 and sets it.
    for (const Case& c : {Case{6, false}, Case{5, true}, Case{2, true}}) {
        SCOPED_TRACE(c.remainingBefore);
        Fresh();
        auto* manager = Manager(c.remainingBefore);
        auto* cot = Cot(kDiaperFirst);
        Player({"Diaper_0"});
        Frames(2);
        // Read before the delivery, so the later false is known to come from it and not from an
        // earlier case.
        EXPECT_TRUE(ChildCarePopupHandler::isStartTime);
        Wait(1.1f);
        Zone(cot)->OnTriggerEnter(body);
        Wait(0.7f);
        EXPECT_EQ(manager->remainingCots, c.remainingBefore - 1);
        EXPECT_EQ(ChildCarePopupHandler::setInstructionText, c.textFlag);
        EXPECT_FALSE(ChildCarePopupHandler::isStartTime) << "the first delivery ends the start hint";
    }
}

TEST_F(CotsGame, ThePilesKeepAsManyItemsAsThereAreRequestsOfTheirKind) {
    Manager(5);
    for (int i = 0; i < 5; ++i) Cot({"Diaper", "Cotton", "Lego"});
    // Five items in each pile are enough even if all five cots ask for the same kind.
    auto* game = Game({{"Diaper", 5}, {"Cotton", 5}});
    Frames(2);
    int asked[2] = {0, 0};
    for (CotManager* cot : game->Cots()) {
        // Guards the two-element array below; the toy at index 2 is last in the list and cannot be
        // drawn.
        ASSERT_TRUE(cot->currentItemId == 0 || cot->currentItemId == 1);
        ++asked[cot->currentItemId];
    }
    Wait(1.0f);
    EXPECT_EQ(game->items[0]->transform()->childCount(), 5) << "trimmed only 1.3 s after the start";
    Wait(0.4f);
    for (int kind = 0; kind < 2; ++kind) {
        EXPECT_EQ(game->itemtypesCount[kind], asked[kind]);
        // The two piles together are left with five items, one for each cot; with three diaper
        // requests they would hold 3 and 2.
        EXPECT_EQ(game->items[kind]->transform()->childCount(), asked[kind]);
    }
    EXPECT_EQ(game->itemtypesCount[2], 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(CotsGame, TheLastCotServedWinsOnceAndTheScreenFollowsTwoSecondsLater) {
    wm::GameObject::Create("Shell")->AddComponent<MGUIController>();
    Manager(2);
    CotManager* cots[] = {Cot(kDiaperFirst), Cot(kDiaperFirst)};
    Game({{"Diaper", 2}});
    Player({"Diaper_0", "Diaper_1"});
    int completions = 0;
    CotManager::OnLevelComplete.Subscribe([&] { ++completions; });
    Frames(2);
    Wait(1.1f);
    Zone(cots[0])->OnTriggerEnter(body);
    Wait(0.7f);
    // One cot is still waiting, so neither the win flag nor the event may come yet.
    EXPECT_FALSE(MGUIController::IS_PLAYER_WIN);
    EXPECT_EQ(completions, 0);
    // The second cot is entered 1.2 s after the first and still accepts, so the four-second rest
    // belongs to each zone and not to the player.
    Wait(0.5f);
    Zone(cots[1])->OnTriggerEnter(body);
    Wait(0.7f);
    EXPECT_TRUE(MGUIController::IS_PLAYER_WIN);
    EXPECT_FALSE(VariableConstants::IS_MOTHER_WIN_IN_MINIGAME) << "the cots game sets only the shell's flag";
    EXPECT_EQ(completions, 1);
    // The screen is only scheduled at this point; the test looks at the pending call and does not
    // wait for it.
    EXPECT_TRUE(MGUIController::Instance()->IsInvoking("ShowLevelComplete"));
}

TEST_F(CotsGame, SceneDataThatBreaksTheRulesIsReportedOnceWithoutACrash) {
    using Kinds = std::vector<std::string>;
    const Kinds usual = {"Diaper", "Cotton", "Lego"};
    struct Case {
        const char* what;
        Kinds first, second;
        std::vector<std::pair<std::string, int>> piles;
        int remaining;
        std::string fault;  // a fragment of the report; empty: sound
    };
    // Each row after the first breaks one rule of the sound room. Two cots could both ask for a
    // diaper, so a single diaper in the pile is already too few.
    const Case cases[] = {
        {"sound", usual, usual, {{"Diaper", 2}, {"Cotton", 2}}, 2, ""},
        {"other order", usual, {"Cotton", "Diaper", "Lego"}, {{"Diaper", 2}, {"Cotton", 2}}, 2, "another order"},
        {"unknown kind", {"Diaper", "Bottle", "Lego"}, {"Diaper", "Bottle", "Lego"}, {{"Diaper", 2}, {"Cotton", 2}}, 2,
         "no item is of the kind"},
        {"too few items", usual, usual, {{"Diaper", 1}, {"Cotton", 2}}, 2, "cannot serve"},
        {"no pile", usual, usual, {{"Diaper", 2}}, 2, "cannot serve"},
        {"wrong count", usual, usual, {{"Diaper", 2}, {"Cotton", 2}}, 20, "remainingCots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        log.clear();
        Manager(c.remaining);
        Cot(c.first);
        Cot(c.second);
        auto* game = Game(c.piles);
        Frames(2);
        // After trimming, a sound room may keep only one item of a kind, which this check could
        // take for too few.
        const std::string fault = game->SceneFault();  // before the piles are trimmed
        // Runs past the trimming at 1.3 s, so a second report made then would be counted too.
        Wait(1.4f);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "");
            EXPECT_TRUE(log.empty()) << log.front();
            continue;
        }
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("the cots game"), std::string::npos) << log[0];
    }
    // An item whose name is not of its pile's kind.
    Fresh();
    Manager(1);
    Cot({"Diaper", "Lego"});
    auto* game = Game({{"Diaper", 1}});
    // No frame has run here: the check works on the scene as built, and its report names the item
    // at fault.
    game->items[0]->transform()->GetChild(0)->gameObject()->SetName("Thing_0");
    EXPECT_NE(game->SceneFault().find("Thing_0"), std::string::npos);
}

TEST_F(CotsGame, TheShippedRoomIsSoundAndEveryKindItAsksForHasAPile) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    const auto entry = wm::BuildList::ByName("MotherChildCareScene");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(wm::SceneManager::LoadNow(*entry, wm::LoadSceneMode::Single));
    Frames(2);
    auto* game = CotsGameManger::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SceneFault(), "") << "read before the piles are trimmed";
    EXPECT_EQ(GameManager::Instance()->remainingCots, static_cast<int>(game->Cots().size()));
    for (CotManager* cot : game->Cots()) {
        EXPECT_NE(cot->cotItem.itemTag, "Lego") << "toys never reach a back, so no cot may ask for one";
        // The last entry is the one a cot does not draw, so keeping the toy there is what stops a
        // cot from asking for it.
        EXPECT_EQ(cot->totalCotItems.back().itemTag, "Lego");
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
