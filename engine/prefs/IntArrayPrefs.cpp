/*
 * Stores an int array as JSON text in one string preference and checks every element when reading
 * it back.
 */
#include "engine/prefs/IntArrayPrefs.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"

namespace wm {

std::vector<int> IntArrayPrefs::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    // A negative size gives an empty array instead of a huge one.
    const std::vector<int> fallback(static_cast<size_t>(std::max(0, defaultSize)), defaultValue);
    if (!PlayerPrefs::HasKey(key)) return fallback;
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // array.
    const auto j = nlohmann::json::parse(PlayerPrefs::GetString(key), nullptr, false);
    if (!j.is_array()) return fallback;
    std::vector<int> values;
    for (const auto& item : j) {
        // One unfit element rejects the whole list: [1,2.5] and [3000000000] both read as the
        // default.
        if (!item.is_number_integer()) return fallback;
        const auto v = item.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
        values.push_back(static_cast<int>(v));
    }
    return values;
}

void IntArrayPrefs::SetIntArray(std::string_view key, const std::vector<int>& values) {
    PlayerPrefs::SetString(key, nlohmann::json(values).dump());
}

}  // namespace wm
