#include "reliability/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace wm::test {

namespace fs = std::filesystem;

namespace {

// The preferences database and its journals, the save file, and what the phone's stand-ins record.
const std::regex kOwn(R"((prefs\.db(-wal|-shm|-journal)?|player\.fun|analytics\.jsonl|notifications\.json))");
const std::regex kSetAside(R"((prefs\.db\.damaged-[0-9-]+(-wal|-shm)?|notifications\.json\.damaged))");
// The cross-promotion pictures, cached by a hash of their address.
const std::regex kPicture(R"(house_ads/[0-9a-f]{16}\.png)");

}  // namespace

std::vector<std::string> DataFolder::Strangers(const std::string& folder, bool damagedAllowed) {
    std::vector<std::string> strangers;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).generic_string();
        if (name == "house_ads" && it->is_directory()) continue;
        const bool allowed = std::regex_match(name, kOwn) || std::regex_match(name, kPicture) ||
                             (damagedAllowed && std::regex_match(name, kSetAside));
        if (!allowed) strangers.push_back(name);
    }
    std::sort(strangers.begin(), strangers.end());
    return strangers;
}

}  // namespace wm::test
