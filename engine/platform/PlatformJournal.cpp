/*
 * Stamps each record with a running number, the frame and the time, and keeps the latest ones in a
 * queue that Since filters by number and name.
 */
#include "engine/platform/PlatformJournal.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace wm {

namespace {
constexpr size_t kKept = 10000;  // enough for any test or script; a long run forgets the oldest
}

void PlatformJournal::Record(std::string_view sdk, std::string_view call, Json details) {
    Json entry = {{"seq", nextSeq_++},
                  {"sdk", sdk},
                  {"call", call},
                  {"frame", Time::frameCount()},
                  {"time", Time::unscaledTimeExact()}};
    // Details are laid over the stamped fields, so a detail named "seq" or "sdk" would replace the
    // value Since filters by.
    for (auto& [key, value] : details.items()) entry[key] = value;
    entries_.push_back(std::move(entry));
    if (entries_.size() > kKept) entries_.pop_front();
}

std::vector<PlatformJournal::Json> PlatformJournal::Since(
    uint64_t since, const std::vector<std::string_view>& sdks) {
    std::vector<Json> out;
    for (const Json& e : entries_) {
        if (e["seq"].get<uint64_t>() < since) continue;
        const auto sdk = e["sdk"].get<std::string>();
        if (sdks.empty() || std::find(sdks.begin(), sdks.end(), sdk) != sdks.end())
            out.push_back(e);
    }
    return out;
}

void PlatformJournal::Reset() {
    entries_.clear();
    // Numbering restarts at 0, so a number taken from nextSeq before a reset no longer marks the
    // same point.
    nextSeq_ = 0;
}

}  // namespace wm
