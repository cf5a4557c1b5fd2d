/*
 * Checks the wallet counters against a store opened with known balances. Each case builds a reward
 * panel and a counter for one currency, buys once with each currency, and compares the counter's
 * text before and after. It then presses the counter and looks at which tab of the panel has
 * opened. The store, its cells and the balances come from the shared fixture, and the case starts
 * it anew so that no purchase carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "frontend/KeysUIController.h"
#include "frontend/StoreFixture.h"
#include "frontend/TabManagerBonusLevels.h"

namespace {

using VC = VariableConstants;
using CurrencyCounter = wm::test::StoreFixture;

// The object stays inactive until its currency and text are set, because the counter fills in its
// text on being enabled.
KeysUIController* Counter(int currency) {
    wm::GameObject* object = wm::GameObject::Create("Counter");
    object->SetActive(false);
    auto* counter = object->AddComponent<KeysUIController>();
    counter->currencyType = currency;
    counter->txtCount =
        wm::GameObject::Create("Count", object->transform())->AddComponent<wm::Text>();
    object->SetActive(true);
    return counter;
}

// The reward panel with its three tabs: the collectables, coins and keys.
TabManagerBonusLevels* RewardPanel(StoreManager* game) {
    wm::GameObject* object = wm::GameObject::Create("RewardStorePanel");
    // The panel is left inactive, so finding it active later proves that the press opened it.
    object->SetActive(false);
    auto* panel = object->AddComponent<TabManagerBonusLevels>();
    MainStoreItem entry;
    for (int t = 0; t < 3; ++t) {
        SubstoreItem tab;
        tab.id = t;
        tab.itemView = wm::GameObject::Create("Page" + std::to_string(t), object->transform());
        entry.substoreItems.push_back(tab);
    }
    panel->mainStoreItems = {entry};
    game->reward_store_panel = object;
    return panel;
}

TEST_F(CurrencyCounter, EachCounterShowsItsBalanceFollowsItsCurrencyAndOpensItsTab) {
    struct Case {
        int currency;
        const char* shown;       // when enabled, with 1250 coins and 7 keys
        const char* afterSpend;  // after a purchase of each currency
        int tab;                 // the reward panel's tab a touch opens
    };
    // The purchases cost 300 coins and 2 keys: 1250 becomes 950 and 7 becomes 5. Currency 2 starts
    // with the coins' figure but does not follow the spending, and it opens tab 0.
    const Case cases[] = {{0, "1250", "950", 1}, {1, "7", "5", 2}, {2, "1250", "1250", 0}};
    for (const Case& c : cases) {
        // The framework has already run SetUp for the test, so each case first ends that state and
        // then begins its own.
        TearDown();
        SetUp();
        OpenStore(1250, 7);
        TabManagerBonusLevels* panel = RewardPanel(game);
        KeysUIController* counter = Counter(c.currency);
        EXPECT_EQ(counter->txtCount->text, c.shown) << c.currency;
        Cell(2, 0, 1)->OnToggleClicked();
        Settle();
        RewardCell(0, 4)->OnToggleClicked();
        Settle();
        EXPECT_EQ(counter->txtCount->text, c.afterSpend) << c.currency;

        int pressed = 0;
        KeysUIController::OnCurrencyPressedAction.Subscribe([&] { ++pressed; });
        counter->OnCurrencyPressed();
        EXPECT_EQ(pressed, 1) << c.currency;
        ASSERT_TRUE(game->reward_store_panel->activeSelf()) << c.currency;
        EXPECT_EQ(TabManagerBonusLevels::current_selected_tab, c.tab) << c.currency;
        EXPECT_TRUE(panel->GetSelectedTab()->activeSelf()) << c.currency;
        EXPECT_EQ(VC::SELECTED_IAP_POPUP, 0) << "the panel has taken its tab";
    }
}

}  // namespace
