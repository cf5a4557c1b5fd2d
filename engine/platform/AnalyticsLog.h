#pragma once
// Where the analytics and attribution stand-ins put their events: one JSON line each,
// appended to analytics.jsonl in the data folder, and the latest kept in memory. The
// numbering carries on across runs, so "events since N" means the same after a restart.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace wm {

class AnalyticsLog {
public:
    using Json = nlohmann::ordered_json;

    // `sdk` is "analytics", "design-analytics" or "attribution"; `kind` what the event is.
    static void Append(std::string_view sdk, std::string_view kind, const std::string& name,
                       Json params = Json::object());
    static std::vector<Json> Since(uint64_t seq);
    static std::string path();
    // Forgets what is in memory and lets the file go; it stays and is read again on next use.
    static void Reset();

private:
    static void Open();
    static std::FILE* Writer();
    static void CloseWriter();
    static inline bool open_ = false;
    static inline uint64_t nextSeq_ = 0;
    static inline std::deque<Json> recent_;
    // Kept open while the data folder stays the same, each event flushed as it is written.
    static inline std::FILE* writer_ = nullptr;
    static inline std::string writerPath_;
};

}  // namespace wm
