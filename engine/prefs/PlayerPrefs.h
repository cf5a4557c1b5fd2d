#pragma once
// The game's preferences: integers, floats and strings by key, each written to the data
// folder the moment it is set. A key holding another type reads as absent (the default).

#include <string>
#include <string_view>

namespace wm {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Not-a-number and infinities are refused (logged), keeping the old value.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace wm
