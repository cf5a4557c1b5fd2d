/*
 * Checks how a chapter tile turns the saved chapter keys into a lock overlay and a choice between
 * two coin-unlock children. Each test builds a tile on an inactive object and then activates it,
 * which makes the tile read the keys from PlayerPrefs. The helpers read the outcome back from the
 * panels of the latest tile. Frames are run where the tile's delayed second refresh matters.
 */
#include <gtest/gtest.h>

#include "core/ChapterManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace {

// A tile with its lock overlay, coin panel and coin-unlock panel of two children.
class ChapterTile : public wm::test::PrefsFixture {
protected:
    // The object stays inactive until the id and panels are set, so the tile cannot refresh with
    // null panels; the caller activates it. The two last children keep this order because
    // ChildShown tells them apart by index.
    ChapterManager* Tile(int id) {
        auto* object = wm::GameObject::Create("tile");
        object->SetActive(false);
        tile = object->AddComponent<ChapterManager>();
        tile->id = id;
        tile->unlock_panel = wm::GameObject::Create("lock", object->transform());
        tile->coins_btns_panel = wm::GameObject::Create("coins", object->transform());
        tile->coins_btns_android_panel = wm::GameObject::Create("unlock", object->transform());
        wm::GameObject::Create("previousOpen", tile->coins_btns_android_panel->transform());
        wm::GameObject::Create("previousLocked", tile->coins_btns_android_panel->transform());
        return tile;
    }
    void Keys(std::initializer_list<std::pair<int, int>> set) {
        for (auto [chapter, value] : set) wm::PlayerPrefs::SetInt(VariableConstants::CHAPTERS[chapter], value);
    }
    bool Locked() const { return tile->unlock_panel->activeSelf(); }
    // Gives -1 when both children or neither are shown, so a tile that leaves both on passes for
    // neither index.
    int ChildShown() const {
        auto* panel = tile->coins_btns_android_panel->transform();
        const bool first = panel->GetChild(0)->gameObject()->activeSelf();
        const bool second = panel->GetChild(1)->gameObject()->activeSelf();
        return first == second ? -1 : (first ? 0 : 1);
    }
    ChapterManager* tile = nullptr;
};

TEST_F(ChapterTile, LockStateAndCoinChildFollowTheChapterKeys) {
    struct Case {
        const char* what;
        int id;
        std::vector<std::pair<int, int>> keys;
        bool locked;
        int child;  // shown child of the coin-unlock panel when locked
    };
    // Only the value 1 opens a chapter here; unset, 2 and -1 stay locked. Hospital (id 2) shows
    // child 0 with shopping at 1, but child 1 with shopping at 2.
    const Case cases[] = {
        {"shopping unset, house unset", 1, {}, true, 0},
        {"shopping unset, house locked at 2", 1, {{0, 2}}, true, 0},
        {"hospital unset, shopping open", 2, {{1, 1}}, true, 0},
        {"hospital unset, shopping unset", 2, {}, true, 1},
        {"hospital unset, shopping at 2", 2, {{1, 2}}, true, 1},
        {"night at 2", 4, {{3, 1}, {4, 2}}, true, 0},
        {"night open", 4, {{4, 1}}, false, -1},
        {"house tile locked: no chapter before it", 0, {}, true, 0},
        {"cleaning at -1, night open", 5, {{4, 1}, {5, -1}}, true, 0},
    };
    for (const Case& c : cases) {
        // gtest calls SetUp once per test, so the cases reset by hand; otherwise one case's keys
        // would leak into the next.
        TearDown();
        SetUp();
        std::vector<std::pair<int, int>> keys = c.keys;
        for (auto [chapter, value] : keys) wm::PlayerPrefs::SetInt(VariableConstants::CHAPTERS[chapter], value);
        Tile(c.id)->gameObject()->SetActive(true);
        EXPECT_EQ(Locked(), c.locked) << c.what;
        if (c.locked) {
            EXPECT_EQ(ChildShown(), c.child) << c.what;
            EXPECT_TRUE(tile->coins_btns_android_panel->activeSelf()) << c.what;
            EXPECT_FALSE(tile->coins_btns_panel->activeSelf()) << c.what;
        }
    }
}

TEST_F(ChapterTile, AnIdPastTheKeysChangesNothing) {
    for (int id : {6, 9, -1}) {
        // With the lock hidden by hand first, a refresh that acted on such an id would show it
        // again.
        Tile(id)->unlock_panel->SetActive(false);
        tile->gameObject()->SetActive(true);
        Frames(12);
        EXPECT_FALSE(Locked()) << id;
        EXPECT_TRUE(tile->coins_btns_panel->activeSelf()) << id;
    }
}

TEST_F(ChapterTile, TheTileRefreshesAfterItStartsAndEachTimeItIsShown) {
    Tile(3)->gameObject()->SetActive(true);
    EXPECT_TRUE(Locked());
    Keys({{3, 1}});  // unlocked elsewhere just after the tile appeared
    Frames(3);
    EXPECT_TRUE(Locked());
    Frames(6);  // the start's refresh 0.1 s later
    EXPECT_FALSE(Locked());
    // Key 0 locks the tile again, and switching it off and on refreshes it without a frame being
    // run.
    Keys({{3, 0}});
    tile->gameObject()->SetActive(false);
    tile->gameObject()->SetActive(true);
    EXPECT_TRUE(Locked());
}

}  // namespace
