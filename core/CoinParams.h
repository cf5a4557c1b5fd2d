#pragma once
// The settings of a wallet run in one record; adding off means a spend.

struct CoinParams {
    bool is_adding_coins = false;
    int coins_multiplier = 1;
    bool enable_start = false;
    bool enable_complete = true;
};
