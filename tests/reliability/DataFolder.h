#pragma once
// What a data folder may hold after the game has run on it; every other file is named.

#include <string>
#include <vector>

namespace wm::test {

class DataFolder {
public:
    // The files and folders (paths relative to `folder`, sorted) the game has no business leaving there. A damaged
    // file set aside is allowed only where the test damaged one.
    static std::vector<std::string> Strangers(const std::string& folder, bool damagedAllowed = false);
};

}  // namespace wm::test
