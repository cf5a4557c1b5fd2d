#pragma once
// The panels and dialog kinds of the chapters' message canvas.

struct DialogTypes {
    enum class Panel_Type { HOME_PANEL = 0, LEVEL_PANEL = 1 };
    enum class Dialog_Type {
        RATE_D = 0, GAME_OVER_D = 1, LEVEL_COMPLETE_D = 2, CLOTHES_D = 3, PAUSE_D = 4,
        REWARD_D = 5, MORE_TIMES_D = 6, HINT_D = 7, NOTE_BOOK_D = 8, NETWORK_D = 9,
        ERROR_D = 10, MESSAGE_D = 11, TIMES_UP_D = 12, MORE_GAMES_D = 13, CHATING_D = 14,
    };
};
