#pragma once
// The two numbers of the save file: the highest level completed and the high score.

#include <cstdint>

struct GameData {
    int32_t maxCompletedLevel = 0;
    int32_t highScore = 0;

    GameData() = default;
    GameData(int32_t mxLevel, int32_t hScore) : maxCompletedLevel(mxLevel), highScore(hScore) {}
    friend bool operator==(const GameData&, const GameData&) = default;
};
