#pragma once
// Integer arrays on top of the preferences: the array is one string preference holding a
// JSON list of whole numbers, "[40,0,120]". A key that is absent, holds another type or
// does not parse as such a list reads as the default array.

#include <string_view>
#include <vector>

namespace wm {

class IntArrayPrefs {
public:
    // When absent: `defaultSize` copies of `defaultValue`.
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);
    static void SetIntArray(std::string_view key, const std::vector<int>& values);
};

}  // namespace wm
