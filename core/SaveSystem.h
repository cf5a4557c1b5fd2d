#pragma once
// The save file "player.fun" in the data folder: a fixed little-endian layout (the magic
// "WMSV", a version, the two 32-bit integers) that is checked whole on every read, so a
// truncated, damaged or foreign file reads as no save at all.

#include <optional>
#include <string>

#include "core/GameData.h"

class SaveSystem {
public:
    static constexpr const char* kFileName = "player.fun";
    static constexpr uint32_t kVersion = 1;

    // Replaces the file; the earlier one stays whole when the write fails.
    static bool SaveData(int maxCompletedLevel, int HighScore);
    // None when there is no file or it is not a save of this layout.
    static std::optional<GameData> LoadData();
    static std::string FilePath();
};
