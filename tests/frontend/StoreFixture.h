#pragma once
// A store made in code over the shipped catalogue: the game manager with its alert tables and
// input blocker, both wallets with their alert panel and icons, the store's data hub, and
// cells for the items a test taps.

#include <string>

#include "core/CoinsManagerCV.h"
#include "core/KeysManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/RewardItemUI.h"
#include "frontend/StoreItem.h"
#include "frontend/StorePanel.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class StoreFixture : public PrefsFixture {
public:  // the table-driven cases tap through the fixture
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);  // the shipped catalogue
        BuildGame();
    }

    void BuildGame() {
        game = GameObject::Create("GameManager")->AddComponent<StoreManager>();
        game->block_panel = GameObject::Create("BlockPanel");
        game->block_panel->SetActive(false);
        game->alert_titles = {"Not enough coins", "Not enough keys"};
        game->alert_msgs = {"More coins", "More keys"};
        alert = GameObject::Create("ShortageAlert");
        game->error_title =
            GameObject::Create("Title", alert->transform())->AddComponent<wm::Text>();
        game->error_msg =
            GameObject::Create("Message", alert->transform())->AddComponent<wm::Text>();
        alert->SetActive(false);
        coins = Wallet<CoinsManagerCV>("Wallet");
        keys = Wallet<KeysManager>("KeyWallet");
    }

    template <class W>
    W* Wallet(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        W* wallet = object->AddComponent<W>();
        Transform* icon = GameObject::Create("Icon", object->transform())->transform();
        wallet->coin_collect_positions = {icon, icon};
        wallet->targets = {icon};
        wallet->coins_alert_panel = alert;
        wallet->animatedCoinPrefab = GameObject::Create("FlyingIcon", object->transform());
        wallet->animatedCoinPrefab->SetActive(false);
        object->SetActive(true);
        return wallet;
    }

    // The data hub, after the saved lists and balances are in place.
    StorePanel* OpenStore(int playerCoins, int totalKeys) {
        PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, playerCoins);
        PlayerPrefs::SetInt(VariableConstants::BONUS_KEYS_PREFS, totalKeys);
        VariableConstants::total_user_coins = playerCoins;
        VariableConstants::TOTAL_KEYS = totalKeys;
        coins->OnEnable();
        keys->OnEnable();
        store = GameObject::Create("Store")->AddComponent<StorePanel>();
        store->lock_image = "Store/Sprites/cell_locked";
        return store;
    }

    StoreItem* Cell(int m, int s, int k) {
        GameObject* object = GameObject::Create("Item");
        object->SetActive(false);
        auto* cell = object->AddComponent<StoreItem>();
        cell->main_cat_id = m;
        cell->cat_id = s;
        cell->id = k;
        cell->image = object->AddComponent<wm::Image>();
        cell->tick_icon = GameObject::Create("Tick", object->transform());
        object->SetActive(true);
        return cell;
    }

    RewardItemUI* RewardCell(int page, int id) {
        GameObject* object = GameObject::Create("Reward");
        object->SetActive(false);
        auto* cell = object->AddComponent<RewardItemUI>();
        cell->cat_id = page;
        cell->id = id;
        cell->image = object->AddComponent<wm::Image>();
        cell->button = object->AddComponent<wm::Button>();
        object->SetActive(true);
        return cell;
    }

    // Runs frames until the icons have landed and the input block is lifted.
    static void Settle() { Frames(60 * 8); }

    StoreManager* game = nullptr;
    CoinsManagerCV* coins = nullptr;
    KeysManager* keys = nullptr;
    StorePanel* store = nullptr;
    Ref<GameObject> alert;
};

}  // namespace wm::test
