#pragma once
// The runner's saved values: the level counter, the stack and its capacity, and the wallet's
// coin and key balances it shares with the rest of the game.

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

namespace RunnerGame {

class RunnerPrefKeys {
public:
    static constexpr const char* CURRENT_LEVEL = "CurrentLevel";
    static constexpr const char* STACK_AMOUNT = "CurrentstackAmount";
    static constexpr const char* MAX_STACK_AMOUNT = "MaxStackAmount";
    static constexpr int kDefaultCapacity = 20;

    static int CurrentLevel() { return wm::PlayerPrefs::GetInt(CURRENT_LEVEL, 1); }
    static void SetCurrentLevel(int v) { wm::PlayerPrefs::SetInt(CURRENT_LEVEL, v); }
    static int StackAmount() { return wm::PlayerPrefs::GetInt(STACK_AMOUNT, 0); }
    static void SetStackAmount(int v) { wm::PlayerPrefs::SetInt(STACK_AMOUNT, v); }
    static int MaxStackAmount() { return wm::PlayerPrefs::GetInt(MAX_STACK_AMOUNT, kDefaultCapacity); }
    static void SetMaxStackAmount(int v) { wm::PlayerPrefs::SetInt(MAX_STACK_AMOUNT, v); }
    static int GoldAmount() { return wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0); }
    static int KeysAmount() { return wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0); }
    // The blackboard's balances follow every save, so a later save from memory keeps the run's.
    static void SetGoldAmount(int v) { VariableConstants::UpdateCoins(v); }
    static void SetKeysAmount(int v) { VariableConstants::UpdateKeys(v); }
};

}  // namespace RunnerGame
