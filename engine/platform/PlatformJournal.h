#pragma once
// What the game asked of the phone's stand-ins, and what they answered: one record a
// request or callback, numbered, for tests and the script driver. Never a key or a
// personal value.

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wm {

class PlatformJournal {
public:
    using Json = nlohmann::ordered_json;

    // `sdk` names the stand-in ("mediation", "banner-network", "notifications" …).
    static void Record(std::string_view sdk, std::string_view call, Json details = Json::object());
    // Records numbered `since` or later, of the given stand-ins (all when empty).
    static std::vector<Json> Since(uint64_t since, const std::vector<std::string_view>& sdks = {});
    static uint64_t nextSeq() { return nextSeq_; }
    static void Reset();

private:
    static inline std::deque<Json> entries_;
    static inline uint64_t nextSeq_ = 0;
};

}  // namespace wm
