/*
 * Checks the store's data hub at two levels: the merge and the name check run on small lists made
 * here, while the fixture tests run over the shipped catalogue. In those, saved records are
 * written before OpenStore, because the hub reads them when it is created. A test then taps cells
 * and compares the hub's lists with what was stored. Storage is read right after the tap, before
 * any frame, and Settle comes first where the wallet or the input block has to have finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "frontend/CribTextureHandler.h"
#include "frontend/StoreFixture.h"

namespace {

using VC = VariableConstants;
using Store = wm::test::StoreFixture;

StoreObject Item(int k, bool open = false, bool selected = false) {
    StoreObject o;
    o.id = k;
    o.name = "item " + std::to_string(k);
    o.is_open = open;
    o.is_selected = selected;
    return o;
}

// The first item is owned and equipped and the others are not, so Sub(0, 3) has the open flags
// true, false, false. A merged item that fell back to its default can be told by this pattern.
StorSubCategory Sub(int id, int items) {
    StorSubCategory sub;
    sub.id = id;
    sub.name = "sub " + std::to_string(id);
    for (int k = 0; k < items; ++k) sub.store_cat_items.push_back(Item(k, k == 0, k == 0));
    return sub;
}

// Two main categories: (3 items, 2 items) and (2 items).
std::vector<StoreData> Defaults() {
    // Each call builds new lists, so a case can edit its saved copy without touching the defaults
    // it is merged with.
    return {{0, "care", {Sub(0, 3), Sub(1, 2)}}, {1, "rooms", {Sub(0, 2)}}};
}

// One expected item by main category, sub-category and item position, with the flags it must have
// after the merge.
struct Flags {
    int m, s, k;
    bool open, selected;
};

TEST(StoreMerge, TheResultKeepsTheDefaultsShapeAndTheSavedFlagsByPosition) {
    struct Case {
        const char* what;
        std::function<void(std::vector<StoreData>&)> edit;  // on a copy of the defaults
        std::vector<Flags> expected;
        std::string kept;  // name of sub-category (0, 1) after the merge
    };
    // In the third case the save has two items where the defaults have three: the first two take
    // the saved flags, equipped moving from item 0 to item 1, and the third stays unbought. In the
    // fourth the item counts match, so the saved name survives too. With an empty save the first
    // items are still owned, because the defaults mark them so.
    const Case cases[] = {
        {"extra main categories and sub-categories are dropped",
         [](auto& s) {
             s[0].categories[0].store_cat_items[2].is_open = true;
             s[0].categories.push_back(Sub(7, 4));
             s.push_back({9, "extra", {Sub(0, 5)}});
         },
         {{0, 0, 2, true, false}},
         "sub 1"},
        {"a missing main category comes in as shipped",
         [](auto& s) { s.pop_back(); },
         {{1, 0, 0, true, true}, {1, 0, 1, false, false}},
         "sub 1"},
        {"an item added by a release takes the saved flags by position",
         [](auto& s) {
             auto& items = s[0].categories[0].store_cat_items;
             items.pop_back();
             items[0].is_selected = false;
             items[1] = Item(1, true, true);
         },
         {{0, 0, 0, true, false}, {0, 0, 1, true, true}, {0, 0, 2, false, false}},
         "sub 1"},
        {"an unchanged sub-category keeps its saved records",
         [](auto& s) {
             s[0].categories[1].name = "renamed";
             s[0].categories[1].store_cat_items[1].is_open = true;
         },
         {{0, 1, 1, true, false}},
         "renamed"},
        {"an empty save is every default unbought where it has no flags",
         [](auto& s) { s.clear(); },
         {{0, 0, 0, true, true}, {1, 0, 1, false, false}},
         "sub 1"},
    };
    for (const Case& c : cases) {
        std::vector<StoreData> saved = Defaults();
        c.edit(saved);
        const std::vector<StoreData> merged = StorePanel::Merge(saved, Defaults());
        // The shape must be that of the defaults whatever the save held. This check is fatal
        // because the lines after it index into the result.
        ASSERT_EQ(merged.size(), 2u) << c.what;
        EXPECT_EQ(merged[0].categories.size(), 2u) << c.what;
        EXPECT_EQ(merged[0].categories[0].store_cat_items.size(), 3u) << c.what;
        EXPECT_EQ(merged[0].categories[1].name, c.kept) << c.what;
        for (const Flags& f : c.expected) {
            const StoreObject& item = merged[f.m].categories[f.s].store_cat_items[f.k];
            EXPECT_EQ(item.is_open, f.open) << c.what << " at " << f.m << f.s << f.k;
            EXPECT_EQ(item.is_selected, f.selected) << c.what << " at " << f.m << f.s << f.k;
        }
    }
}

TEST(StoreNames, OnlyPlainNamesReachAResourceFolder) {
    // The list covers the empty name, the dot names, both kinds of slash and a drive colon. The
    // last one has no separator at all and is still refused for its double dot.
    for (const char* bad :
         {"", ".", "..", "../../etc/passwd", "/etc/passwd", "a/b", "a\\b", "C:x", "x..y"})
        EXPECT_FALSE(StorePanel::IsPlainName(bad)) << bad;
    for (const char* good : {"crib", "babycare_cribs_pinecrib", "reward_teddy"})
        EXPECT_TRUE(StorePanel::IsPlainName(good)) << good;
}

// A store list edited by hand: seven main categories, one of them broken, a damaged item,
// unknown fields and hostile names; and a reward list naming files outside the resources.
TEST_F(Store, AHandEditedSaveLoadsWithoutACrashAndKeepsTheValidPurchases) {
    // The one valid purchase of the save: its flags must survive, while its name, image number and
    // model path must not be used.
    const std::string item =
        R"({"id":1,"sub_cat_id":0,"name":"../../../etc/passwd","type":2,"coins_to_unlock":0,
        "is_open":true,"is_selected":true,"is_locked_selected":false,"image":99,"model_image_clean":"/etc/passwd"})";
    // The purchase sits at position 1, behind a record whose is_open is a string instead of a
    // boolean and before two empty ones. Flags are matched by position, so its place in the list
    // matters.
    const std::string rooms =
        R"({"id":2,"name":"Rooms","categories":[{"id":0,"name":"x","cat_image":0,
        "store_cat_items":[{"id":0,"is_open":"yes"},)" +
        item + R"(,{},{}]}]})";
    // Seven entries, with the rooms at index 2, where the catalogue has them too. The number 7 is
    // not even an object, and the last two entries lie beyond the five shipped categories.
    wm::PrefsStorage::PutRecord(VC::STORE_LIST,
                                "[{\"id\":0},7," + rooms + ",{},{},{\"categories\":5},{}]");
    wm::PrefsStorage::PutRecord(
        VC::REWARD_STORE_LIST,
        R"([{"id":0,"type":0,"store_image":"../../../../etc/passwd","is_unlocked":true,)"
        R"("isPlaced":false,"keysToUnlock":2,"boxId":31,"path":"/etc"},)"
        R"({"id":"one","is_unlocked":true},{"id":2,"is_unlocked":true}])");
    OpenStore(0, 0);
    ASSERT_EQ(store->all_store_data.size(), 5u) << "the shipped categories";
    ASSERT_EQ(store->all_store_data[2].categories.size(), 4u);
    const StoreObject* bought = store->Item(2, 0, 1);
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->is_open);
    EXPECT_TRUE(bought->is_selected);
    EXPECT_FALSE(store->Item(2, 0, 0)->is_open) << "a damaged record is unbought";
    EXPECT_EQ(store->GetCategorySelection(2, 0), 1);
    // The selection comes from the save, but the model name is looked up in the catalogue.
    EXPECT_EQ(store->GetCategoryTexture(2, 0).model_image_clean, "rooms_babyroom_skywalls_clean");
    // The ranges run from -1 to past the end of each list, 8 x 7 x 7 = 392 positions. Each must
    // give a sprite inside the sprite folder, including those that name no item.
    for (int m = -1; m < 7; ++m)
        for (int s = -1; s < 6; ++s)
            for (int k = -1; k < 6; ++k) {
                const std::string sprite = store->GetImage(m, s, k);
                EXPECT_EQ(sprite.rfind("Store/Sprites/", 0), 0u) << sprite;
                EXPECT_EQ(sprite.find(".."), std::string::npos) << sprite;
            }
    EXPECT_EQ(store->GetRewardImage(0), "Store/Sprites/reward_plant")
        << "the shipped name, not the saved one";
    // Ids on either side of the reward list fall back to the lock image, and an unknown category
    // gives selection 0 and an empty texture record.
    EXPECT_EQ(store->GetRewardImage(-1), store->lock_image);
    EXPECT_EQ(store->GetRewardImage(999), store->lock_image);
    EXPECT_EQ(store->GetCategorySelection(9, 0), 0);
    EXPECT_TRUE(store->GetCategoryTexture(9, 9).model_image_clean.empty());

    // The mended list is what the next start reads.
    std::vector<StoreData> saved;
    // The result is read from storage again, because a list mended only in memory would be damaged
    // again at the next start.
    ASSERT_TRUE(wm::SavePackage::Load(VC::STORE_LIST, saved));
    EXPECT_EQ(saved.size(), 5u);
    EXPECT_TRUE(saved[2].categories[0].store_cat_items[1].is_open);
}

TEST_F(Store, ACoinPurchaseIsPaidAndSavedTogetherAndASecondTapEquipsIt) {
    OpenStore(300, 0);
    StoreItem* cell = Cell(2, 0, 1);
    // A second cell for the item equipped by default, needed to see that equipping one item also
    // switches off the other's toggle and tick.
    StoreItem* equipped = Cell(2, 0, 0);
    int saves = 0;
    // The count must be 1 before any frame has run, so the event comes from the tap itself and not
    // from the landing icons.
    StorePanel::OnCoinsGiven.Subscribe([&] { ++saves; });
    cell->OnToggleClicked();
    // Saved before any icon lands.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 0);
    std::vector<StoreData> saved;
    ASSERT_TRUE(wm::SavePackage::Load(VC::STORE_LIST, saved));
    EXPECT_TRUE(saved[2].categories[0].store_cat_items[1].is_open);
    EXPECT_EQ(saves, 1);
    Settle();
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_FALSE(StoreManager::isProcessingPurchase);
    EXPECT_FALSE(game->block_panel->activeSelf());
    EXPECT_FALSE(store->Item(2, 0, 1)->is_selected) << "buying does not equip";

    // The item is owned by now, so the same tap takes the equip path; selection is exclusive
    // within the sub-category.
    cell->OnToggleClicked();
    EXPECT_TRUE(store->Item(2, 0, 1)->is_selected);
    EXPECT_FALSE(store->Item(2, 0, 0)->is_selected);
    EXPECT_TRUE(cell->isOn);
    EXPECT_FALSE(equipped->isOn);
    EXPECT_FALSE(equipped->tick_icon->activeSelf());
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), 0) << "equipping is free";
}

// Every refusal leaves nothing pending and nothing blocked, and the alert names the currency.
TEST_F(Store, ARefusedPurchaseChangesNothingAndLiftsTheBlock) {
    struct Case {
        const char* what;
        int coins, keys;
        // The tap receives the fixture and looks up the store when it runs, since the store is
        // built anew for each row after this table has been made.
        std::function<void(Store&)> tap;
        const char* alert;  // nullptr: none shown
    };
    const Case cases[] = {
        {"a coin short", 299, 0, [](Store& t) { t.Cell(2, 0, 1)->OnToggleClicked(); },
         "Not enough coins"},
        {"a key short of a decoration", 0, 1,
         [](Store& t) { t.RewardCell(0, 4)->OnToggleClicked(); }, "Not enough keys"},
        {"a key short of a box", 0, 4, [](Store& t) { t.RewardCell(1, 31)->OnToggleClicked(); },
         "Not enough keys"},
        {"a main category without a price", 5000, 0,
         [](Store& t) {
             // The catalogue has five main categories, so the new one lands at index 5, matching
             // the id the cell asks for. Its item 1 is unbought, so the tap does try to buy.
             t.store->all_store_data.push_back({5, "new", {Sub(0, 2)}});
             t.Cell(5, 0, 1)->OnToggleClicked();
         },
         nullptr},
        {"a reward page without a price", 0, 50,
         [](Store& t) { t.RewardCell(7, 4)->OnToggleClicked(); }, nullptr},
    };
    for (const Case& c : cases) {
        // A row starts from fresh balances and flags, so a block left by one refusal cannot hide
        // in the next.
        TearDown();
        SetUp();
        OpenStore(c.coins, c.keys);
        c.tap(*this);
        Frames(2);
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, -1), c.coins) << c.what;
        EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), c.keys) << c.what;
        EXPECT_FALSE(StorePanel::is_unlcok_item) << c.what;
        EXPECT_FALSE(StoreManager::isProcessingPurchase) << c.what;
        EXPECT_FALSE(RewardItemUI::isItemClicked) << c.what;
        EXPECT_FALSE(game->block_panel->activeSelf()) << c.what;
        EXPECT_FALSE(store->Item(2, 0, 1)->is_open) << c.what;
        EXPECT_FALSE(store->Reward(4)->is_unlocked) << c.what;
        // -1 means that no box is pending.
        EXPECT_EQ(StorePanel::PendingBox(), -1) << c.what;
        EXPECT_EQ(alert->activeSelf(), c.alert != nullptr) << c.what;
        if (c.alert) {
            EXPECT_EQ(game->error_title->text, c.alert) << c.what;
        }
    }
}

TEST_F(Store, EquippingACribChoosesItAndHasItPlaced) {
    OpenStore(300, 0);
    std::vector<int> placed;
    // The hook only records the request and never reports completion, so the checks see the state
    // as the placement begins.
    StorePanel::onRewardGiven = [&](int id, StorePanel::Call) { placed.push_back(id); };
    StoreItem* crib = Cell(0, 3, 2);
    // Marking the crib as owned makes the tap equip it instead of buying it. CribId then takes the
    // item's position, 2, while the placement is requested under the one id that all cribs share.
    store->Item(0, 3, 2)->is_open = true;
    crib->OnToggleClicked();
    EXPECT_EQ(CribTextureHandler::CribId, 2);
    EXPECT_TRUE(VC::canPlaceCustomItem);
    EXPECT_EQ(placed, std::vector<int>{VC::CRIB_REWARD_ID});
    EXPECT_EQ(store->GetCategorySelection(0, 3), 2);
}

TEST_F(Store, ADecorationIsBoughtForKeysThenPlacedByASecondTap) {
    OpenStore(0, 3);
    std::vector<int> placed;
    // This stands in for the placement and reports completion at once, so the click guard can be
    // checked as released after the second tap.
    StorePanel::onRewardGiven = [&](int id, StorePanel::Call done) {
        placed.push_back(id);
        done();
    };
    RewardItemUI* cell = RewardCell(0, 4);
    cell->OnToggleClicked();
    std::vector<RewardItem> saved;
    ASSERT_TRUE(wm::SavePackage::Load(VC::REWARD_STORE_LIST, saved));
    EXPECT_TRUE(saved[4].is_unlocked);
    EXPECT_EQ(saved[4].boxId, 31);
    // 3 keys less the price of 2, read before the key icons land.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 1);
    Settle();
    EXPECT_EQ(keys->Keys(), 1);
    EXPECT_TRUE(placed.empty()) << "bought, not yet placed";

    cell->OnToggleClicked();
    EXPECT_EQ(placed, std::vector<int>{4});
    ASSERT_TRUE(wm::SavePackage::Load(VC::REWARD_STORE_LIST, saved));
    EXPECT_TRUE(saved[4].isPlaced);
    EXPECT_FALSE(RewardItemUI::isItemClicked);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 1) << "placing is free";
}

// While prizes are left a bought box waits for the runner bonus level: it is saved as
// pending with its payment, its cell is disabled, and it cannot be bought twice.
TEST_F(Store, ABoxBoughtWhilePrizesAreLeftIsSavedAsPendingAndCannotBeBoughtTwice) {
    // 12 keys less the price of 5 leave 7, enough for a second box, so the later refusal cannot
    // come from a shortage.
    OpenStore(0, 12);
    RewardItemUI* cell = RewardCell(1, 32);
    cell->OnToggleClicked();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 7);
    EXPECT_EQ(StorePanel::PendingBox(), 32);
    EXPECT_TRUE(VC::IS_OPEN_BOX_IN_STORE);
    EXPECT_FALSE(store->Reward(32)->is_unlocked) << "the runner opens it";
    Settle();
    EXPECT_FALSE(cell->button->interactable());
    // The handler is called directly, past the disabled button, so it has to refuse the pending
    // box by itself.
    cell->OnToggleClicked();
    Settle();
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1), 7);
    Reopen();
    EXPECT_EQ(StorePanel::PendingBox(), 32) << "the pending box outlives the run";
}

TEST_F(Store, ThreeDecorationsOwnedKeepOneBoxOwned) {
    OpenStore(0, 0);
    // Two decorations are one short of the three a box needs. The check works on the box chosen in
    // selectedRewardBoxItemForBL, which is why 31 is set first.
    for (int id : {0, 1}) store->Reward(id)->is_unlocked = true;
    store->selectedRewardBoxItemForBL = 31;
    store->CheckRewardedBoxStatus();
    EXPECT_FALSE(store->Reward(31)->is_unlocked);
    store->Reward(2)->is_unlocked = true;
    store->CheckRewardedBoxStatus();
    EXPECT_TRUE(store->Reward(31)->is_unlocked);

    // With 20 entries the list no longer reaches the later decorations or the boxes, so the count
    // of prizes left must cope with the missing ids. The outcome is checked both in memory and in
    // the stored preferences.
    store->rewardList.resize(20);
    store->SetBonusLevelRewardItems();
    EXPECT_EQ(VC::IS_REWARDS_UNLOCKED, 1) << "a short list counts as fully won";
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::AllRewardsUnlocked, 0), 1);
}

}  // namespace
