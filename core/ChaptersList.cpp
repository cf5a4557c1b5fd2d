/*
 * Reloads the saved coin total, 0 when none is stored, into the shared variable before the wallet
 * display is set from it, so both show the saved amount.
 */
#include "core/ChaptersList.h"

#include "core/CoinsManagerCV.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(ChaptersList)

void ChaptersList::OnEnable() {
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    if (StoreManager* manager = StoreManager::Instance()) manager->ShowStoreCanvas2(true);
    if (auto* wallet = wm::World::FindObjectOfType<CoinsManagerCV>()) wallet->SetCoins(VariableConstants::total_user_coins);
}
