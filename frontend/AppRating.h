#pragma once
// The store links: this game's rating page and the maker's other games.

class AppRating {
public:
    static void RateUs();
    static void MoreGames();
};
