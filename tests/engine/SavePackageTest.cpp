/*
 * Saves lists of records under string keys with SavePackage, calls Reopen, and compares what loads
 * with what was saved. The records describe themselves through visit, which serves both
 * directions. Load reports success as a bool and leaves the target untouched on failure, so
 * callers can fill in defaults first. Some cases go to PrefsStorage directly, to look at the
 * stored text or to plant text that SavePackage would not write.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/prefs/SavePackage.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

using SavePackageStore = PrefsFixture;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Records shaped like the game's store lists: nested, fields in declaration order.
struct Item {
    int id = 0;
    std::string name;
    bool is_open = false;
    float price = 0;
    // The order of these calls is the order of keys in the stored JSON, which the round-trip test
    // compares as text.
    void visit(FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("is_open", is_open);
        v.field("price", price);
    }
    // Compares each member, the float exactly. That works for the prices used here, as 300 and
    // 300.5 have exact float values.
    friend bool operator==(const Item&, const Item&) = default;
};

struct Category {
    int id = 0;
    std::string name;
    std::vector<Item> items;
    void visit(FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("items", items);
    }
    friend bool operator==(const Category&, const Category&) = default;
};

// Covers escaped quotes in a name, a fractional price and a category with an empty list.
const std::vector<Category> kStore = {
    {1, "Feeders", {{10, "Blue feeder", true, 300}, {11, "Pink \"star\" feeder", false, 300.5f}}},
    {2, "Cribs", {}},
};

TEST_F(SavePackageStore, RecordListsRoundTripThroughTheFileInDeclarationOrder) {
    SavePackage::Save("store_d", kStore);
    SavePackage::Save("traits_data", std::vector<int>{50, 0, 100});
    SavePackage::Save("slots", std::array<Item, 2>{Item{1, "a", true, 1}, Item{2, "b", false, 2}});
    Reopen();

    std::vector<Category> store;
    ASSERT_TRUE(SavePackage::Load("store_d", store));
    EXPECT_EQ(store, kStore);
    std::vector<int> traits;
    ASSERT_TRUE(SavePackage::Load("traits_data", traits));
    EXPECT_THAT(traits, ElementsAre(50, 0, 100));
    std::array<Item, 2> slots{};
    ASSERT_TRUE(SavePackage::Load("slots", slots));
    EXPECT_EQ(slots[1].name, "b");
    EXPECT_THAT(*PrefsStorage::FindRecord("store_d"),
                StartsWith(R"([{"id":1,"name":"Feeders","items":[{"id":10,"name":"Blue feeder","is_open":true,)"));
}

TEST_F(SavePackageStore, HasKeyDeleteKeyAndAbsentKeys) {
    std::vector<Category> store = kStore;
    EXPECT_FALSE(SavePackage::HasKey("store_d"));
    EXPECT_FALSE(SavePackage::Load("store_d", store));
    EXPECT_EQ(store, kStore);  // left alone
    // An empty list is still a stored value, so HasKey tells it apart from a key never saved.
    SavePackage::Save("store_d", std::vector<Category>{});
    EXPECT_TRUE(SavePackage::HasKey("store_d"));
    SavePackage::DeleteKey("store_d");
    Reopen();
    EXPECT_FALSE(SavePackage::HasKey("store_d"));
}

TEST_F(SavePackageStore, MalformedListReadsAsAbsentAndIsKeptUntilTheKeyIsSavedAgain) {
    // In order: not JSON, an object instead of a list, a string for a number, an unknown field
    // inside a nested record, an object for a nested list, and numbers instead of records.
    const char* stored[] = {
        "not json [",
        R"({"id":1})",
        R"([{"id":"one","name":"x","items":[]}])",
        R"([{"id":1,"name":"x","items":[{"id":2,"colour":"red"}]}])",
        R"([{"id":1,"name":"x","items":{}}])",
        R"([1, 2])",
    };
    for (const char* text : stored) {
        log.clear();
        Log::Reset();
        PrefsStorage::PutRecord("store_d", text);
        Reopen();
        // Starts filled so that a partial read would show: the fourth text has a good id and name
        // before its bad item, and none of it may reach the target.
        std::vector<Category> store = kStore;
        EXPECT_FALSE(SavePackage::Load("store_d", store)) << text;
        EXPECT_EQ(store, kStore) << text;
        EXPECT_THAT(log, SizeIs(1)) << text;
        // Reopening once more shows that the failed load wrote nothing over the stored text.
        Reopen();
        EXPECT_EQ(*PrefsStorage::FindRecord("store_d"), text) << "the stored list is not overwritten";
    }
    SavePackage::Save("store_d", kStore);
    Reopen();
    std::vector<Category> store;
    EXPECT_TRUE(SavePackage::Load("store_d", store));
    EXPECT_EQ(store, kStore);
}

}  // namespace
}  // namespace wm::test
